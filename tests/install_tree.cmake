# Installs the build into a fresh prefix, moves the tree elsewhere, and checks
# that it is complete and still finds its own SQLite; validates the desktop
# entry and the AppStream metainfo when the validators are at hand.
# Usage: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P install_tree.cmake
set(prefix ${WORK_DIR}/prefix)
set(moved ${WORK_DIR}/moved)
file(REMOVE_RECURSE ${WORK_DIR})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
# Relocatable: nothing may point back at the place it was installed to.
file(RENAME ${prefix} ${moved})

set(problems "")
foreach(path IN ITEMS
    kavrelin-trainer
    lib/libsqlite3.so.0
    lib/libsqlite3.so
    data/kavrelin/assets/KavrelinTrainerDB.db
    data/kavrelin/assets/Kavrelin-Lernsoftware-Anleitung.pdf
    data/kavrelin/assets/Kavrelin-Lernsoftware-Uebersichtstabelle.pdf
    share/applications/kavrelin-trainer.desktop
    share/metainfo/de.kavrelin.trainer.metainfo.xml
    share/icons/hicolor/256x256/apps/kavrelin-trainer.png)
  if(NOT EXISTS ${moved}/${path})
    string(APPEND problems "missing: ${path}\n")
  endif()
endforeach()
# The package-only links into /usr stay out of a plain install.
if(EXISTS ${moved}/usr OR EXISTS ${moved}/bin)
  string(APPEND problems "a plain install must not create usr/ or bin/\n")
endif()

file(SHA256 ${BUILD_DIR}/data/kavrelin/assets/KavrelinTrainerDB.db built)
file(SHA256 ${moved}/data/kavrelin/assets/KavrelinTrainerDB.db installed)
if(NOT built STREQUAL installed)
  string(APPEND problems "the installed database differs from the built one\n")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${moved}/kavrelin-trainer
  OUTPUT_VARIABLE loaded RESULT_VARIABLE rc)
string(REGEX MATCH "libsqlite3\\.so[^\n]*=> ([^ ]+)" line "${loaded}")
set(sqlite ${CMAKE_MATCH_1})
if(NOT sqlite STREQUAL "${moved}/lib/libsqlite3.so.0")
  string(APPEND problems "SQLite resolves to '${sqlite}', expected ${moved}/lib/libsqlite3.so.0\n")
endif()
if(loaded MATCHES "not found")
  string(APPEND problems "unresolved libraries:\n${loaded}\n")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                          ${moved}/share/metainfo/de.kavrelin.trainer.metainfo.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(APPEND problems "appstreamcli rejects the metainfo:\n${out}\n")
  endif()
  message(STATUS "appstreamcli: ${out}")
else()
  message(STATUS "appstreamcli not installed: metainfo not validated")
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${moved}/share/applications/kavrelin-trainer.desktop
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(APPEND problems "desktop-file-validate rejects the entry:\n${out}\n")
  endif()
endif()

if(problems)
  message(FATAL_ERROR "install tree in ${moved}:\n${problems}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "install tree complete; SQLite from ${sqlite}")
