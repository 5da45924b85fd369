#pragma once

#include <QChar>
#include <QString>

// The recordings speak Modern Hebrew. Where the name a learner hears differs
// from the course's German name, this is what the learner hears (in German
// spelling): "Vav" for Waw. Empty where both agree. Header only, so the
// manual's generator states the same names.
namespace RecordedNames {

inline QString heardName(QChar letter)
{
    // Only names that sound different to a German reader; Aleph and Alef or
    // Beth and Bet are the same word.
    switch (letter.unicode()) {
    case 0x05D5: return QStringLiteral("Vav");        // ו Waw
    case 0x05D9: return QStringLiteral("Jud");        // י Jod
    case 0x05E6: return QStringLiteral("Zadi");       // צ Zade
    case 0x05E7: return QStringLiteral("Kuf");        // ק Koph
    case 0x05EA: return QStringLiteral("Tav");        // ת Taw
    case 0x05DA: return QStringLiteral("Chaf sofit"); // ך End-Kaf
    case 0x05DD: return QStringLiteral("Mem sofit");  // ם End-Mem
    case 0x05DF: return QStringLiteral("Nun sofit");  // ן End-Nun
    case 0x05E3: return QStringLiteral("Fe sofit");   // ף End-Peh
    case 0x05E5: return QStringLiteral("Zadi sofit"); // ץ End-Zade
    default: return QString();
    }
}

// The line beside a speaker; empty where the names agree.
inline QString note(QChar letter)
{
    const QString heard = heardName(letter);
    return heard.isEmpty() ? QString()
                           : QStringLiteral("Die Aufnahme spricht den neuhebräischen Namen „%1“.").arg(heard);
}

} // namespace RecordedNames
