#pragma once

#include "enums.h"

#include <QChar>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The course's vocabulary in one place: its levels and quizzes, the seven
// aspects of a letter, the alphabet, the octaves and what a quiz result is
// worth. Screens, routes, the puzzle and the tools read it from here, so a
// level's colour or the number of octaves is changed in one line.
namespace CourseCatalogue {

// --- octaves and results ---------------------------------------------------
inline constexpr int octaveCount = 3;
// Each octave is asked twice, the questions shuffled anew per pass.
inline constexpr int passCount = 2;
inline constexpr int lettersPerOctave = 8;
// Units of one quiz, each answered right.
inline constexpr int perfectScore = octaveCount * passCount * lettersPerOctave;
// The feedback pictures' bands: up to three mistakes, up to one pass of an
// octave's worth of mistakes, and below that.
inline constexpr int nearlyPerfectScore = perfectScore - 3;
inline constexpr int fairScore = perfectScore - lettersPerOctave;

// What a result's feedback says. A run of `perfectScore` questions gets the
// four pictures by the absolute bands above; their words name 48 and "one to
// three mistakes", so a run of any other length gets the same bands as shares
// of its questions (at most 1/16 wrong, at most 1/6 wrong) and words of its
// own count instead of a picture.
enum class FeedbackBand { Perfect, NearlyPerfect, Fair, KeepPractising };
struct Feedback
{
    FeedbackBand band;
    QString picture; // the asset key; empty when the words stand alone
    QString words;   // German, what the picture says or stands in for it
};
Feedback feedback(int right, int questions);
// The picture of the absolute bands for a count of right answers.
QString feedbackPicture(int right);

// --- the aspects -----------------------------------------------------------
// The one key of an aspect inside C++: the puzzle's seven and the sound,
// which no column holds and the puzzle does not ask.
enum class AspectKey { LatBuchstabe, Zahl, Schreibweise, Bedeutung, Name, SymbolikRot, SymbolikBlau, Laut };

struct Aspect
{
    AspectKey id;
    std::optional<Kavrelin::PuzzleAspects> puzzle; // its place in the puzzle; none for the sound
    QString key;     // the route's, the store's and the drag key's name, e.g. "lat_buchstabe"
    QString column;  // the alephbet column, e.g. "latbuchstabe"; empty for the sound
    QString caption; // German, as the puzzle's slots show it
    QString shortCaption; // the progress grid's column head, e.g. "Lat."
    // A final form has no meaning and no name of its own.
    bool askedForFinalForms;
    QString promptForAspect; // the letter is shown, this aspect asked: "Welcher Zahlenwert?"
    QString promptForLetter; // this aspect is shown, the letter asked
    // A final form has a value of its own here; elsewhere it carries its base
    // letter's, so the value alone cannot name the final form.
    bool finalFormHasOwnValue = false;
    // Asked from this aspect, the question is a recording, not a text.
    bool heard = false;
    // What a new learner meets first: shape with name and sound is what
    // reading needs.
    bool introducedFirst = false;
};

// Whether the letter can be asked from this aspect's value (the aspect shown,
// the letter chosen): not for a final form whose value is its base letter's.
bool letterAskableFrom(const QString &letter, const QString &aspectKey);

// Every aspect the learner practises: the puzzle's seven in its order, then
// the sound.
const QList<Aspect> &aspects();
const Aspect &aspect(AspectKey key);
const Aspect &aspect(Kavrelin::PuzzleAspects aspect);
// The seven the puzzle asks, in its order.
const QList<Aspect> &puzzleAspects();
// Position of the aspect in puzzleAspects(); -1 for a value outside the seven.
int aspectIndex(Kavrelin::PuzzleAspects aspect);
// The aspect of a key ("zahl"); null for the letter's key or anything else.
const Aspect *aspectOfKey(const QString &key);
// The aspect behind a switch of the training page: "Wert" means the number.
const Aspect &searchedAspect(Kavrelin::SearchedAspect searched);
// The switch's label: "Bedeutung", "Wert".
QString searchedAspectLabel(Kavrelin::SearchedAspect searched);

// The keys of the aspects asked for a letter: a final form has no meaning and
// no name of its own. Every aspect for text that is no letter.
QStringList askedAspectKeys(const QString &letter);
// The keys of every aspect, in aspects() order.
QStringList aspectKeys();
// The key of the aspects a new learner starts with.
QStringList firstAspectKeys();

// The letter itself as a column: not an aspect, but a quiz asks for it.
inline const QString letterKey = QStringLiteral("hebr_buchstabe");
inline const QString letterColumn = QStringLiteral("hebrbuchstabe");
// The letter's key followed by the keys of the aspects the database holds.
QStringList columnKeys();
// The alephbet column of a key; empty for an unknown key or the sound.
QString columnOfKey(const QString &key);

// --- the alphabet -----------------------------------------------------------
struct Letter
{
    QChar hebrew;
    QString germanName; // "Aleph" … "Taw", "End-Kaf" … "End-Zade"
    int value;          // the number the letter stands for
    QChar base;         // for a final form the letter it ends a word as; else itself
    bool isFinalForm() const { return base != hebrew; }
};

// The 22 letters, then the 5 final forms.
const QList<Letter> &letters();
// All 27 in the same order as one string.
QString alphabet();
// The five final forms as one string: ךםןףץ.
QString finalForms();
// Null for a character that is not one of the 27.
const Letter *letter(QChar hebrew);
// Text that starts with a Hebrew letter (from U+05D0 on): set in Ezra, read
// right to left. The quiz and the mistakes list decide by it alike.
bool isHebrew(const QString &text);

// --- levels and quizzes ---------------------------------------------------
struct Quiz
{
    QString route;
    QString title;
    QStringList questionKeys; // the first is asked, the others shown beside it
    QString answerKey;
    QRgb color;               // the ground of the quiz page
};

struct Level
{
    int number;
    QString label;       // "Level 1"
    QRgb color;          // badge and buttons
    QString route;       // its sublevel menu, or the puzzle for level 4
    QString description; // the overview's line
    QList<Quiz> quizzes; // empty for the puzzle
};

const QList<Level> &levels();
// The learner's progress page, opened from the levels overview.
inline const QString progressRoute = QStringLiteral("/lernstand");
// The quiz with this route; null for any other name.
const Quiz *quiz(const QString &route);
// The level quizzes whose hint line (the other question keys) can give the
// answer away: their answers tell nothing of what is recalled.
QStringList routesWithHints();

} // namespace CourseCatalogue

