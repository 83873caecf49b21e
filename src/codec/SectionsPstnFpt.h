#pragma once
// The telephone-line and FPT sections, 48 and 49.
namespace codec {
class SectionBodySet;
void InstallPstnFptSections(SectionBodySet &into);
} // namespace codec
