# Writes the alphabet's table for C++ from content/alephbet.tsv: each letter
# with its German name and its value, in content order. A final form (its
# name column holds the marker "Endzeichen") is named "End-" and the name of
# the letter it ends a word as, which in Unicode is the next code point.
# Usage: cmake -DTSV=<alephbet.tsv> -DOUT=<header> -P lettertable.cmake
file(STRINGS ${TSV} lines ENCODING UTF-8)
list(POP_FRONT lines header)
set(expected "id\thebrbuchstabe\tzahl\tschreibweise\tbedeutung\tlatbuchstabe\tname\tsymbolikrot\tsymbolikblau")
if(NOT header STREQUAL expected)
  message(FATAL_ERROR "${TSV}: unexpected columns: ${header}")
endif()

set(letters "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^[0-9]+\t([^\t]+)\t([0-9]+)\t[^\t]*\t[^\t]*\t[^\t]*\t([^\t]*)\t")
    message(FATAL_ERROR "${TSV}: malformed row: ${line}")
  endif()
  set(letter ${CMAKE_MATCH_1})
  string(HEX "${letter}" code)
  list(APPEND letters ${code})
  set(letter_${code} "${letter}")
  set(value_${code} ${CMAKE_MATCH_2})
  set(name_${code} "${CMAKE_MATCH_3}")
endforeach()

set(rows "")
foreach(code IN LISTS letters)
  set(base ${code})
  set(name "${name_${code}}")
  if(name STREQUAL "Endzeichen")
    # Hebrew sits in UTF-8's two-byte range d7 80…d7 bf: the next code
    # point is the next byte value.
    math(EXPR next "0x${code} + 1" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" base "${next}")
    if(NOT DEFINED letter_${base} OR name_${base} STREQUAL "Endzeichen")
      message(FATAL_ERROR "${TSV}: no letter for the final form ${letter_${code}}")
    endif()
    set(name "End-${name_${base}}")
  endif()
  string(APPEND rows "    {u'${letter_${code}}', u\"${name}\", ${value_${code}}, u'${letter_${base}}'},\n")
endforeach()

set(text "// Generated from content/alephbet.tsv by cmake/lettertable.cmake.
#pragma once

struct AlephbetLetter
{
    char16_t hebrew;
    const char16_t *germanName; // \"Aleph\" … \"Taw\", \"End-Kaf\" … \"End-Zade\"
    int value;                  // the number the letter stands for
    char16_t base;              // for a final form the letter it ends a word as; else itself
};

// The letters in content order: the 22, then the 5 final forms.
inline constexpr AlephbetLetter alephbetLetters[] = {
${rows}};
")
file(WRITE ${OUT} "${text}")
