#pragma once
// The date and time separators of the system locale, read afresh on every call; tests and
// tools may fix them so masks and date texts behave the same on every machine.

#include <QChar>

class QLocale;

namespace text {

struct LocaleSeparators {
    QChar time = u':';
    QChar date = u'/';

    // The first character between two fields of the locale's short formats that is neither a
    // field letter nor quoted nor blank ("HH:mm" gives ':', "dd.MM.yy" gives '.').
    static LocaleSeparators fromLocale(const QLocale &locale);
    static LocaleSeparators system();

    // The fixed separators when set, else the system locale's.
    static LocaleSeparators current();
    static void setCurrent(LocaleSeparators separators);
    static void resetCurrent();
};

} // namespace text
