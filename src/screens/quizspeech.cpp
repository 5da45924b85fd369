#include "quizspeech.h"

#include "hebrewspokennames.h"
#include "letterspeaker.h"
#include "readingunits.h"

#include <utility>

namespace QuizSpeech {

namespace {
// "O: 1 / 3" as said aloud: a reader spells out the letters and the slash.
QString progressInWords(const QString &line)
{
    static const QList<std::pair<QString, QString>> words{
        {QStringLiteral("O: "), QStringLiteral("Oktave ")},
        {QStringLiteral("D: "), QStringLiteral("Durchgang ")},
        {QStringLiteral("G: "), QStringLiteral("Frage ")},
    };
    QString said = line;
    for (const auto &[shown, spoken] : words)
        if (said.startsWith(shown))
            said = spoken + said.mid(shown.size());
    return said.replace(QStringLiteral(" / "), QStringLiteral(" von "));
}
} // namespace

QString progress(const QString &progressText)
{
    QStringList said;
    for (const QString &line : progressText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        said << progressInWords(line);
    return said.join(QStringLiteral(", "));
}

QString question(const Question &question)
{
    QStringList said{QStringLiteral("Frage %1 von %2.").arg(question.number).arg(question.count)};
    if (!question.prompt.isEmpty())
        said << question.prompt;
    if (question.byRecording)
        said << QStringLiteral("Taste %1 spielt die Aufnahme noch einmal.").arg(LetterSpeaker::replayKeyText());
    else
        said << QStringLiteral("Aufgabe: ")
                + HebrewSpokenNames::spokenQuestion(question.task, question.choiceTitles).task + QLatin1Char('.');
    QStringList extra;
    for (const QString &line : question.additionalTasks)
        extra << HebrewSpokenNames::spoken(line);
    extra.removeAll(QString());
    if (!extra.isEmpty())
        said << extra.join(QStringLiteral(", ")) + QLatin1Char('.');
    return said.join(QLatin1Char(' '));
}

QString verdict(const Verdict &verdict)
{
    if (verdict.selected == verdict.right)
        return QStringLiteral("Richtig.");
    const qsizetype at = verdict.choiceTitles.indexOf(verdict.right);
    QString right = verdict.choicesAreRecordings ? ReadingUnits::recordingLabel(int(at))
                                                 : choiceNames(verdict.task, verdict.choiceTitles).value(at);
    // Heard, the chips were said by their shape: now the name may be said.
    if (verdict.taskWasHeard)
        right = HebrewSpokenNames::spoken(verdict.right) + QStringLiteral(", ") + right;
    return QStringLiteral("Falsch – richtig ist ") + right + QLatin1Char('.');
}

QStringList choiceNames(const QString &task, const QStringList &choiceTitles)
{
    return HebrewSpokenNames::spokenQuestion(task, choiceTitles).choices;
}

} // namespace QuizSpeech
