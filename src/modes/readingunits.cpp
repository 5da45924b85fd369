/*
 * Builds the questions of a reading run from the recorded syllables: hear a recording and choose
 * its spelling, or read a spelling and choose its recording. Groups of letters similar in shape or
 * sound supply tempting wrong choices, while the groups spoken alike rule out a choice that would
 * be right as well. A run shuffles and cuts the syllables, gives them to the two kinds in turn,
 * and each unit gets its right choice added and its chips shuffled.
 */
#include "readingunits.h"

#include "coursecatalogue.h"
#include "examunitmodel.h"

#include <algorithm>

namespace ReadingUnits {

namespace {

// Letters a beginner takes for one another by their shape.
const QStringList &lookAlike()
{
    // Final forms stand here by their own shape: ך goes with ד and ר, its base כ with ב and פ.
    static const QStringList groups{QStringLiteral("בכפ"), QStringLiteral("גנ"), QStringLiteral("דרך"),
        QStringLiteral("החת"), QStringLiteral("הק"), QStringLiteral("וזןי"), QStringLiteral("םס"),
        QStringLiteral("עצ"), QStringLiteral("ךף")};
    return groups;
}

// Letters whose sounds lie close, yet apart enough to be told by ear:
// voiced and voiceless, m and n, l n r, h and ch; א and ה at the start.
const QStringList &soundNear()
{
    // Nearness is not passed on from group to group: ל is near ר and near נ, but those two share
    // no group. A group may hold letters that are spoken alike, such as ט and ת; misspellings
    // drops those pairs.
    static const QStringList groups{QStringLiteral("בפ"), QStringLiteral("גק"), QStringLiteral("דטת"),
        QStringLiteral("זסצ"), QStringLiteral("מנ"), QStringLiteral("לר"), QStringLiteral("לנ"), QStringLiteral("הח"),
        QStringLiteral("אה")};
    return groups;
}

// Letters Modern Hebrew speaks alike: offered together, both would be right.
const QStringList &spokenAlike()
{
    // Only base letters are listed, so both letters must be reduced with baseOf before they are
    // looked up.
    static const QStringList groups{QStringLiteral("אע"), QStringLiteral("טת"), QStringLiteral("כק"),
        QStringLiteral("חכ"), QStringLiteral("בו"), QStringLiteral("סש")};
    return groups;
}

// At a word's end these carry at most a vowel, which the spelling leaves open.
const QString silentAtEnd = QStringLiteral("אהעו");

QChar baseOf(QChar c)
{
    const CourseCatalogue::Letter *letter = CourseCatalogue::letter(c);
    return letter ? letter->base : c;
}

bool inOneGroup(const QStringList &groups, QChar a, QChar b)
{
    return std::any_of(groups.begin(), groups.end(),
        [&](const QString &group) { return group.contains(a) && group.contains(b); });
}

// Letters in a group with `c`, `c` itself left out: by its shape as written,
// or by its sound, which a final form shares with its base letter.
QString partners(const QStringList &groups, QChar c, bool byShape)
{
    // For ם the shape gives ס, while the sound, looked up through its base מ, gives נ. Comparing
    // bases also keeps a letter from being swapped for its own final form.
    QString found;
    for (const QString &group : groups)
        if (group.contains(c) || (!byShape && group.contains(baseOf(c))))
            for (const QChar other : group)
                if (baseOf(other) != baseOf(c) && !found.contains(other))
                    found += other;
    return found;
}

bool heardAlike(QChar a, QChar b, bool atEnd)
{
    a = baseOf(a);
    b = baseOf(b);
    // א and ה are told apart at the start or in the middle, but count as alike at the end, where
    // both may be silent.
    return a == b || inOneGroup(spokenAlike(), a, b) || (atEnd && silentAtEnd.contains(a) && silentAtEnd.contains(b));
}

int likeness(const QString &a, const QString &b)
{
    // The same letter in the same place gives 3, a similar one 2, and each letter of `a` found
    // anywhere in `b` adds 1: "מר" against "נר" scores 2 + 3 + 1 = 6.
    int score = 0;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        const QChar x = baseOf(a.at(i));
        const QChar y = baseOf(b.at(i));
        if (x == y)
            score += 3;
        else if (inOneGroup(lookAlike(), x, y) || inOneGroup(soundNear(), x, y))
            score += 2;
    }
    for (const QChar c : a)
        if (b.contains(c) || b.contains(baseOf(c)))
            ++score;
    return score;
}

// Up to `count` of `candidates`, chosen at random but for its order.
QStringList some(QStringList candidates, int count, const std::function<int(int)> &pick)
{
    // Taking each pick out of the list prevents doubles. `pick` gets the number still left and
    // must return an index below it; too few candidates give a shorter list.
    QStringList chosen;
    while (chosen.size() < count && !candidates.isEmpty())
        chosen << candidates.takeAt(pick(int(candidates.size())));
    return chosen;
}

ModeUnits::PlannedUnit unitOf(const QString &task, const QString &right, QStringList choices,
    const ModeUnits::Shuffle &shuffle, const ModeUnits::UnitInfo &info, const QString &progress)
{
    // The choices must not hold the right one yet, or it would be offered twice; both callers pass
    // lists that leave the syllable out.
    choices << right;
    shuffle(choices);
    auto unit = std::make_shared<ExamUnitModel>(ExamUnitModel::octaves(task, ExamUnitModel::answersFrom(choices),
        ExamUnitModel::answersFrom({right}), progress, QString()));
    return {unit, info};
}

} // namespace

