#pragma once

// What the window's file dialog and map tabs apply of the file rules: the dialog's captions
// and name box, the folder lists' entries, the tab captions and the program's places. The
// commands themselves are the workspace's.

#include "files/places.h"
#include "files/filedialog.h"
#include "files/dirlisting.h"
#include "files/tabbartext.h"
