#pragma once

#include "contentsource.h"

#include <QString>

// Names of the letters as the cards and documents show them.
namespace LetterNames {

// True for the five final forms ך ם ן ף ץ.
bool isFinalForm(const ContentLetter &letter);

// The letter a final form is a shape of (ך → כ); the letter itself otherwise.
const ContentLetter &baseLetter(const Content &content, const ContentLetter &letter);

// "Aleph" … "Taw"; for final forms "End-" and the base letter's name,
// since their own name column only holds the marker "Endzeichen".
QString germanName(const Content &content, const ContentLetter &letter);

// "1-Aleph.jpg" … "900-End-Zade.jpg".
QString cardFileName(const Content &content, const ContentLetter &letter);

// Octave numbers the letter belongs to, ascending (empty for final forms).
QList<int> octavesOf(const Content &content, const ContentLetter &letter);

// The letters of one octave in content order.
QList<ContentLetter> octave(const Content &content, int number);

} // namespace LetterNames
