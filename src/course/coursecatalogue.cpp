#include "coursecatalogue.h"

#include "alephbetletters.h"
#include "lautletters.h"
#include "palette.h"

#include <algorithm>

using Kavrelin::PuzzleAspects;

namespace CourseCatalogue {

namespace {

constexpr QRgb kQuizWhite = palette::chalk;
constexpr QRgb kQuizRed = palette::symbolRed;
constexpr QRgb kQuizBlue = palette::symbolBlue;
constexpr QRgb kLevel1 = palette::level1;
constexpr QRgb kLevel2 = palette::level2;
constexpr QRgb kLevel3 = palette::level3;
constexpr QRgb kLevel4 = palette::level4;

} // namespace

const QList<Aspect> &aspects()
{
    using enum AspectKey;
    static const QList<Aspect> table = {
        {LatBuchstabe, PuzzleAspects::lat_buchstabe, QStringLiteral("lat_buchstabe"), QStringLiteral("latbuchstabe"),
            QStringLiteral("Lat. Buchstabe"), QStringLiteral("Lat."), true,
            QStringLiteral("Welcher lateinische Buchstabe?"), QStringLiteral("Welcher Buchstabe gehört zu diesem lateinischen Buchstaben?")},
        {Zahl, PuzzleAspects::zahl, QStringLiteral("zahl"), QStringLiteral("zahl"), QStringLiteral("Zahl"),
            QStringLiteral("Zahl"), true,
            QStringLiteral("Welcher Zahlenwert?"), QStringLiteral("Welcher Buchstabe hat diesen Zahlenwert?"), true},
        {Schreibweise, PuzzleAspects::schreibweise, QStringLiteral("schreibweise"), QStringLiteral("schreibweise"),
            QStringLiteral("Schreibweise"), QStringLiteral("Schrift"), true,
            QStringLiteral("Welche Schreibweise?"), QStringLiteral("Welcher Buchstabe wird so geschrieben?"), true},
        {Bedeutung, PuzzleAspects::bedeutung, QStringLiteral("bedeutung"), QStringLiteral("bedeutung"),
            QStringLiteral("Bedeutung"), QStringLiteral("Bedeut."), false,
            QStringLiteral("Welche Bedeutung?"), QStringLiteral("Welcher Buchstabe hat diese Bedeutung?")},
        {Name, PuzzleAspects::name, QStringLiteral("name"), QStringLiteral("name"), QStringLiteral("Name"),
            QStringLiteral("Name"), false,
            QStringLiteral("Welcher Name?"), QStringLiteral("Welcher Buchstabe trägt diesen Namen?"), false, false, true},
        {SymbolikRot, PuzzleAspects::symbolik_rot, QStringLiteral("symbolik_rot"), QStringLiteral("symbolikrot"),
            QStringLiteral("Symbolik rot"), QStringLiteral("Rot"), true,
            QStringLiteral("Welche Symbolik (rot)?"), QStringLiteral("Welcher Buchstabe hat diese Symbolik (rot)?")},
        {SymbolikBlau, PuzzleAspects::symbolik_blau, QStringLiteral("symbolik_blau"), QStringLiteral("symbolikblau"),
            QStringLiteral("Symbolik blau"), QStringLiteral("Blau"), true,
            QStringLiteral("Welche Symbolik (blau)?"), QStringLiteral("Welcher Buchstabe hat diese Symbolik (blau)?")},
        // Each final form has a recording of its own.
        {Laut, std::nullopt, QStringLiteral("laut"), QString(), QStringLiteral("Laut"), QStringLiteral("Laut"), true,
            QStringLiteral("Wie klingt dieser Buchstabe?"), QStringLiteral("Welchen Buchstaben hörst Du?"), true, true,
            true},
    };
    return table;
}

const Aspect &aspect(AspectKey key)
{
    for (const Aspect &entry : aspects())
        if (entry.id == key)
            return entry;
    return aspects().constFirst();
}

const QList<Aspect> &puzzleAspects()
{
    static const QList<Aspect> table = [] {
        QList<Aspect> list;
        for (const Aspect &entry : aspects())
            if (entry.puzzle)
                list << entry;
        return list;
    }();
    return table;
}

int aspectIndex(PuzzleAspects aspect)
{
    const QList<Aspect> &all = puzzleAspects();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all.at(i).puzzle == aspect)
            return int(i);
    return -1;
}

const Aspect &aspect(PuzzleAspects aspect)
{
    const int index = aspectIndex(aspect);
    return puzzleAspects().at(index < 0 ? 0 : index);
}

const Aspect *aspectOfKey(const QString &key)
{
    for (const Aspect &entry : aspects())
        if (entry.key == key)
            return &entry;
    return nullptr;
}

