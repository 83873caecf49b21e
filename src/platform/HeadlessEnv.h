#pragma once

namespace platform {

// Before QApplication: the offscreen platform unless one is chosen, and a private runtime
// folder so Qt does not warn about a missing XDG_RUNTIME_DIR on every start.
void prepareHeadlessEnvironment();

} // namespace platform
