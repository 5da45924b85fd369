#pragma once

#include "contentsource.h"

#include <QImage>

// The three octaves of the content as a blackboard picture: each octave a
// row of its eight letters with their values, the letters that two octaves
// share circled and linked to the start of the next row.
namespace OctavePicture {

QImage paint(const Content &content);

} // namespace OctavePicture
