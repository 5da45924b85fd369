#include "puzzlecardmodel.h"

using Kavrelin::PuzzleAspects;

PuzzleCardModel::PuzzleCardModel(QString latBuchstabe, QString schreibweise, QString zahl, QString name,
    QString bedeutung, QString symbolikRot, QString symbolikBlau)
    : m_latBuchstabe(std::move(latBuchstabe))
    , m_schreibweise(std::move(schreibweise))
    , m_zahl(std::move(zahl))
    , m_name(std::move(name))
    , m_bedeutung(std::move(bedeutung))
    , m_symbolikRot(std::move(symbolikRot))
    , m_symbolikBlau(std::move(symbolikBlau))
{
}

QString PuzzleCardModel::value(PuzzleAspects aspect) const
{
    switch (aspect) {
    case PuzzleAspects::lat_buchstabe:
        return m_latBuchstabe;
    case PuzzleAspects::zahl:
        return m_zahl;
    case PuzzleAspects::schreibweise:
        return m_schreibweise;
    case PuzzleAspects::bedeutung:
        return m_bedeutung;
    case PuzzleAspects::name:
        return m_name;
    case PuzzleAspects::symbolik_rot:
        return m_symbolikRot;
    case PuzzleAspects::symbolik_blau:
        return m_symbolikBlau;
    }
    return {};
}

// Null for a value outside the seven aspects.
template <typename Card> auto *PuzzleCardModel::solvedFlag(Card &card, PuzzleAspects aspect)
{
    switch (aspect) {
    case PuzzleAspects::lat_buchstabe:
        return &card.latBuchstabeSolved;
    case PuzzleAspects::zahl:
        return &card.zahlSolved;
    case PuzzleAspects::schreibweise:
        return &card.schreibweiseSolved;
    case PuzzleAspects::bedeutung:
        return &card.bedeutungSolved;
    case PuzzleAspects::name:
        return &card.nameSolved;
    case PuzzleAspects::symbolik_rot:
        return &card.symbolikRotSolved;
    case PuzzleAspects::symbolik_blau:
        return &card.symbolikBlauSolved;
    }
    return static_cast<decltype(&card.zahlSolved)>(nullptr);
}

bool PuzzleCardModel::isSolved(PuzzleAspects aspect) const
{
    const bool *flag = solvedFlag(*this, aspect);
    return flag && *flag;
}

void PuzzleCardModel::setSolved(PuzzleAspects aspect)
{
    if (bool *flag = solvedFlag(*this, aspect))
        *flag = true;
}
