# Run at build time: writes the Debian changelog of the package from the release notes.
# NEWS holds one entry per version, the newest first: "Tessarel2 VERSION (YYYY-MM-DD)", then
# items begun by "* " and continued by lines indented by two spaces. The newest entry must be
# the version being built, so that the package never ships notes of an older release, and
# each entry must be dated before the one above it.
# Arguments: NEWS, OUTPUT, PACKAGE, VERSION, MAINTAINER.

# "Sun, 20 Dec 2026 00:00:00 +0000": the weekday by Sakamoto's rule, as the format wants it.
function(changelog_date year month day out)
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  set(names Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  list(GET months ${index} month_name)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  list(GET names ${weekday} weekday_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

file(STRINGS "${NEWS}" lines ENCODING UTF-8)
set(text "")
set(trailer "")
set(first_version "")
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "^Tessarel2 ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    set(version ${CMAKE_MATCH_1})
    if(first_version STREQUAL "")
      set(first_version ${version})
    elseif(NOT "${CMAKE_MATCH_2}${CMAKE_MATCH_3}${CMAKE_MATCH_4}" LESS older_than)
      message(FATAL_ERROR "${NEWS}:${number}: version ${version} is not older than the entry above it")
    endif()
    set(older_than "${CMAKE_MATCH_2}${CMAKE_MATCH_3}${CMAKE_MATCH_4}")
    math(EXPR month "${CMAKE_MATCH_3} + 0") # without the leading zero, to count with
    changelog_date(${CMAKE_MATCH_2} ${month} ${CMAKE_MATCH_4} date)
    string(APPEND text "${trailer}${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    set(trailer "\n -- ${MAINTAINER}  ${date}\n\n")
  elseif(first_version STREQUAL "")
    # The notes' own introduction.
  elseif(line MATCHES "^\\* (.+)$")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  ([^ ].*)$")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${NEWS}:${number}: neither a version line, an item nor its continuation: ${line}")
  endif()
endforeach()
if(NOT first_version STREQUAL VERSION)
  message(FATAL_ERROR "${NEWS}: the newest entry is version '${first_version}', the build is ${VERSION}")
endif()
string(APPEND text "${trailer}")
string(REGEX REPLACE "\n+$" "\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
