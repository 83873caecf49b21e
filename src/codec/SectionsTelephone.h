#pragma once
// The telephone and alarm-receiver sections, 30 to 36.
namespace codec {
class SectionBodySet;
void InstallTelephoneSections(SectionBodySet &into);
} // namespace codec