// --- look-alikes and what a question asks -----------------------------------
namespace CourseCatalogue {

// Letters learners confuse by their shape, each group as one string; a final
// form also goes with its base letter (those pairs are separate groups).
const QStringList &lookAlikeGroups();
// The letters that look like this one, itself left out, in course order.
QString lookAlikesOf(QChar letter);

// Letters learners confuse by their sound when they read (ט/ת, כ/ק, ס/ש,
// א/ע, ח/כ/ך, ב/ו), one string each.
const QStringList &soundAlikeGroups();
// The letters that sound like this one, itself left out, in course order.
QString soundAlikesOf(QChar letter);
// How the letter is spoken, for a German reader; its short chip text. Empty
// for anything else.
QString spokenSound(QChar letter);
QString soundChip(QChar letter);
// Whether two chip texts share a sound ("k / ch" and "ch (Bach)"): such
// texts never stand side by side, or two chips would be right.
bool soundsOverlap(const QString &chip, const QString &other);
// The text a hearing question shows instead of its task: the recording is
// the question.
QString heardTaskText();

// Not a column: the question which letter a final form ends a word of.
inline const QString baseLetterKey = QStringLiteral("grundbuchstabe");
// Choices of every exam question.
inline constexpr int examChoiceCount = 6;

// The key a question tests: the one of the two that is not the letter
// itself (the letter's key only when both are).
QString testedAspect(const QString &askedKey, const QString &answerKey);
// German name of any key: "Zahl", "Hebr. Buchstabe", "Grundbuchstabe".
QString keyCaption(const QString &key);
// The line above a task that says what is asked: "Welcher Zahlenwert?",
// "Welcher Buchstabe gehört zu dieser Bedeutung?". Empty for unknown keys.
QString promptFor(const QString &askedKey, const QString &answerKey);

} // namespace CourseCatalogue
