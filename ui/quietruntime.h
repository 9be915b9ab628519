#pragma once

namespace tess {

// Before the application object: the toolkit's note that XDG_RUNTIME_DIR is not set (it then
// uses a folder of its own, which is all this program needs) is not printed. Every other
// message goes where it went.
void silenceMissingRuntimeDirNote();

} // namespace tess
