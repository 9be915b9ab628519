#pragma once

// What the window draws and hit-tests with beside the display: the palette panel, the mode
// indicator's toggles and the key that flips them.

#include "editing/modetable.h"
#include "editing/palette.h"
#include "editing/palettedrawing.h"
