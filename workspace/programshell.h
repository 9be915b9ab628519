#pragma once

// What the window keeps of the program around the maps: the preferences, the window's place
// and the session file, the recent files' captions, the help page, the clock, the memo pane's
// texts and links, and the program's own files.

#include "shell/commandline.h"
#include "shell/preferences.h"
#include "shell/windowsettings.h"
#include "shell/session.h"
#include "shell/helppage.h"
#include "shell/clocktext.h"
#include "shell/programfiles.h"
#include "shell/recentfiles.h"
#include "shell/memolines.h"
#include "shell/memohtml.h"
#include "shell/memolinks.h"
