#pragma once

#include "modeunits.h"
#include "quizplan.h"

#include <QColor>
#include <QString>

// How a unit of the modes shows what it asks: the line that says so, its
// aspect's colour and whether a recording is the question or the answers.
// A level quiz asks one thing per page and needs none of it.
namespace QuizUnitLook {

// `introduction`: a new card of the card box, shown with its answer.
QString prompt(const QuizPlan &plan, const ModeUnits::UnitInfo &info, bool introduction);
// The symbolism's red and blue, chalk for every other aspect.
QColor color(const ModeUnits::UnitInfo &info);
// "Lesen": the syllable heard as the question, empty when it is shown.
QString questionRecording(const QuizPlan &plan, const ModeUnits::UnitInfo *info);
bool choicesAreRecordings(const QuizPlan &plan, const ModeUnits::UnitInfo *info);
// Of a right answer and a question, the one that is a single letter.
QString letterAmong(const QString &right, const QString &task);

} // namespace QuizUnitLook
