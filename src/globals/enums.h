#pragma once

#include <QObject>

// The shared enumerations. QML knows them through the properties and
// parameters that carry them; it never names them itself.
namespace Kavrelin {
Q_NAMESPACE

enum class MainSelection { none, training, exam };
Q_ENUM_NS(MainSelection)

enum class TrainingSelection { none, octaves, slipbox };
Q_ENUM_NS(TrainingSelection)

enum class SearchedAspect { bedeutung, wert };
Q_ENUM_NS(SearchedAspect)

enum class PuzzleAspects { lat_buchstabe, zahl, schreibweise, bedeutung, name, symbolik_rot, symbolik_blau };
Q_ENUM_NS(PuzzleAspects)

} // namespace Kavrelin