const Aspect &searchedAspect(Kavrelin::SearchedAspect searched)
{
    return aspect(searched == Kavrelin::SearchedAspect::wert ? AspectKey::Zahl : AspectKey::Bedeutung);
}

QString searchedAspectLabel(Kavrelin::SearchedAspect searched)
{
    // The number is called its value on the training page.
    return searched == Kavrelin::SearchedAspect::wert ? QStringLiteral("Wert") : searchedAspect(searched).caption;
}

QStringList aspectKeys()
{
    QStringList keys;
    for (const Aspect &entry : aspects())
        keys << entry.key;
    return keys;
}

QStringList firstAspectKeys()
{
    QStringList keys;
    for (const Aspect &entry : aspects())
        if (entry.introducedFirst)
            keys << entry.key;
    return keys;
}

QStringList columnKeys()
{
    QStringList keys{letterKey};
    for (const Aspect &entry : aspects())
        if (!entry.column.isEmpty())
            keys << entry.key;
    return keys;
}

QString columnOfKey(const QString &key)
{
    if (key == letterKey)
        return letterColumn;
    const Aspect *entry = aspectOfKey(key);
    return entry ? entry->column : QString();
}

const QList<Letter> &letters()
{
    static const QList<Letter> table = [] {
        QList<Letter> list;
        for (const AlephbetLetter &row : alephbetLetters)
            list.append({QChar(row.hebrew), QString::fromUtf16(row.germanName), row.value, QChar(row.base)});
        return list;
    }();
    return table;
}

QString alphabet()
{
    QString text;
    for (const Letter &entry : letters())
        text += entry.hebrew;
    return text;
}

QString finalForms()
{
    QString text;
    for (const Letter &entry : letters())
        if (entry.isFinalForm())
            text += entry.hebrew;
    return text;
}

const Letter *letter(QChar hebrew)
{
    for (const Letter &entry : letters())
        if (entry.hebrew == hebrew)
            return &entry;
    return nullptr;
}

const QList<Level> &levels()
{
    static const QList<Level> table = [] {
        const auto quiz = [](const char *route, const char *title, QStringList questionKeys, const QString &answerKey,
                              QRgb color) {
            return Quiz{QString::fromLatin1(route), QString::fromUtf8(title), std::move(questionKeys), answerKey, color};
        };
        const QString hebr = letterKey;
        const QString lat = aspect(PuzzleAspects::lat_buchstabe).key;
        const QString zahl = aspect(PuzzleAspects::zahl).key;
        const QString schreibweise = aspect(PuzzleAspects::schreibweise).key;
        const QString bedeutung = aspect(PuzzleAspects::bedeutung).key;
        const QString name = aspect(PuzzleAspects::name).key;
        const QString rot = aspect(PuzzleAspects::symbolik_rot).key;
        const QString blau = aspect(PuzzleAspects::symbolik_blau).key;
        return QList<Level>{
            {1, QStringLiteral("Level 1"), kLevel1, QStringLiteral("/level01_overview"),
                QStringLiteral("Hebr. Buchstaben – lat. Buchstaben – Zahl"),
                {
                    quiz("/level01_01", "Hebr. Buchstabe - Lat. Buchstabe", {hebr}, lat, kQuizWhite),
                    quiz("/level01_02", "Hebr. Buchstabe - Zahl", {hebr, lat}, zahl, kQuizWhite),
                    quiz("/level01_03", "Lat. Buchstabe - Hebr. Buchstabe", {lat}, hebr, kQuizWhite),
                    quiz("/level01_04", "Zahl - Hebr. Buchstabe", {zahl}, hebr, kQuizWhite),
                }},
            {2, QStringLiteral("Level 2"), kLevel2, QStringLiteral("/level02_overview"),
                QStringLiteral("Hebr. Buchstaben – Schreibweise – Name – Bedeutung"),
                {
                    quiz("/level02_01", "Hebr. Buchstabe - Schreibweise", {hebr}, schreibweise, kQuizWhite),
                    quiz("/level02_02", "Hebr. Buchstabe - Bedeutung", {hebr, schreibweise, lat, zahl}, bedeutung,
                        kQuizWhite),
                    quiz("/level02_03", "Hebr. Buchstabe - Name", {hebr, lat, zahl, bedeutung}, name, kQuizWhite),
                    quiz("/level02_04", "Schreibweise - Hebr. Buchstabe", {schreibweise}, hebr, kQuizWhite),
                    quiz("/level02_05", "Bedeutung - Hebr. Buchstabe", {bedeutung}, hebr, kQuizWhite),
                    quiz("/level02_06", "Name - Hebr. Buchstabe", {name}, hebr, kQuizWhite),
                }},
            {3, QStringLiteral("Level 3"), kLevel3, QStringLiteral("/level03_overview"),
                QStringLiteral("Hebr. Buchstaben – Symbolik in rot und blau"),
                {
                    quiz("/level03_01", "Hebr. Buchstabe - Symbolik Rot", {hebr}, rot, kQuizRed),
                    quiz("/level03_02", "Hebr. Buchstabe - Symbolik Blau", {hebr}, blau, kQuizBlue),
                    quiz("/level03_03", "Symbolik Rot - Hebr. Buchstabe", {rot}, hebr, kQuizRed),
                    quiz("/level03_04", "Symbolik Blau - Hebr. Buchstabe", {blau}, hebr, kQuizBlue),
                }},
            {4, QStringLiteral("Level 4"), kLevel4, QStringLiteral("/level04"),
                QStringLiteral("Hebr. Buchstaben - Puzzlespiel"), {}},
        };
    }();
    return table;
}

