# Installs the build into a fresh prefix, moves the tree elsewhere, and checks
# that it is complete and that the program, started through bin/, still finds
# its own SQLite and its assets; validates the desktop entry and the AppStream
# metainfo when the validators are at hand; starts the program from the tree
# made read-only.
# Usage: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P install_tree.cmake
set(prefix ${WORK_DIR}/prefix)
# The tree moves below /tmp: every user can reach it there, also when the
# checkout itself lies in a private folder (the program is started as nobody).
string(RANDOM LENGTH 10 suffix)
set(moved_root /tmp/kavrelin-install-tree-${suffix})
set(moved ${moved_root}/moved)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${moved_root})
execute_process(COMMAND chmod 755 ${moved_root})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
# Relocatable: nothing may point back at the place it was installed to.
execute_process(COMMAND mv ${prefix} ${moved} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot move ${prefix} to ${moved}")
endif()

set(problems "")
# The program keeps its SQLite and its assets folder below its own folder, as
# in the build tree; the assets folder is a link into share/.
set(program_dir lib/kavrelin-trainer)
set(assets ${program_dir}/data/kavrelin/assets)
foreach(path IN ITEMS
    bin/kavrelin-trainer
    ${program_dir}/kavrelin-trainer
    ${program_dir}/lib/libsqlite3.so.0
    ${program_dir}/lib/libsqlite3.so
    ${assets}/KavrelinTrainerDB.db
    ${assets}/Kavrelin-Lernsoftware-Anleitung.pdf
    ${assets}/Kavrelin-Lernsoftware-Uebersichtstabelle.pdf
    share/kavrelin-trainer/KavrelinTrainerDB.db
    share/applications/kavrelin-trainer.desktop
    share/metainfo/de.kavrelin.trainer.metainfo.xml
    share/icons/hicolor/256x256/apps/kavrelin-trainer.png
    share/doc/kavrelin-trainer/copyright
    share/man/man1/kavrelin-trainer.1.gz)
  if(NOT EXISTS ${moved}/${path})
    string(APPEND problems "missing: ${path}\n")
  endif()
endforeach()
if(NOT IS_SYMLINK ${moved}/bin/kavrelin-trainer)
  string(APPEND problems "bin/kavrelin-trainer is not a link to the program\n")
endif()
# The Debian changelog belongs to the package only.
if(EXISTS ${moved}/share/doc/kavrelin-trainer/changelog.Debian.gz OR EXISTS ${moved}/usr)
  string(APPEND problems "a plain install must not carry the package's own files\n")
endif()
# The letters' recordings and their player, where the build made them.
if(EXISTS ${BUILD_DIR}/data/kavrelin/assets/sounds/index.tsv)
  foreach(path IN ITEMS ${assets}/sounds/index.tsv ${assets}/sounds/letter-05d0.wav ${assets}/sounds/CREDITS.txt)
    if(NOT EXISTS ${moved}/${path})
      string(APPEND problems "missing: ${path}\n")
    endif()
  endforeach()
endif()
if(EXISTS ${BUILD_DIR}/lib/kavrelin-sound.so AND NOT EXISTS ${moved}/${program_dir}/lib/kavrelin-sound.so)
  string(APPEND problems "missing: ${program_dir}/lib/kavrelin-sound.so\n")
endif()

file(SHA256 ${BUILD_DIR}/data/kavrelin/assets/KavrelinTrainerDB.db built)
file(SHA256 ${moved}/${assets}/KavrelinTrainerDB.db installed)
if(NOT built STREQUAL installed)
  string(APPEND problems "the installed database differs from the built one\n")
endif()

# Started through the link on the PATH, the loader's $ORIGIN is the program's
# real folder.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${moved}/bin/kavrelin-trainer
  OUTPUT_VARIABLE loaded RESULT_VARIABLE rc)
string(REGEX MATCH "libsqlite3\\.so[^\n]*=> ([^ ]+)" line "${loaded}")
set(sqlite ${CMAKE_MATCH_1})
if(NOT sqlite STREQUAL "${moved}/${program_dir}/lib/libsqlite3.so.0")
  string(APPEND problems "SQLite resolves to '${sqlite}', expected ${moved}/${program_dir}/lib/libsqlite3.so.0\n")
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


# The program starts from a folder it cannot write to, as an ordinary user
# (root ignores the permission bits), and is still running after 3 s.
execute_process(COMMAND chmod -R a-w ${moved})
set(run_as "")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(SETPRIV setpriv)
if(uid STREQUAL "0" AND SETPRIV)
  set(run_as ${SETPRIV} --reuid=nobody --regid=nogroup --clear-groups)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen HOME=${WORK_DIR}
                        ${run_as} ${moved}/bin/kavrelin-trainer
  WORKING_DIRECTORY ${WORK_DIR} TIMEOUT 3 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc MATCHES "timeout")
  string(APPEND problems "the program ended within 3 s (${rc}):\n${out}\n")
endif()
foreach(sign IN ITEMS "qrc:/" "QQmlApplicationEngine failed" "SQLite library loaded from" "ERROR")
  string(FIND "${out}" "${sign}" at)
  if(NOT at EQUAL -1)
    string(APPEND problems "the read-only start reported '${sign}':\n${out}\n")
  endif()
endforeach()
file(SHA256 ${moved}/${assets}/KavrelinTrainerDB.db after_run)
if(NOT after_run STREQUAL built)
  string(APPEND problems "the run changed the installed database\n")
endif()
execute_process(COMMAND chmod -R u+w ${moved})

file(REMOVE_RECURSE ${moved_root})
if(problems)
  message(FATAL_ERROR "install tree moved to ${moved}:\n${problems}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "install tree complete; SQLite from ${sqlite}")
