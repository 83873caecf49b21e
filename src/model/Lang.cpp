/*
 * Looks up texts in pick lists, translates between names and codes, and supplies the locale's
 * separators and the program's version text. Translation runs through a shared position: a lookup
 * in one list gives an index, and the same index reads the other list, so paired lists must stay
 * in the same order. Failed lookups travel as -1 and come out as a null text.
 */
#include "model/Lang.h"

#include "platform/text/LocaleSeparators.h"

#include "platform/AppVersion.h"

#include <QCoreApplication>
#include <QFileInfo>

// ---------------------------------------------------------------------------
// PickList

int PickList::IndexOf(QStringView text) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (QStringView(m_items.at(i)).compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int PickList::IndexOfExact(QStringView text) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (QStringView(m_items.at(i)) == text)
            return int(i);
    }
    return -1;
}

QString PickList::Item(int i) const
{
    // The range is tested before at(), which requires a valid index; a -1 from a failed lookup may
    // therefore be passed straight in.
    return (i >= 0 && i < m_items.size()) ? m_items.at(i) : QString();
}

QStringList ToStringList(std::span<const QStringView> table)
{
    QStringList out;
    out.reserve(qsizetype(table.size()));
    for (QStringView s : table)
        out.append(s.toString());
    return out;
}

QString PickCode(const PickList &names, const PickList &codes, QStringView text)
{
    const int i = names.IndexOf(text);
    // With names {"Robo", "Fuego"} and codes {"A", "B"}, "fuego" is found at 1 and gives "B". A
    // codes list shorter than names gives a null text for the unpaired tail.
    return i < 0 ? QString() : codes.Item(i);
}

QString PickName(const PickList &names, const PickList &codes, QStringView code)
{
    const int i = codes.IndexOf(code);
    return i < 0 ? QString() : names.Item(i);
}

// ---------------------------------------------------------------------------
// Separators: one source for the whole program, the text layer's.

void SetSeparatorLocale(std::optional<QLocale> locale)
{
    if (locale)
        text::LocaleSeparators::setCurrent(text::LocaleSeparators::fromLocale(*locale));
    else
        text::LocaleSeparators::resetCurrent();
}

QString TimeSeparatorOf(const QLocale &locale)
{
    return QString(text::LocaleSeparators::fromLocale(locale).time);
}

QString DateSeparatorOf(const QLocale &locale)
{
    return QString(text::LocaleSeparators::fromLocale(locale).date);
}

QString GetTimeSeparator()
{
    return QString(text::LocaleSeparators::current().time);
}

QString GetDateSeparator()
{
    return QString(text::LocaleSeparators::current().date);
}

// ---------------------------------------------------------------------------
// Version

QString ProgramVersionString()
{
    const platform::AppVersion v = platform::appVersion();
    return QString::asprintf("V%d.%d.%d build %d", v.major, v.minor, v.release, v.build);
}

QString GetVersionString(const QString &FileName)
{
    if (FileName.isEmpty() || !QCoreApplication::instance())
        return QString();
    const QFileInfo asked(FileName);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    // canonicalFilePath() is empty for a missing file, so without this test two missing files
    // would compare equal below.
    if (!asked.exists() || !self.exists())
        return QString();
    // Canonical paths resolve links and relative parts, so a symbolic link to the executable still
    // counts as the program's own file.
    if (asked.canonicalFilePath() != self.canonicalFilePath())
        return QString();
    return ProgramVersionString();
}
