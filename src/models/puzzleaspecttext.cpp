#include "puzzleaspecttext.h"

using Kavrelin::PuzzleAspects;

QString puzzleAspectText(PuzzleAspects aspect)
{
    switch (aspect) {
    case PuzzleAspects::lat_buchstabe:
        return QStringLiteral("Lat. Buchstabe");
    case PuzzleAspects::zahl:
        return QStringLiteral("Zahl");
    case PuzzleAspects::schreibweise:
        return QStringLiteral("Schreibweise");
    case PuzzleAspects::bedeutung:
        return QStringLiteral("Bedeutung");
    case PuzzleAspects::name:
        return QStringLiteral("Name");
    case PuzzleAspects::symbolik_rot:
        return QStringLiteral("Symbolik rot");
    case PuzzleAspects::symbolik_blau:
        return QStringLiteral("Symbolik blau");
    }
    return {};
}
