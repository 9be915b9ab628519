#pragma once

#include <QFont>

namespace tess {

// The window's Gothic faces: the fixed-pitch and the proportional one asked for by name,
// falling back to the installed Japanese Gothic faces of the same kind.
QFont gothicFont(double pointSize);
QFont proportionalGothicFont(double pointSize);

} // namespace tess
