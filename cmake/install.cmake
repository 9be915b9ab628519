# The installed tree is relocatable: the programs and everything they read beside them in
# lib/tessarel2/, relative links to them in bin/, the desktop's files in share/.
set(TESSAREL_PROGRAM_DIR lib/tessarel2)

install(TARGETS Tessarel2 Tessconv RUNTIME DESTINATION ${TESSAREL_PROGRAM_DIR})
install(DIRECTORY ${TESSAREL_BIN_DIR}/floor ${TESSAREL_BIN_DIR}/wall ${TESSAREL_BIN_DIR}/img
        DESTINATION ${TESSAREL_PROGRAM_DIR})
install(FILES ${TESSAREL_BIN_DIR}/defalut.dat ${TESSAREL_BIN_DIR}/Readme.htm DESTINATION ${TESSAREL_PROGRAM_DIR})

# The launchers are relative links, so the tree works wherever it is unpacked; each program
# still finds its data through its own folder, the link's target.
set(links ${CMAKE_BINARY_DIR}/launchers)
file(MAKE_DIRECTORY ${links})
file(CREATE_LINK ../${TESSAREL_PROGRAM_DIR}/Tessarel2 ${links}/tessarel2 SYMBOLIC)
file(CREATE_LINK ../${TESSAREL_PROGRAM_DIR}/Tessconv ${links}/tessconv SYMBOLIC)
install(FILES ${links}/tessarel2 ${links}/tessconv DESTINATION bin)

set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
# The desktop entry names the launcher by its absolute path, decided when installing (see
# cmake/desktopentry.cmake).
install(CODE "set(TESSAREL_DESKTOP_SOURCE \"${desktop}/tessarel2.desktop\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/desktopentry.cmake)
install(FILES ${desktop}/tessarel2.xml DESTINATION share/mime/packages)
install(FILES ${desktop}/io.github.tessarel.Tessarel2.metainfo.xml DESTINATION share/metainfo)
install(FILES ${desktop}/tessarel2.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES ${TESSAREL_ICON_DIR}/${size}x${size}/tessarel2.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
include(${PROJECT_SOURCE_DIR}/cmake/packagedocs.cmake)

# cpack -G DEB: a package for /usr whose dependencies dpkg-shlibdeps reads from the programs.
set(CPACK_PACKAGE_NAME tessarel2)
set(CPACK_PACKAGE_VENDOR "Tessarel2")
set(CPACK_PACKAGE_CONTACT "${TESSAREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for grid maps of multi-level dungeons, with its map converter")
set(CPACK_PACKAGE_DESCRIPTION [=[
Tessarel2 is for drawing the map of a dungeon while you walk through it in a
game: paint floors and walls on grids of up to 100 by 100 cells and 101
levels, or step through them from the keyboard and draw as you go; note what
each cell holds and find it again, and keep a memo per level. Maps with
unsaved changes are copied aside as you work and offered again after a crash.
The window's texts are Japanese.
.
Tessconv, installed with it, converts map files of the first file version.]=])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The Japanese standard buttons and a Gothic face for the canvas labels.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic")
set(CPACK_GENERATOR DEB)
include(CPack)
