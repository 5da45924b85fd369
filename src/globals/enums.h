#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The shared enumerations.
namespace Kavrelin {
Q_NAMESPACE
QML_NAMED_ELEMENT(Kavrelin)

enum class MainSelection { none, training, exam };
Q_ENUM_NS(MainSelection)

enum class TrainingSelection { none, octaves, slipbox };
Q_ENUM_NS(TrainingSelection)

enum class SearchedAspect { bedeutung, wert };
Q_ENUM_NS(SearchedAspect)

enum class PuzzleAspects { lat_buchstabe, zahl, schreibweise, bedeutung, name, symbolik_rot, symbolik_blau };
Q_ENUM_NS(PuzzleAspects)

// The column key that a puzzle aspect stands for ("lat_buchstabe", …).
inline QString columnKey(PuzzleAspects aspect)
{
    return QString::fromLatin1(QMetaEnum::fromType<PuzzleAspects>().valueToKey(int(aspect)));
}
} // namespace Kavrelin
