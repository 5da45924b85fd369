#include "examplan.h"

#include "coursecatalogue.h"
#include "databaseerror.h"

#include <QHash>

#include <algorithm>
#include <functional>

using Kavrelin::PuzzleAspects;

namespace ExamPlan {

namespace {

QString keyOf(PuzzleAspects aspect)
{
    return CourseCatalogue::aspect(aspect).key;
}

// Whether a final form's value in this column is only the marker the meaning
// and name columns hold for it.
bool markedForFinalForms(const QString &key)
{
    const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(key);
    return aspect && !aspect->askedForFinalForms;
}

QString baseOf(const QString &letter)
{
    const CourseCatalogue::Letter *entry = letter.isEmpty() ? nullptr : CourseCatalogue::letter(letter.at(0));
    return entry ? QString(entry->base) : QString();
}

// The first run's plan: the aspects taking turns over the base letters.
QList<Question> firstPlan()
{
    const QString letterKey = CourseCatalogue::letterKey;
    const QString zahl = keyOf(PuzzleAspects::zahl);
    const QString schreibweise = keyOf(PuzzleAspects::schreibweise);
    // The final forms: their value and spelling both ways, and one asks its
    // base letter.
    const QList<std::pair<QString, QString>> finals = {
        {letterKey, zahl},
        {letterKey, schreibweise},
        {letterKey, CourseCatalogue::baseLetterKey},
        {zahl, letterKey},
        {schreibweise, letterKey},
    };

    // How often each aspect is asked over all 27: as even as the count
    // allows, the aspects the final forms already ask rounded up first.
    QHash<QString, int> finalsAsk;
    for (const auto &[asked, answer] : finals)
        ++finalsAsk[CourseCatalogue::testedAspect(asked, answer)];
    const QList<CourseCatalogue::Aspect> &aspects = CourseCatalogue::aspects();
    QStringList order;
    for (const CourseCatalogue::Aspect &aspect : aspects)
        if (finalsAsk.contains(aspect.key))
            order << aspect.key;
    for (const CourseCatalogue::Aspect &aspect : aspects)
        if (!finalsAsk.contains(aspect.key))
            order << aspect.key;
    const int letterCount = int(CourseCatalogue::letters().size());
    const int aspectQuestions = letterCount - finalsAsk.value(CourseCatalogue::baseLetterKey);
    QHash<QString, int> quota;
    for (qsizetype i = 0; i < order.size(); ++i)
        quota[order.at(i)] = aspectQuestions / int(order.size()) + (i < aspectQuestions % order.size() ? 1 : 0)
            - finalsAsk.value(order.at(i));

    // The base letters take the aspects in turns, so neighbours differ; the
    // first time an aspect is asked the letter is shown, the next time the
    // aspect, and so on.
    QStringList turns;
    for (const CourseCatalogue::Aspect &aspect : aspects)
        if (!finalsAsk.contains(aspect.key))
            turns << aspect.key;
    for (const QString &key : std::as_const(order))
        if (finalsAsk.contains(key))
            turns << key;
    QHash<QString, int> asked;
    QList<Question> questions;
    qsizetype turn = 0;
    qsizetype finalIndex = 0;
    for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters()) {
        const QString hebrew(letter.hebrew);
        if (letter.isFinalForm()) {
            const auto &[askedKey, answerKey] = finals.at(finalIndex++ % finals.size());
            questions << Question{hebrew, askedKey, answerKey};
            continue;
        }
        // The next aspect in turn with some quota left.
        for (qsizetype tries = 0; tries < turns.size() && quota.value(turns.at(turn % turns.size())) <= 0; ++tries)
            ++turn;
        const QString key = turns.at(turn++ % turns.size());
        --quota[key];
        const bool showLetter = asked[key]++ % 2 == 0;
        questions << (showLetter ? Question{hebrew, letterKey, key} : Question{hebrew, key, letterKey});
    }
    return questions;
}

using Pair = std::pair<QString, QString>; // letter, aspect

// The slot of each base letter: a matching of the letters to the aspect
// slots that uses the pairs asked least so far, found with augmenting paths
// (each letter tries the slots from an offset of its own and the run's).
QList<qsizetype> match(const QStringList &letters, const QStringList &aspectSlots, const QHash<Pair, int> &used, int run)
{
    const qsizetype n = aspectSlots.size();
    QList<qsizetype> owner(n, -1);
    QList<bool> visited;
    int threshold = 0;
    std::function<bool(qsizetype)> place = [&](qsizetype letter) {
        for (qsizetype k = 0; k < n; ++k) {
            const qsizetype slot = (letter * 3 + qsizetype(run) * 5 + k) % n;
            if (visited[slot] || used.value({letters.at(letter), aspectSlots.at(slot)}) > threshold)
                continue;
            visited[slot] = true;
            if (owner[slot] < 0 || place(owner[slot])) {
                owner[slot] = letter;
                return true;
            }
        }
        return false;
    };
    QList<bool> placed(letters.size(), false);
    for (int pass = 0; pass <= run + 1; ++pass) {
        threshold = pass;
        for (qsizetype letter = 0; letter < letters.size(); ++letter) {
            if (placed[letter])
                continue;
            visited = QList<bool>(n, false);
            placed[letter] = place(letter);
        }
    }
    QList<qsizetype> slotOf(letters.size(), -1);
    for (qsizetype slot = 0; slot < n; ++slot)
        if (owner[slot] >= 0)
            slotOf[owner[slot]] = slot;
    return slotOf;
}

} // namespace

