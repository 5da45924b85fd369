#include "progresssummary.h"

#include "coursecatalogue.h"
#include "log.h"
#include "progressservice.h"

#include <QCoroFuture>

const QString QuizBest::fullMarksName = QStringLiteral("Alle Fragen richtig beantwortet");

QString QuizBest::bestText(int score, int count)
{
    return QStringLiteral("Bestes Ergebnis: %1/%2").arg(score).arg(count);
}

ProgressSummary::ProgressSummary(QObject *parent)
    : QObject(parent)
{
    show({});
    m_loaded = false;
    connect(&ProgressService::instance(), &ProgressService::revisionChanged, this, [this] { reload(this); });
    reload(this);
}

QList<QuizBest> ProgressSummary::quizzes(const QList<BestScore> &scores)
{
    QList<QuizBest> list;
    for (const CourseCatalogue::Level &level : CourseCatalogue::levels()) {
        for (const CourseCatalogue::Quiz &quiz : level.quizzes) {
            QuizBest best;
            best.route = quiz.route;
            best.title = quiz.title;
            best.levelLabel = level.label;
            for (const BestScore &score : scores) {
                if (score.route != quiz.route)
                    continue;
                best.finished = true;
                best.score = score.score;
                best.count = score.count;
                best.fullMarks = score.fullMarks;
                best.text = QuizBest::bestText(score.score, score.count);
                best.markName = score.fullMarks ? QuizBest::fullMarksName : QString();
            }
            list << best;
        }
    }
    return list;
}

QString ProgressSummary::levelText(int finished, int total)
{
    return QStringLiteral("Quizze abgeschlossen: %1 von %2").arg(finished).arg(total);
}

QCoro::Task<> ProgressSummary::reload(QPointer<ProgressSummary> self)
{
    QList<BestScore> scores;
    try {
        scores = co_await ProgressService::instance().read<QList<BestScore>>(
            [](ProgressStore &store) { return store.bestScores(); });
    } catch (const std::exception &e) {
        logLine(lcProgress(), QStringLiteral("Best scores could not be read: %1").arg(QString::fromUtf8(e.what())));
    }
    if (self)
        self->show(scores);
}

void ProgressSummary::show(const QList<BestScore> &scores)
{
    QVariantMap best;
    for (const QuizBest &quiz : quizzes(scores))
        best.insert(quiz.route, QVariant::fromValue(quiz));
    QVariantMap texts;
    for (const CourseCatalogue::Level &level : CourseCatalogue::levels()) {
        if (level.quizzes.isEmpty())
            continue;
        int finished = 0;
        for (const CourseCatalogue::Quiz &quiz : level.quizzes)
            finished += best.value(quiz.route).value<QuizBest>().finished ? 1 : 0;
        texts.insert(level.route, levelText(finished, int(level.quizzes.size())));
    }
    m_bestScores = best;
    m_levelTexts = texts;
    m_loaded = true;
    emit changed();
}