QString written(const QString &spelling)
{
    QString out;
    // Every letter goes back to its base first, so a final form that is no longer last is undone;
    // then only the last letter gets its final form, if it has one.
    for (const QChar c : spelling)
        out += baseOf(c);
    if (out.isEmpty())
        return out;
    for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters())
        if (letter.isFinalForm() && letter.base == out.back())
            out.back() = letter.hebrew;
    return out;
}

bool mayBeHeardAlike(const QString &a, const QString &b)
{
    // Letters are compared place by place, so spellings of different length never count as alike.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!heardAlike(a.at(i), b.at(i), i == a.size() - 1))
            return false;
    return true;
}

QStringList misspellings(const QString &syllable, const QStringList &recorded)
{
    QStringList found;
    // Shapes come before sounds, and a spelling reached both ways is kept once, at its earlier
    // place.
    for (const bool byShape : {true, false}) {
        for (qsizetype at = 0; at < syllable.size(); ++at) {
            for (const QChar other : partners(byShape ? lookAlike() : soundNear(), syllable.at(at), byShape)) {
                QString spelling = syllable;
                spelling[at] = other;
                spelling = written(spelling);
                // ך for ד at the start would be written כ, which looks like neither.
                if (byShape && at + 1 < syllable.size() && spelling.at(at) != other)
                    continue;
                const bool taken = found.contains(spelling) || recorded.contains(spelling);
                // This keeps a single choice right: ט for ת comes from a group of near sounds, yet
                // would spell the same recording just as well.
                if (!taken && spelling != syllable && !mayBeHeardAlike(spelling, syllable))
                    found << spelling;
            }
        }
    }
    return found;
}

QStringList otherRecordings(const QString &syllable, const QStringList &recorded)
{
    QStringList others;
    for (const QString &other : recorded)
        if (other != syllable && !mayBeHeardAlike(other, syllable) && !others.contains(other))
            others << other;
    // Most alike first; the stable sort leaves equal scores in recorded order, so the same input
    // gives the same list.
    std::stable_sort(others.begin(), others.end(),
        [&](const QString &a, const QString &b) { return likeness(a, syllable) > likeness(b, syllable); });
    return others;
}

ModeUnits::PlannedUnit heard(const QString &syllable, const QStringList &recorded, const ModeUnits::Shuffle &shuffle,
    const std::function<int(int)> &pick, const QString &progress)
{
    // The task is a fixed text, as showing the syllable would give the answer away; the syllable
    // itself travels in the UnitInfo.
    return unitOf(heardTask(), syllable, some(misspellings(syllable, recorded), kWrongChoices, pick), shuffle,
        {syllable, recordingKey, spellingKey}, progress);
}

ModeUnits::PlannedUnit read(const QString &syllable, const QStringList &recorded, const ModeUnits::Shuffle &shuffle,
    const std::function<int(int)> &pick, const QString &progress)
{
    // The most alike few, so the ear has to tell them apart.
    const QStringList closest = otherRecordings(syllable, recorded).mid(0, kWrongRecordings + 2);
    // Drawing from two more than are needed lets the wrong recordings vary between runs. Task and
    // right choice are the same text, because recordings are named by their syllable.
    return unitOf(syllable, syllable, some(closest, kWrongRecordings, pick), shuffle,
        {syllable, spellingKey, recordingKey}, progress);
}

QList<ModeUnits::PlannedUnit> run(const QStringList &recorded, const ModeUnits::Shuffle &shuffle,
    const std::function<int(int)> &pick, int length)
{
    // With fewer than two recordings a read unit would have no wrong one to offer.
    if (recorded.size() < 2)
        return {};
    QStringList asked = recorded;
    shuffle(asked);
    asked = asked.mid(0, length);
    QList<ModeUnits::PlannedUnit> units;
    // Five syllables give three heard and two read units. Wrong choices are drawn from all of
    // `recorded`, not just from those asked in this run.
    for (qsizetype i = 0; i < asked.size(); ++i)
        units << (i % 2 == 0 ? heard(asked.at(i), recorded, shuffle, pick) : read(asked.at(i), recorded, shuffle, pick));
    return units;
}

bool isHeard(const ModeUnits::UnitInfo &info)
{
    return info.askedAspect == recordingKey && info.answerAspect == spellingKey;
}

bool answersAreRecordings(const ModeUnits::UnitInfo &info)
{
    return info.askedAspect == spellingKey && info.answerAspect == recordingKey;
}

QString prompt(const ModeUnits::UnitInfo &info)
{
    if (isHeard(info))
        return QStringLiteral("Hör Dir die Silbe an: Wie wird sie geschrieben?");
    if (answersAreRecordings(info))
        return QStringLiteral("Lies die Silbe: Welche Aufnahme spricht sie? Hör Dir jede an, dann wähle.");
    // A unit of neither kind has no prompt of its own.
    return {};
}

QString heardTask()
{
    return QStringLiteral("Aufnahme");
}

QString recordingLabel(int index)
{
    return QStringLiteral("Aufnahme %1").arg(index + 1);
}

QString nothingToRead()
{
    return QStringLiteral("Lesen ist nicht verfügbar: Keine Aufnahme vorhanden.");
}

} // namespace ReadingUnits
