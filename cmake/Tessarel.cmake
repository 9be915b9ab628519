# Warnings every target of ours compiles with; -Werror only when asked for (CI asks), so that a
# newer compiler's new warnings do not stop someone building the programs.
add_library(tessarel_warnings INTERFACE)
target_compile_options(tessarel_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TESSAREL_WERROR)
  target_compile_options(tessarel_warnings INTERFACE -Werror)
endif()

# tessarel_library(NAME FOLDER DEPS...): a static library of the .cpp files of FOLDER (the
# programs' main files, *main.cpp, excluded). Headers are included as "folder/name.h" from the
# project's root. A folder without sources yet gives an interface library.
function(tessarel_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE tessarel_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
