#include "coursecatalogue.h"

#include "alephbetletters.h"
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
    static const QList<Aspect> table = {
        {PuzzleAspects::lat_buchstabe, QStringLiteral("lat_buchstabe"), QStringLiteral("latbuchstabe"),
            QStringLiteral("Lat. Buchstabe"), QStringLiteral("Lat."), true,
            QStringLiteral("Welcher lateinische Buchstabe?"), QStringLiteral("Welcher Buchstabe gehört zu diesem lateinischen Buchstaben?")},
        {PuzzleAspects::zahl, QStringLiteral("zahl"), QStringLiteral("zahl"), QStringLiteral("Zahl"),
            QStringLiteral("Zahl"), true,
            QStringLiteral("Welcher Zahlenwert?"), QStringLiteral("Welcher Buchstabe hat diesen Zahlenwert?"), true},
        {PuzzleAspects::schreibweise, QStringLiteral("schreibweise"), QStringLiteral("schreibweise"),
            QStringLiteral("Schreibweise"), QStringLiteral("Schrift"), true,
            QStringLiteral("Welche Schreibweise?"), QStringLiteral("Welcher Buchstabe wird so geschrieben?"), true},
        {PuzzleAspects::bedeutung, QStringLiteral("bedeutung"), QStringLiteral("bedeutung"),
            QStringLiteral("Bedeutung"), QStringLiteral("Bedeut."), false,
            QStringLiteral("Welche Bedeutung?"), QStringLiteral("Welcher Buchstabe hat diese Bedeutung?")},
        {PuzzleAspects::name, QStringLiteral("name"), QStringLiteral("name"), QStringLiteral("Name"),
            QStringLiteral("Name"), false,
            QStringLiteral("Welcher Name?"), QStringLiteral("Welcher Buchstabe trägt diesen Namen?")},
        {PuzzleAspects::symbolik_rot, QStringLiteral("symbolik_rot"), QStringLiteral("symbolikrot"),
            QStringLiteral("Symbolik rot"), QStringLiteral("Rot"), true,
            QStringLiteral("Welche Symbolik (rot)?"), QStringLiteral("Welcher Buchstabe hat diese Symbolik (rot)?")},
        {PuzzleAspects::symbolik_blau, QStringLiteral("symbolik_blau"), QStringLiteral("symbolikblau"),
            QStringLiteral("Symbolik blau"), QStringLiteral("Blau"), true,
            QStringLiteral("Welche Symbolik (blau)?"), QStringLiteral("Welcher Buchstabe hat diese Symbolik (blau)?")},
    };
    return table;
}

int aspectIndex(PuzzleAspects aspect)
{
    const QList<Aspect> &all = aspects();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all.at(i).aspect == aspect)
            return int(i);
    return -1;
}

const Aspect &aspect(PuzzleAspects aspect)
{
    const int index = aspectIndex(aspect);
    return aspects().at(index < 0 ? 0 : index);
}

std::optional<PuzzleAspects> aspectOfKey(const QString &key)
{
    for (const Aspect &entry : aspects())
        if (entry.key == key)
            return entry.aspect;
    return std::nullopt;
}

QStringList columnKeys()
{
    QStringList keys{letterKey};
    for (const Aspect &entry : aspects())
        keys << entry.key;
    return keys;
}

QString columnOfKey(const QString &key)
{
    if (key == letterKey)
        return letterColumn;
    for (const Aspect &entry : aspects())
        if (entry.key == key)
            return entry.column;
    return {};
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
    const auto found = aspectOfKey(aspectKey);
    return !entry || !entry->isFinalForm() || !found || aspect(*found).finalFormHasOwnValue;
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
    QString found;
    for (const QString &group : lookAlikeGroups())
        if (group.contains(letter))
            found += group;
    QString ordered;
    for (const Letter &entry : letters())
        if (entry.hebrew != letter && found.contains(entry.hebrew))
            ordered += entry.hebrew;
    return ordered;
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
    if (const auto known = aspectOfKey(key))
        return aspect(*known).caption;
    return key;
}

QString promptFor(const QString &askedKey, const QString &answerKey)
{
    if (answerKey == baseLetterKey)
        return QStringLiteral("Zu welchem Buchstaben gehört diese Endform?");
    if (askedKey == letterKey && answerKey == letterKey)
        return {};
    const bool forward = askedKey == letterKey;
    const auto known = aspectOfKey(forward ? answerKey : askedKey);
    if (!known || (!forward && answerKey != letterKey))
        return {};
    const Aspect &entry = aspect(*known);
    return forward ? entry.promptForAspect : entry.promptForLetter;
}

} // namespace CourseCatalogue
