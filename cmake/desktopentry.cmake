# Run at install time: writes the desktop entry with the launcher's absolute path in its Exec
# key, so that it starts from a desktop whose PATH lacks the prefix's bin. The prefix is the
# one given when installing; a DESTDIR install names the final place, not the staging one.
# A path with characters the Exec key treats specially is quoted as the entry format asks.
file(READ "${TESSAREL_DESKTOP_SOURCE}" entry)
set(launcher "${CMAKE_INSTALL_PREFIX}/bin/tessarel2")
if(launcher MATCHES "[^A-Za-z0-9/._+-]")
  # Inside quotes, " ` $ and \ take a backslash; the key's value then doubles every backslash.
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" launcher "${launcher}")
  string(REPLACE "\\" "\\\\" launcher "${launcher}")
  set(launcher "\"${launcher}\"")
endif()
string(REPLACE "Exec=tessarel2 " "Exec=${launcher} " entry "${entry}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/tessarel2.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
