/*
 * Scans a locale's short date and time formats for their separators, and lets one process-wide
 * optional value override the system locale's answer.
 */
#include "platform/text/LocaleSeparators.h"

#include <QLocale>
#include <optional>

namespace text {

namespace {

// A quote toggles the quoted state, so words quoted inside a format are passed over whole. When no
// character qualifies, the caller's default comes back.
QChar separatorIn(const QString &format, QStringView fieldLetters, QChar fallback)
{
    bool quoted = false;
    bool seenField = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (fieldLetters.contains(c)) {
            seenField = true;
            continue;
        }
        // Requiring a field first keeps leading punctuation from being taken. In "dd.MM.yy" the
        // two d's set seenField, and the dot is returned.
        if (seenField && !c.isSpace() && !c.isLetter())
            return c;
    }
    return fallback;
}

std::optional<LocaleSeparators> g_fixed;

} // namespace

LocaleSeparators LocaleSeparators::fromLocale(const QLocale &locale)
{
    LocaleSeparators s;
    s.date = separatorIn(locale.dateFormat(QLocale::ShortFormat), u"dMyg", s.date);
    s.time = separatorIn(locale.timeFormat(QLocale::ShortFormat), u"hHmsaAtz", s.time);
    return s;
}

LocaleSeparators LocaleSeparators::system()
{
    return fromLocale(QLocale::system());
}

LocaleSeparators LocaleSeparators::current()
{
    return g_fixed ? *g_fixed : system();
}

void LocaleSeparators::setCurrent(LocaleSeparators separators)
{
    g_fixed = separators;
}

void LocaleSeparators::resetCurrent()
{
    g_fixed.reset();
}

} // namespace text