QList<Question> plan(int run)
{
    const QString letterKey = CourseCatalogue::letterKey;
    QList<Question> questions = firstPlan();
    // Later runs keep how often each aspect is asked and give the base
    // letters the aspects they were asked least so far; the final forms take
    // their questions in turns.
    QStringList letters;
    QStringList aspectSlots;
    QList<Question> finals;
    QHash<Pair, int> used;
    for (const Question &question : std::as_const(questions)) {
        const CourseCatalogue::Letter *letter = CourseCatalogue::letter(question.letter.at(0));
        if (letter && letter->isFinalForm()) {
            finals << question;
            continue;
        }
        letters << question.letter;
        aspectSlots << CourseCatalogue::testedAspect(question.askedKey, question.answerKey);
        ++used[{question.letter, aspectSlots.constLast()}];
    }
    for (int r = 1; r <= run; ++r) {
        const QList<qsizetype> slotOf = match(letters, aspectSlots, used, r);
        QHash<QString, int> asked;
        questions.clear();
        qsizetype base = 0;
        qsizetype finalIndex = 0;
        for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters()) {
            const QString hebrew(letter.hebrew);
            if (letter.isFinalForm()) {
                const Question &turn = finals.at((finalIndex++ + r) % finals.size());
                questions << Question{hebrew, turn.askedKey, turn.answerKey};
                continue;
            }
            const qsizetype i = base++;
            const QString key = aspectSlots.at(slotOf.at(i) >= 0 ? slotOf.at(i) : i);
            ++used[{hebrew, key}];
            const bool showLetter = (asked[key]++ + r) % 2 == 0;
            questions << (showLetter ? Question{hebrew, letterKey, key} : Question{hebrew, key, letterKey});
        }
    }
    return questions;
}

Built build(const Question &question, const Lookup &lookup, const Random &random, int choiceCount)
{
    const QString letterKey = CourseCatalogue::letterKey;
    const bool asksBase = question.answerKey == CourseCatalogue::baseLetterKey;
    const bool answersLetter = question.answerKey == letterKey || asksBase;
    const QString testedKey = asksBase ? letterKey : CourseCatalogue::testedAspect(question.askedKey, question.answerKey);
    const auto fail = [&](const QString &why) {
        return DatabaseError(QStringLiteral("Prüfungsfrage zu »%1« (%2 → %3): %4")
                                 .arg(question.letter, question.askedKey, question.answerKey, why));
    };

    const CourseCatalogue::Aspect *asked = CourseCatalogue::aspectOfKey(question.askedKey);
    // Heard, the recording is the question: no two letters share one.
    const bool heard = asked && asked->heard && question.answerKey == letterKey;
    const CourseCatalogue::Aspect *answered = CourseCatalogue::aspectOfKey(question.answerKey);
    const bool soundAnswers = answered && answered->id == CourseCatalogue::AspectKey::Laut;

    Built built;
    built.task = question.askedKey == letterKey ? question.letter
        : heard                                 ? CourseCatalogue::heardTaskText()
                                                : lookup(question.letter, question.askedKey);
    built.right = asksBase ? baseOf(question.letter)
        : question.answerKey == letterKey ? question.letter
                                          : lookup(question.letter, question.answerKey);
    if (built.task.isEmpty() || built.right.isEmpty())
        throw fail(QStringLiteral("Frage oder Antwort fehlt"));

    // Every candidate with the text it would show and whether it would be right.
    const bool skipFinals = markedForFinalForms(testedKey);
    QStringList lookAlikes;
    QStringList others;
    if (answersLetter) {
        // Look-alikes of the answer, and of a final form asked for its base.
        QString similar = CourseCatalogue::lookAlikesOf(built.right.at(0));
        if (heard)
            similar += CourseCatalogue::soundAlikesOf(built.right.at(0));
        if (asksBase)
            similar += CourseCatalogue::lookAlikesOf(question.letter.at(0));
        for (const CourseCatalogue::Letter &entry : CourseCatalogue::letters()) {
            const QString candidate(entry.hebrew);
            if (candidate == built.right || candidate == question.letter)
                continue;
            if (asksBase ? entry.isFinalForm() : (skipFinals && entry.isFinalForm()))
                continue;
            // A letter whose own value is the task would be right as well.
            if (!asksBase && !heard && lookup(candidate, question.askedKey) == built.task)
                continue;
            (similar.contains(entry.hebrew) ? lookAlikes : others) << candidate;
        }
    } else {
        for (const CourseCatalogue::Letter &entry : CourseCatalogue::letters()) {
            const QString candidate(entry.hebrew);
            if (candidate == question.letter || (skipFinals && entry.isFinalForm()))
                continue;
            const QString value = lookup(candidate, question.answerKey);
            // A sound text that shares a sound with the right one would be right too.
            if (soundAnswers && CourseCatalogue::soundsOverlap(value, built.right))
                continue;
            if (!value.isEmpty() && value != built.right && !others.contains(value))
                others << value;
        }
    }
    if (lookAlikes.size() + others.size() < choiceCount - 1)
        throw fail(QStringLiteral("zu wenige falsche Antworten"));

    QStringList wrong;
    const auto takeRandom = [&](QStringList &from) {
        while (!from.isEmpty() && wrong.size() < choiceCount - 1)
            wrong << from.takeAt(random(int(from.size())));
    };
    takeRandom(lookAlikes);
    takeRandom(others);

    built.choices = wrong;
    built.choices << built.right;
    // A random order for every kind of answer: a chip's place must not tell
    // which letter or number it is.
    for (qsizetype i = built.choices.size() - 1; i > 0; --i)
        built.choices.swapItemsAt(i, random(int(i) + 1));
    return built;
}

} // namespace ExamPlan
