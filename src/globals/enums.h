#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The shared enumerations. QML never names them, but its compiler needs
// them registered to type the aspect a puzzle slot passes back to C++.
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

} // namespace Kavrelin
