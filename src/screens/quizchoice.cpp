#include "quizchoice.h"

#include "coursecatalogue.h"

QuizVerdict::Verdict QuizChoiceStand::verdictOf(const QString &title) const
{
    if (!judged)
        return QuizVerdict::Unjudged;
    const bool chosen = title == selected;
    const bool isRight = right && title == *right;
    if (chosen)
        return isRight ? QuizVerdict::Right : QuizVerdict::Wrong;
    return isRight ? QuizVerdict::Missed : QuizVerdict::Unjudged;
}

QList<QuizChoice> QuizChoiceStand::choices(const QStringList &titles, const QStringList &spokenNames) const
{
    QList<QuizChoice> list;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        QuizChoice choice;
        choice.title = titles.at(i);
        choice.hebrew = CourseCatalogue::isHebrew(choice.title);
        choice.spokenName = spokenNames.value(i);
        choice.verdict = verdictOf(choice.title);
        choice.selected = choice.title == selected;
        choice.shortcut = i < 9 ? int(i) + 1 : 0;
        list << choice;
    }
    return list;
}
