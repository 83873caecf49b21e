#pragma once
// The general parameter section, 29, and the time its write sets the panel's
// clock to. The editor points the clock at its choice (the PC's time, or its
// date and time pickers); tests fix it. Without a source it is the PC's
// current time.
#include <QDateTime>

#include <functional>

namespace codec {

class SectionBodySet;
void InstallParameterSections(SectionBodySet &into);

using PanelClockSource = std::function<QDateTime()>;

// Replaces the source; an empty function goes back to the PC's time.
void SetPanelClock(PanelClockSource source);
QDateTime PanelClockTime();

} // namespace codec
