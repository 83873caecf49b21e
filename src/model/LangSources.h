/*
 * Declares fixed-size arrays of string views. The length is part of each type, so a definition
 * with another count does not match. Input function, siren mode and polarity come as a names array
 * and a codes array of equal length.
 */
#pragma once
// Fixed contents the pick lists are filled from.
#include <QStringView>
#include <array>

namespace langsrc {

extern const std::array<QStringView, 12> InputFunctionNames;
extern const std::array<QStringView, 12> InputFunctionCodes;
extern const std::array<QStringView, 23> InputTypeNames;
extern const std::array<QStringView, 6> InputTypeNames6;
extern const std::array<QStringView, 2> InputTypeWirelessNames;
extern const std::array<QStringView, 3> SirenModeNames;
extern const std::array<QStringView, 3> SirenModeCodes;
extern const std::array<QStringView, 2> PolarityNames;
extern const std::array<QStringView, 2> PolarityCodes;
extern const std::array<QStringView, 2> ContactTypeNames;

} // namespace langsrc