const Quiz *quiz(const QString &route)
{
    for (const Level &level : levels())
        for (const Quiz &entry : level.quizzes)
            if (entry.route == route)
                return &entry;
    return nullptr;
}

QStringList askedAspectKeys(const QString &letter)
{
    const Letter *entry = letter.size() == 1 ? CourseCatalogue::letter(letter.at(0)) : nullptr;
    QStringList keys;
    for (const Aspect &aspect : aspects())
        if (!entry || !entry->isFinalForm() || aspect.askedForFinalForms)
            keys << aspect.key;
    return keys;
}

bool letterAskableFrom(const QString &letter, const QString &aspectKey)
{
    const Letter *entry = letter.size() == 1 ? CourseCatalogue::letter(letter.at(0)) : nullptr;
    const Aspect *found = aspectOfKey(aspectKey);
    return !entry || !entry->isFinalForm() || !found || found->finalFormHasOwnValue;
}

QStringList routesWithHints()
{
    QStringList routes;
    for (const Level &level : levels())
        for (const Quiz &entry : level.quizzes)
            if (entry.questionKeys.size() > 1)
                routes << entry.route;
    return routes;
}

bool isHebrew(const QString &text)
{
    return !text.isEmpty() && text.at(0).unicode() >= 0x05D0;
}

QString feedbackPicture(int right)
{
    const QString folder = QStringLiteral("assets/pics/feedback/oktavenquiz/");
    // The pictures are named after the bands they stand for.
    if (right == perfectScore)
        return folder + QStringLiteral("Feedback%1.png").arg(perfectScore);
    if (right >= nearlyPerfectScore && right < perfectScore)
        return folder + QStringLiteral("Feedback%1-%2.png").arg(nearlyPerfectScore).arg(perfectScore - 1);
    if (right >= fairScore && right < nearlyPerfectScore)
        return folder + QStringLiteral("Feedback%1-%2.png").arg(fairScore).arg(nearlyPerfectScore - 1);
    return folder + QStringLiteral("Feedback0-%1.png").arg(fairScore);
}

Feedback feedback(int right, int questions)
{
    if (questions == perfectScore) {
        const QString picture = feedbackPicture(right);
        if (right == perfectScore)
            return {FeedbackBand::Perfect, picture,
                    QStringLiteral("Perfekt! Alle %1 Antworten richtig. Du beherrschst diese Zuordnung!").arg(perfectScore)};
        if (right >= nearlyPerfectScore && right < perfectScore)
            return {FeedbackBand::NearlyPerfect, picture,
                    QStringLiteral("Sehr gut! Nur ein bis drei Fehler – fast alles sitzt schon.")};
        if (right >= fairScore && right < nearlyPerfectScore)
            return {FeedbackBand::Fair, picture,
                    QStringLiteral("Gut gemacht! Die meisten Antworten stimmen. Übe die falschen noch einmal.")};
        return {FeedbackBand::KeepPractising, picture,
                QStringLiteral("Weiter üben! Übung macht den Meister: Wiederhole die Oktaven in Ruhe.")};
    }
    const qint64 wrong = qint64(questions) - std::clamp(right, 0, std::max(questions, 0));
    if (questions > 0 && wrong == 0)
        return {FeedbackBand::Perfect, {},
                questions == 1 ? QStringLiteral("Perfekt! Die Antwort ist richtig.")
                               : QStringLiteral("Perfekt! Alle %1 Antworten richtig.").arg(questions)};
    if (questions > 0 && wrong * 16 <= questions)
        return {FeedbackBand::NearlyPerfect, {},
                (wrong == 1 ? QStringLiteral("Sehr gut! Nur ein Fehler") : QStringLiteral("Sehr gut! Nur %1 Fehler").arg(wrong))
                    + QStringLiteral(" – fast alles sitzt schon.")};
    if (questions > 0 && wrong * 6 <= questions)
        return {FeedbackBand::Fair, {},
                QStringLiteral("Gut gemacht! Die meisten Antworten stimmen. Übe die falschen noch einmal.")};
    return {FeedbackBand::KeepPractising, {}, QStringLiteral("Weiter üben! Übung macht den Meister.")};
}

} // namespace CourseCatalogue

