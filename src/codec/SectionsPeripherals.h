#pragma once
// The peripheral section, 2.
namespace codec {
class SectionBodySet;
void InstallPeripheralSections(SectionBodySet &into);
} // namespace codec
