#pragma once

// What the map settings dialog applies: the settings record's fields and texts, and the
// number rule of its boxes. OK itself is the workspace's command.

#include "editing/mapsettings.h"
#include "files/numberrule.h"