// --- look-alikes and what a question asks -----------------------------------
namespace CourseCatalogue {

namespace {

// The letters that share a group with this one, itself left out, in course order.
QString groupMatesOf(const QStringList &groups, QChar letter)
{
    QString found;
    for (const QString &group : groups)
        if (group.contains(letter))
            found += group;
    QString ordered;
    for (const Letter &entry : letters())
        if (entry.hebrew != letter && found.contains(entry.hebrew))
            ordered += entry.hebrew;
    return ordered;
}

} // namespace

const QStringList &lookAlikeGroups()
{
    static const QStringList groups = [] {
        QStringList list{
            QStringLiteral("בכ"),
            QStringLiteral("דרך"),
            QStringLiteral("החת"),
            QStringLiteral("וזן"),
            QStringLiteral("טמ"),
            QStringLiteral("סם"),
            QStringLiteral("עצ"),
            QStringLiteral("גנ"),
            QStringLiteral("וין"),
            QStringLiteral("הק"),
            QStringLiteral("ךן"),
            QStringLiteral("כנ"),
            QStringLiteral("טש"),
        };
        for (const Letter &entry : letters())
            if (entry.isFinalForm())
                list << QString(entry.base) + entry.hebrew;
        return list;
    }();
    return groups;
}

QString lookAlikesOf(QChar letter)
{
    return groupMatesOf(lookAlikeGroups(), letter);
}

QString testedAspect(const QString &askedKey, const QString &answerKey)
{
    return askedKey == letterKey ? answerKey : askedKey;
}

QString keyCaption(const QString &key)
{
    if (key == letterKey)
        return QStringLiteral("Hebr. Buchstabe");
    if (key == baseLetterKey)
        return QStringLiteral("Grundbuchstabe");
    if (const Aspect *known = aspectOfKey(key))
        return known->caption;
    return key;
}

QString promptFor(const QString &askedKey, const QString &answerKey)
{
    if (answerKey == baseLetterKey)
        return QStringLiteral("Zu welchem Buchstaben gehört diese Endform?");
    if (askedKey == letterKey && answerKey == letterKey)
        return {};
    const bool forward = askedKey == letterKey;
    const Aspect *known = aspectOfKey(forward ? answerKey : askedKey);
    if (!known || (!forward && answerKey != letterKey))
        return {};
    return forward ? known->promptForAspect : known->promptForLetter;
}

// --- how the letters sound ---------------------------------------------------

const QStringList &soundAlikeGroups()
{
    static const QStringList groups{
        QStringLiteral("טת"),
        QStringLiteral("כק"),
        QStringLiteral("סש"),
        QStringLiteral("אע"),
        QStringLiteral("חכך"),
        QStringLiteral("בו"),
    };
    return groups;
}

QString soundAlikesOf(QChar letter)
{
    return groupMatesOf(soundAlikeGroups(), letter);
}

namespace {
const LautLetter *lautOf(QChar letter)
{
    for (const LautLetter &entry : lautLetters)
        if (entry.hebrew == letter.unicode())
            return &entry;
    return nullptr;
}

// "k / ch" → {k, ch}; "s (Gras)" → {s}.
QStringList soundsOf(const QString &chip)
{
    QStringList sounds;
    for (const QString &part : chip.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        sounds << part.section(QLatin1Char('('), 0, 0).trimmed();
    sounds.removeAll(QString());
    return sounds;
}
} // namespace

QString spokenSound(QChar letter)
{
    const LautLetter *entry = lautOf(letter);
    return entry ? QString::fromUtf16(entry->spoken) : QString();
}

QString soundChip(QChar letter)
{
    const LautLetter *entry = lautOf(letter);
    return entry ? QString::fromUtf16(entry->chip) : QString();
}

bool soundsOverlap(const QString &chip, const QString &other)
{
    const QStringList mine = soundsOf(chip);
    for (const QString &sound : soundsOf(other))
        if (mine.contains(sound))
            return true;
    return false;
}

QString heardTaskText()
{
    return QStringLiteral("Hör genau hin!");
}

} // namespace CourseCatalogue
