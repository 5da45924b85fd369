# Install step of the Debian package: links from /usr into the program's
# folder, so the program is on PATH and the desktop finds its entry, icon and
# metainfo. Runs only with DESTDIR pointing at a staging folder.
if("$ENV{DESTDIR}" STREQUAL "")
  message(FATAL_ERROR "system_links is for packaging: set DESTDIR to a staging folder")
endif()

function(kavrelin_link target link)
  get_filename_component(dir "$ENV{DESTDIR}${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(CREATE_LINK "${target}" "$ENV{DESTDIR}${link}" SYMBOLIC)
  message(STATUS "Linking: $ENV{DESTDIR}${link} -> ${target}")
endfunction()

kavrelin_link(${KAVRELIN_DEB_PREFIX}/${KAVRELIN_PROGRAM} /usr/bin/${KAVRELIN_PROGRAM})
foreach(file IN LISTS KAVRELIN_LINKED_FILES)
  kavrelin_link(${KAVRELIN_DEB_PREFIX}/${file} /usr/${file})
endforeach()
