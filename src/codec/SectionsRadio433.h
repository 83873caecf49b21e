#pragma once
// The 433 MHz device sections, 37 to 41.
namespace codec {
class SectionBodySet;
void InstallRadio433Sections(SectionBodySet &into);
} // namespace codec
