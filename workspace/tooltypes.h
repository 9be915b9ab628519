#pragma once

// The records the tools' commands hand the window: the pointer's effects, the region text
// of the clipboard, the walk cursor's place, the level menu's state, the notes' inputs,
// the find panel's rows and what the tools menu offers.

#include "editing/pointer.h"
#include "editing/regiontext.h"
#include "editing/walkcursor.h"
#include "editing/levelcommands.h"
#include "editing/noteinput.h"
#include "editing/notesearch.h"
#include "editing/tool.h"
#include "editing/toolmenustate.h"
