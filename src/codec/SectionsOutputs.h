#pragma once
// The output sections, 13 to 18.
namespace codec {
class SectionBodySet;
void InstallOutputSections(SectionBodySet &into);
} // namespace codec
