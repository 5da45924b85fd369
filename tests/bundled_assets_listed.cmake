# The explicit list of bundled assets and the files in assets/ agree: a
# picture missing from the list would be missing from the program.
# Usage: cmake -DSOURCE_DIR=<source dir> -P bundled_assets_listed.cmake
include(${SOURCE_DIR}/cmake/BundledAssets.cmake)
file(GLOB_RECURSE on_disk RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/assets/pics/* ${SOURCE_DIR}/assets/fonts/*.ttf ${SOURCE_DIR}/assets/*.pdf)
set(unlisted ${on_disk})
list(REMOVE_ITEM unlisted ${KAVRELIN_BUNDLED})
set(missing ${KAVRELIN_BUNDLED})
list(REMOVE_ITEM missing ${on_disk})
if(unlisted OR missing)
  list(JOIN unlisted "\n  " unlisted)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "cmake/BundledAssets.cmake and assets/ differ.\nNot listed:\n  ${unlisted}\nListed but absent:\n  ${missing}")
endif()
list(LENGTH on_disk count)
message(STATUS "${count} bundled assets, all listed")
