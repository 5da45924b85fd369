#include "puzzlecardmodel.h"

#include "coursecatalogue.h"

using Kavrelin::PuzzleAspects;

PuzzleCardModel::PuzzleCardModel(QString latBuchstabe, QString schreibweise, QString zahl, QString name,
    QString bedeutung, QString symbolikRot, QString symbolikBlau)
    : m_values(CourseCatalogue::puzzleAspects().size())
    , m_solved(CourseCatalogue::puzzleAspects().size(), false)
{
    const auto set = [this](PuzzleAspects aspect, QString text) {
        m_values[CourseCatalogue::aspectIndex(aspect)] = std::move(text);
    };
    set(PuzzleAspects::lat_buchstabe, std::move(latBuchstabe));
    set(PuzzleAspects::schreibweise, std::move(schreibweise));
    set(PuzzleAspects::zahl, std::move(zahl));
    set(PuzzleAspects::name, std::move(name));
    set(PuzzleAspects::bedeutung, std::move(bedeutung));
    set(PuzzleAspects::symbolik_rot, std::move(symbolikRot));
    set(PuzzleAspects::symbolik_blau, std::move(symbolikBlau));
}

QString PuzzleCardModel::value(PuzzleAspects aspect) const
{
    const int index = CourseCatalogue::aspectIndex(aspect);
    return index < 0 ? QString() : m_values.at(index);
}

bool PuzzleCardModel::isSolved(PuzzleAspects aspect) const
{
    const int index = CourseCatalogue::aspectIndex(aspect);
    return index >= 0 && m_solved.at(index);
}

void PuzzleCardModel::setSolved(PuzzleAspects aspect)
{
    const int index = CourseCatalogue::aspectIndex(aspect);
    if (index >= 0)
        m_solved[index] = true;
}
