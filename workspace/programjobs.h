#pragma once

// The jobs the program runs for the logic: the writer of recovery copies and its schedule,
// and the picture exports with their progress, stop signals and staging folders.

#include "safety/copyschedule.h"
#include "safety/writejobs.h"
#include "export/pngexportrun.h"
#include "export/stopsignals.h"
#include "export/levelpictures.h"
#include "export/picturefile.h"
#include "export/stagingfolder.h"
