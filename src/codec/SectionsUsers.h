#pragma once
// The user sections, 24 to 28.
namespace codec {
class SectionBodySet;
void InstallUserSections(SectionBodySet &into);
} // namespace codec
