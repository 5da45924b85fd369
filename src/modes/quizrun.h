#pragma once

#include "game.h"
#include "gamemodel.h"
#include "mistakesmodel.h"
#include "progressstore.h"
#include "quizplan.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// What one run of the quiz page records and how it ends, by its plan: a
// level quiz stores its score, the exam its time and mistakes, the card box
// moves its cards and says when the next one is due. The quiz page's state
// hands it the game, each judged answer and the end; the result views read it.
class QuizRun : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The quiz page's state owns its run.")
    // Which result view ends the run.
    Q_PROPERTY(Ending ending READ ending NOTIFY planChanged FINAL)
    // The end's way back, named after where it leads.
    Q_PROPERTY(QString backText READ backText NOTIFY planChanged FINAL)
    // The questions of this run answered wrong, for the result view.
    Q_PROPERTY(MistakesModel *mistakes READ mistakes CONSTANT FINAL)
    // The exam's end: its time (the mistakes are in `mistakes`, as for every quiz).
    Q_PROPERTY(QString examTimeText READ examTimeText NOTIFY finished FINAL)
    // The card box: when the next card is due (nothing due now, or the
    // session's end) and how the session's cards moved.
    Q_PROPERTY(QString nextDueText READ nextDueText NOTIFY cardBoxChanged FINAL)
    Q_PROPERTY(QString movedUpText READ movedUpText NOTIFY cardBoxChanged FINAL)
    Q_PROPERTY(QString fellBackText READ fellBackText NOTIFY cardBoxChanged FINAL)
    Q_PROPERTY(int cardsMovedUp READ cardsMovedUp NOTIFY cardBoxChanged FINAL)
    Q_PROPERTY(int cardsFellBack READ cardsFellBack NOTIFY cardBoxChanged FINAL)

public:
    enum class Ending {
        Score, // a level quiz or a training: the count and the feedback picture
        Exam, // the count, the time and the mistakes
        CardBox, // the card box and today's plan: the cards' moves and the next day
    };
    Q_ENUM(Ending)

    // One judged answer of the unit at `index` (0-based).
    struct Answer
    {
        int index = 0;
        QString task; // as shown, without its "|" part
        QString chosen;
        QString right;
        bool isRight = false;
    };

    explicit QuizRun(QObject *parent = nullptr);

    void setPlan(const GameModel &gameModel, const QuizPlan &plan);
    bool isExam() const { return m_plan.kind() == QuizPlan::Kind::Exam; }
    Ending ending() const;
    QString backText() const;
    // The name the answers are recorded under: a level quiz's route; none
    // for a run of the modes page, whatever it asks.
    QString route() const;
    // The name the answers of "Lesen" are recorded under.
    static QString readingRoute() { return QStringLiteral("lesen"); }

    // The plan's game; a card-box session reads the store beside the course,
    // with `practice` its lowest boxes.
    static QCoro::Task<std::unique_ptr<Game>> createGame(GameModel gameModel, QuizPlan plan, bool practice);

    // A card-box game without cards: nothing is due, and the next day is known.
    void nothingDue(const Game &game);
    // Nothing due, and the lowest boxes are asked instead: no next day yet.
    void practise();
    // The game's units are asked from now on.
    void start();
    void answered(const Game &game, const Answer &answer);
    // After the last unit: stores the run as its plan says.
    void finish(const Game &game);

    // The letter a unit is about: the question or the answer, whichever is
    // the Hebrew letter.
    static QString letterOf(const GameModel &gameModel, const QString &task, const QString &right);

    MistakesModel *mistakes() const { return m_mistakes; }
    QString examTimeText() const;
    static QString durationText(qint64 ms);
    QString nextDueText() const { return m_nextDueText; }
    QString movedUpText() const;
    QString fellBackText() const;
    int cardsMovedUp() const { return m_cardsMovedUp; }
    int cardsFellBack() const { return m_cardsFellBack; }

signals:
    void planChanged();
    void finished();
    void cardBoxChanged();

private:
    void recordCard(const Game &game, int index, bool right);
    void finishCardBoxSession(const Game &game);
    void finishExam(const Game &game);
    void recordQuiz(const Game &game);

    GameModel m_gameModel;
    QuizPlan m_plan;
    QDateTime m_startedAt;
    QElapsedTimer m_examClock;
    qint64 m_examDurationMs = 0;
    bool m_finished = false;
    QList<ExamMistake> m_examMistakes;
    MistakesModel *m_mistakes;
    int m_cardsMovedUp = 0;
    int m_cardsFellBack = 0;
    QString m_nextDueText;
};
