#pragma once

#include <QString>
#include <QStringList>

// Hebrew text as a German screen reader should say it: each letter by its
// German name ("אלף" → "Aleph Lamed Peh"). Other text comes back unchanged.
namespace HebrewSpokenNames {
QString letterName(QChar letter);
QString spoken(const QString &text);

// A letter where its name would give the answer away: the shape it is
// written in, never its name nor its place in the alphabet, which would give
// away the answer or sound like its value ("ein geschlossener Kreis").
// Empty for anything else.
QString described(QChar letter);

// How a question and its choices are said. Between a letter and its name or
// spelling both sides would sound alike ("Samech" asked, "Samech" offered),
// so the side of single letters is described instead of named; so are the
// letters offered for a recording (the heard task), whose name the learner
// has to recognise; any other
// question is said as spoken() says its texts.
struct SpokenQuestion
{
    QString task;
    QStringList choices;
};
SpokenQuestion spokenQuestion(const QString &task, const QStringList &choices);
} // namespace HebrewSpokenNames
