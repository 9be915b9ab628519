# The documents every installed tree and the Debian package carry: the manual pages and,
# in share/doc/tessarel2/, the copyright file and the changelog made from NEWS. Compressed
# as Debian wants them: gzip at its best, without a name or a time in the header, so that
# the same sources give the same bytes.
set(TESSAREL_MAINTAINER "Tessarel2 developers <tessarel2@example.org>" CACHE STRING
    "Maintainer of the Debian package and signer of its changelog: Name <address>")
if(NOT TESSAREL_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(FATAL_ERROR "TESSAREL_MAINTAINER is not 'Name <user@host.domain>': ${TESSAREL_MAINTAINER}")
endif()
find_program(TESSAREL_GZIP gzip REQUIRED)

set(docs ${CMAKE_BINARY_DIR}/docs)
set(manuals)
foreach(page tessarel2.1 tessconv.1)
  set(source ${PROJECT_SOURCE_DIR}/data/man/${page})
  # The page names the version it describes; a release must not ship an older one.
  file(STRINGS ${source} title REGEX "^\\.TH ")
  if(NOT title MATCHES "\"Tessarel2 ${PROJECT_VERSION}\"")
    message(FATAL_ERROR "${source} does not describe version ${PROJECT_VERSION}: ${title}")
  endif()
  add_custom_command(
    OUTPUT ${docs}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${docs}/${page}
    COMMAND ${TESSAREL_GZIP} -9nf ${docs}/${page}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND manuals ${docs}/${page}.gz)
endforeach()

add_custom_command(
  OUTPUT ${docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DNEWS=${PROJECT_SOURCE_DIR}/NEWS -DOUTPUT=${docs}/changelog
          -DPACKAGE=tessarel2 -DVERSION=${PROJECT_VERSION} -DMAINTAINER=${TESSAREL_MAINTAINER}
          -P ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
  COMMAND ${TESSAREL_GZIP} -9nf ${docs}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/NEWS ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake
  COMMENT "Writing the changelog from NEWS"
  VERBATIM)
add_custom_target(tessarel_docs ALL DEPENDS ${manuals} ${docs}/changelog.gz)

install(FILES ${manuals} DESTINATION share/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright ${docs}/changelog.gz DESTINATION share/doc/tessarel2)
