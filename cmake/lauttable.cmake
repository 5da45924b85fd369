# Writes the letters' sounds for C++ from content/laute.tsv: each letter with
# how it is spoken (`laut`) and the short text its choice chip shows (`kurz`).
# Usage: cmake -DTSV=<laute.tsv> -DOUT=<header> -P lauttable.cmake
# The texts hold semicolons, which a CMake list would split at.
cmake_policy(SET CMP0007 NEW)
file(READ ${TSV} content ENCODING UTF-8)
string(REPLACE ";" "@SEMICOLON@" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
list(POP_FRONT lines header)
set(expected "hebrbuchstabe\tlaut\tkurz\tgrund")
if(NOT header STREQUAL expected)
  message(FATAL_ERROR "${TSV}: unexpected columns: ${header}")
endif()

set(rows "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([^\t]+)\t([^\t]+)\t([^\t]+)\t[^\t]+$")
    message(FATAL_ERROR "${TSV}: malformed row: ${line}")
  endif()
  set(letter "${CMAKE_MATCH_1}")
  set(spoken "${CMAKE_MATCH_2}")
  set(chip "${CMAKE_MATCH_3}")
  string(REPLACE "\\" "\\\\" spoken "${spoken}")
  string(REPLACE "\"" "\\\"" spoken "${spoken}")
  string(REPLACE "\\" "\\\\" chip "${chip}")
  string(REPLACE "\"" "\\\"" chip "${chip}")
  string(REPLACE "@SEMICOLON@" ";" spoken "${spoken}")
  string(APPEND rows "    {u'${letter}', u\"${spoken}\", u\"${chip}\"},\n")
endforeach()

file(WRITE ${OUT} "// Generated from content/laute.tsv by cmake/lauttable.cmake.
#pragma once

struct LautLetter
{
    char16_t hebrew;
    const char16_t *spoken; // how it is spoken, for a German reader
    const char16_t *chip;   // the same, short: \"ch (Bach)\"
};

inline constexpr LautLetter lautLetters[] = {
${rows}};
")
