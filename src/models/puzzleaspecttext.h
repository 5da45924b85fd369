#pragma once

#include "enums.h"

#include <QString>

// The caption of an aspect ("Lat. Buchstabe", "Zahl", …); empty for a value
// outside the seven.
QString puzzleAspectText(Kavrelin::PuzzleAspects aspect);
