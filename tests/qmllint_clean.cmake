# Runs the QML module's lint target and fails when qmllint reports a warning,
# even one whose category would not change its exit code.
# Usage: cmake -DBUILD_DIR=<build dir> -DTARGET=<module>_qmllint -P qmllint_clean.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
string(REGEX MATCHALL "(^|\n)Warning: [^\n]*" warnings "${out}")
list(LENGTH warnings count)
if(NOT rc EQUAL 0 OR count GREATER 0)
  message("${out}")
  message(FATAL_ERROR "qmllint: ${count} warning(s), exit code ${rc}")
endif()
message(STATUS "qmllint: no warnings")
