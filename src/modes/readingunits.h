#pragma once

#include "modeunits.h"

#include <QString>
#include <QStringList>

#include <functional>

// "Lesen": first reading, from the recorded syllables only. Heard: the
// learner hears a syllable and picks its spelling among spellings one
// look-alike or sound-alike letter away. Read: the learner reads a spelling
// and picks which recording says it. No wrong choice is one the ear could
// take for the right one, so exactly one choice is right.
namespace ReadingUnits {

// The two sides of a question. They are their own captions: the mistakes
// list shows "Aufnahme → Schreibung".
inline const QString recordingKey = QStringLiteral("Aufnahme");
inline const QString spellingKey = QStringLiteral("Schreibung");

// Questions in one run: half heard, half read.
constexpr int kRunLength = 10;
// Choices of a question: the right one and at most this many wrong ones.
constexpr int kWrongChoices = 3;
constexpr int kWrongRecordings = 2;

// The spelling as Hebrew writes it: כ מ נ פ צ end a word in their final
// form, and a final form stands only at the end.
QString written(const QString &spelling);
// Whether the two spellings may be spoken alike, letter by letter: ט/ת,
// כ/ק, ח/כ, ב/ו, ס/ש, א/ע everywhere; at the end the silent א ה ע ו too.
bool mayBeHeardAlike(const QString &a, const QString &b);
// Spellings one look-alike or sound-alike letter away from `syllable`,
// correctly written, none spoken like it and none the spelling of another
// recording, closest first.
QStringList misspellings(const QString &syllable, const QStringList &recorded);
// The other recordings to offer beside `syllable`'s, most alike first.
QStringList otherRecordings(const QString &syllable, const QStringList &recorded);

// One question each way.
ModeUnits::PlannedUnit heard(const QString &syllable, const QStringList &recorded, const ModeUnits::Shuffle &shuffle,
    const std::function<int(int)> &pick, const QString &progress = {});
ModeUnits::PlannedUnit read(const QString &syllable, const QStringList &recorded, const ModeUnits::Shuffle &shuffle,
    const std::function<int(int)> &pick, const QString &progress = {});

// A run over `recorded` (the shipped syllables): heard and read by turns,
// each syllable asked once, so no question shows the answer of another.
// Empty when fewer than two syllables are there.
QList<ModeUnits::PlannedUnit> run(const QStringList &recorded, const ModeUnits::Shuffle &shuffle,
    const std::function<int(int)> &pick, int length = kRunLength);

// For the quiz page.
bool isHeard(const ModeUnits::UnitInfo &info);
bool answersAreRecordings(const ModeUnits::UnitInfo &info);
QString prompt(const ModeUnits::UnitInfo &info);
// What a heard question shows and says in place of its task.
QString heardTask();
// A recording's chip, by its place (0-based): "Aufnahme 1".
QString recordingLabel(int index);
// Why a run has nothing to ask.
QString nothingToRead();

} // namespace ReadingUnits
