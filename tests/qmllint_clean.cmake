# Runs the QML module's lint with the compiler's warnings on and fails on
# any warning: every binding and function qmlcachegen cannot compile to C++
# shows up here. Info lines (6.4 calls the import of an attached type
# unused) are printed but do not fail. What Qt 6.4 itself cannot do is
# listed in `allowed` with its reason and not counted.
# Usage: cmake -DBUILD_DIR=<build dir> -DTARGET=<lint target> -P qmllint_clean.cmake

# Each entry: a regular expression for the warning, then why it is not ours.
set(allowed
  "Instruction \"generate_[A-Za-z]+\" not implemented"
  "6.4's compiler lacks these instructions (let/const blocks, |, regular expression literals, ?.)"

  "with type QQuick[A-Za-z]+ can be shadowed"
  "Qt 6.4's own properties (QQuickImage::source and status, QQuickPen::width) are not FINAL"

  "with type (PuzzleBoard|CardFlight) can be shadowed"
  "6.4's QML cannot declare a property final: a member of a QML component read through a property of its type"
)

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)

# One entry per message: its first line with the lines that explain it.
string(REPLACE ";" "<semicolon>" text "${out}")
string(REPLACE "\n" ";" lines "${text}")
set(messages "")
set(current "")
foreach(line IN LISTS lines)
  if(line MATCHES "^(Warning|Info): ")
    if(NOT current STREQUAL "")
      list(APPEND messages "${current}")
    endif()
    set(current "${line}")
  elseif(NOT current STREQUAL "")
    string(APPEND current "\n${line}")
  endif()
endforeach()
if(NOT current STREQUAL "")
  list(APPEND messages "${current}")
endif()

set(count 0)
set(skipped 0)
set(report "")
list(LENGTH allowed allowed_length)
math(EXPR last_pattern "${allowed_length} - 2")
foreach(message IN LISTS messages)
  if(NOT message MATCHES "^Warning: ")
    continue()
  endif()
  set(reason "")
  foreach(index RANGE 0 ${last_pattern} 2)
    list(GET allowed ${index} pattern)
    if(message MATCHES "${pattern}")
      math(EXPR reason_index "${index} + 1")
      list(GET allowed ${reason_index} reason)
      break()
    endif()
  endforeach()
  string(REPLACE "<semicolon>" ";" message "${message}")
  if(reason STREQUAL "")
    math(EXPR count "${count} + 1")
    string(APPEND report "${message}\n")
  else()
    math(EXPR skipped "${skipped} + 1")
  endif()
endforeach()

if(NOT rc EQUAL 0 AND count EQUAL 0 AND skipped EQUAL 0)
  message("${out}")
  message(FATAL_ERROR "qmllint: exit code ${rc}")
endif()
if(count GREATER 0)
  message("${report}")
  message(FATAL_ERROR "qmllint: ${count} warning(s) in our code, ${skipped} from Qt 6.4's limits")
endif()
message(STATUS "qmllint: no warnings in our code (${skipped} from Qt 6.4's limits, see allowed)")
