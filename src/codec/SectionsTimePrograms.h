#pragma once
// The time program sections, 42 to 47.
namespace codec {
class SectionBodySet;
void InstallTimeProgramSections(SectionBodySet &into);
} // namespace codec
