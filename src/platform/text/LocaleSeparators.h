#pragma once
// The date and time separators of a locale, passed in so that masks and date texts
// behave the same on every machine under test.

#include <QChar>

class QLocale;

namespace text {

struct LocaleSeparators {
    QChar time = u':';
    QChar date = u'/';

    // The first character between the fields of the locale's short formats.
    static LocaleSeparators fromLocale(const QLocale &locale);
    static LocaleSeparators system();

    // The separators masks use when none are given: ':' and '/' until the program sets
    // the locale's at start-up.
    static LocaleSeparators current();
    static void setCurrent(LocaleSeparators separators);
};

} // namespace text
