#pragma once
// The zone sections, 3 to 12.
namespace codec {
class SectionBodySet;
void InstallZoneSections(SectionBodySet &into);
} // namespace codec
