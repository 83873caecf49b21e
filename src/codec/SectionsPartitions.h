#pragma once
// The partition and group sections, 19 to 23.
namespace codec {
class SectionBodySet;
void InstallPartitionSections(SectionBodySet &into);
} // namespace codec
