# tessarel_logic_library(NAME FOLDER DEPS...): a static library of the plain .cpp files of
# FOLDER (its widgets/ subfolder and any main.cpp excluded). Headers are included as
# "folder/name.h" from the project's root. A folder without sources yet gives an interface
# library, so the tree builds while an area is still empty.
function(tessarel_logic_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# tessarel_widget_library(NAME FOLDER DEPS...): the static library of FOLDER/widgets/*.cpp.
function(tessarel_widget_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/widgets/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN} Qt6::Widgets)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN} Qt6::Widgets)
  endif()
endfunction()
