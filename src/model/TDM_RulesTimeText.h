#pragma once
// The texts of the pulse times, timer times and exclusion dates are two-digit
// parts joined by a locale separator; these functions bring a typed or
// received text back into range.
#include <QString>

namespace timetext {

enum class Kind {
    Pulse,          // "HH:MM:SS", hours up to 17
    Timer,          // "HH:MM", hours up to 23
    ExclusionDate,  // "DD/MM", day up to 31, month up to 12
};

// A text read back: normalised, or why it could not be read.
struct Parsed {
    bool ok = true;
    QString text;   // the normalised text; equal to the input when nothing changed
    QString error;  // why a part could not be read (ok == false)
};

// The separator joins the parts when a part is rewritten: the locale's time
// separator for Pulse and Timer, its date separator for ExclusionDate.
// A text shorter than the field stands for "no value" and becomes all zeros;
// a part with a blank is "00"; a part above its bound becomes the bound; a
// part that is neither blank nor two digits is a conversion error.
Parsed Normalise(Kind kind, const QString &text, const QString &separator);

} // namespace timetext
