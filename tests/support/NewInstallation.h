#pragma once
// A new installation in a rig's data module. A rig cannot go on without it, so a
// refusal ends the test program with its reason.
#include "model/TDM.h"

#include <QtGlobal>

namespace testsupport {

inline void newInstallation(TDM &dm, int model)
{
    if (const TDMResult r = dm.AddDataSet(model); !r)
        qFatal("no new installation of model %d: %s", model, qPrintable(r.message()));
}

} // namespace testsupport
