#include "quizunitlook.h"

#include "coursecatalogue.h"
#include "palette.h"
#include "readingunits.h"

namespace QuizUnitLook {

QString prompt(const QuizPlan &plan, const ModeUnits::UnitInfo &info, bool introduction)
{
    if (plan.kind() == QuizPlan::Kind::Level)
        return {};
    if (plan.kind() == QuizPlan::Kind::Reading)
        return ReadingUnits::prompt(info);
    if (introduction)
        return QStringLiteral("Neue Karte – präge sie Dir ein: ")
            + CourseCatalogue::promptFor(info.askedAspect, info.answerAspect);
    return CourseCatalogue::promptFor(info.askedAspect, info.answerAspect);
}

QColor color(const ModeUnits::UnitInfo &info)
{
    // The symbolism's colours, as its level quizzes show them.
    const QString aspect = CourseCatalogue::testedAspect(info.askedAspect, info.answerAspect);
    if (aspect == CourseCatalogue::aspect(Kavrelin::PuzzleAspects::symbolik_rot).key)
        return QColor::fromRgba(palette::symbolRed);
    if (aspect == CourseCatalogue::aspect(Kavrelin::PuzzleAspects::symbolik_blau).key)
        return QColor::fromRgba(palette::symbolBlue);
    return QColor::fromRgba(palette::chalk);
}

QString questionRecording(const QuizPlan &plan, const ModeUnits::UnitInfo *info)
{
    const bool heard = plan.kind() == QuizPlan::Kind::Reading && info && ReadingUnits::isHeard(*info);
    return heard ? info->letter : QString();
}

bool choicesAreRecordings(const QuizPlan &plan, const ModeUnits::UnitInfo *info)
{
    return plan.kind() == QuizPlan::Kind::Reading && info && ReadingUnits::answersAreRecordings(*info);
}

QString letterAmong(const QString &right, const QString &task)
{
    for (const QString &side : {right, task}) {
        if (side.size() == 1 && CourseCatalogue::letter(side.front()))
            return side;
    }
    return QString();
}

} // namespace QuizUnitLook
