#include "platform/text/LocaleSeparators.h"

#include <QLocale>

namespace text {

namespace {

QChar firstSeparator(const QString &format, QChar fallback)
{
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted || c.isLetter() || c.isSpace())
            continue;
        return c;
    }
    return fallback;
}

LocaleSeparators g_current;

} // namespace

LocaleSeparators LocaleSeparators::fromLocale(const QLocale &locale)
{
    LocaleSeparators s;
    s.date = firstSeparator(locale.dateFormat(QLocale::ShortFormat), s.date);
    s.time = firstSeparator(locale.timeFormat(QLocale::ShortFormat), s.time);
    return s;
}

LocaleSeparators LocaleSeparators::current()
{
    return g_current;
}

void LocaleSeparators::setCurrent(LocaleSeparators separators)
{
    g_current = separators;
}

LocaleSeparators LocaleSeparators::system()
{
    return fromLocale(QLocale::system());
}

} // namespace text
