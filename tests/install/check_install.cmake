# Installs the build folder BUILD into the staging folder STAGE (as DESTDIR,
# prefix /usr) and checks that exactly the expected files land there, the
# chart module in MODULES_DIR (relative to the prefix).
file(REMOVE_RECURSE ${STAGE})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install a échoué (${rc})")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT found)
set(expected
  usr/bin/zorvane
  usr/bin/zorvane-cli
  usr/${MODULES_DIR}/libzorvane-charts.so
  usr/${MODULES_DIR}/libzorvane-charts.so.digest
  usr/share/applications/org.zorvane.Zorvane.desktop
  usr/share/doc/zorvane/changelog.gz
  usr/share/doc/zorvane/copyright
  usr/share/icons/hicolor/scalable/apps/org.zorvane.Zorvane.svg
  usr/share/man/man1/zorvane.1.gz
  usr/share/man/man1/zorvane-cli.1.gz
  usr/share/metainfo/org.zorvane.Zorvane.metainfo.xml
  usr/share/mime/packages/org.zorvane.Zorvane.xml
  usr/share/zorvane/EXEMPLE.zrd
  usr/share/zorvane/EXEMPLE.zrj
  usr/share/zorvane/EXEMPLE.zrv)
list(SORT expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_text "${found}")
  string(REPLACE ";" "\n  " expected_text "${expected}")
  message(FATAL_ERROR "Fichiers installés :\n  ${found_text}\nattendus :\n  ${expected_text}")
endif()

# The sample league is the one the sample writer makes: a league, its match
# days and its diary, each a whole number of records.
foreach(pair "zrv;445" "zrj;86" "zrd;592")
  list(GET pair 0 ext)
  list(GET pair 1 record)
  file(SIZE ${STAGE}/usr/share/zorvane/EXEMPLE.${ext} size)
  math(EXPR rest "${size} % ${record}")
  if(size EQUAL 0 OR NOT rest EQUAL 0)
    message(FATAL_ERROR "EXEMPLE.${ext} : ${size} octets")
  endif()
endforeach()
# The chart module is loaded only when it matches the digest beside it.
set(module ${STAGE}/usr/${MODULES_DIR}/libzorvane-charts.so)
file(SIZE ${module} size)
file(SHA256 ${module} digest)
file(READ ${module}.digest recorded)
if(NOT recorded STREQUAL "${size} ${digest}\n")
  message(FATAL_ERROR "Empreinte du module : ${recorded}attendue : ${size} ${digest}")
endif()

# Manual pages and the changelog are gzip files (1f 8b).
foreach(doc share/man/man1/zorvane.1.gz share/man/man1/zorvane-cli.1.gz share/doc/zorvane/changelog.gz)
  file(READ ${STAGE}/usr/${doc} magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "${doc} n'est pas compressé (${magic})")
  endif()
endforeach()

# The copyright file is machine-readable (DEP-5).
file(STRINGS ${STAGE}/usr/share/doc/zorvane/copyright first LIMIT_COUNT 1)
if(NOT first STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  message(FATAL_ERROR "copyright : ${first}")
endif()

# The chart module names the C library it runs on, as every shared object
# of a distribution must.
find_program(readelf readelf)
if(readelf)
  execute_process(COMMAND ${readelf} -d ${STAGE}/usr/${MODULES_DIR}/libzorvane-charts.so OUTPUT_VARIABLE dynamic)
  if(NOT dynamic MATCHES "NEEDED[^\n]*\\[libc\\.so\\.6\\]")
    message(FATAL_ERROR "libzorvane-charts.so ne nomme pas libc.so.6 :\n${dynamic}")
  endif()
endif()
message(STATUS "Installation conforme : ${STAGE}")
