#pragma once

#include "databaseerror.h"
#include "examunitbloc.h"
#include "examunitmodel.h"
#include "game.h"
#include "gamemodel.h"
#include "pulsecontroller.h"
#include "quizchoicelistmodel.h"
#include "quizplan.h"
#include "quizrun.h"
#include "sessionqueue.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The state of one quiz page: what the screen shows, as one `View`, and the
// unit on display with its chips. It generates its game, takes the units
// from the exam unit stream and judges the chosen answers; what a run
// records and how it ends is its `run`'s (src/modes/quizrun.h).
class TrainingUnitChoicechipScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(GameModel gameModel READ gameModel WRITE setGameModel NOTIFY gameModelChanged FINAL)
    Q_PROPERTY(QuizPlan plan READ plan WRITE setPlan NOTIFY gameModelChanged FINAL)
    // What this run records and how it ends.
    Q_PROPERTY(QuizRun *run READ run CONSTANT FINAL)
    // An exam under way: leaving asks first.
    Q_PROPERTY(bool asksBeforeLeaving READ asksBeforeLeaving NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT FINAL)
    Q_PROPERTY(View view READ view NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString failureText READ failureText NOTIFY viewChanged FINAL)
    // The unit on display.
    Q_PROPERTY(QString task READ task NOTIFY unitChanged FINAL)
    Q_PROPERTY(bool taskIsHebrew READ taskIsHebrew NOTIFY unitChanged FINAL)
    Q_PROPERTY(QString additionalTasks READ additionalTasks NOTIFY unitChanged FINAL)
    // The modes mix aspects and directions: a line says what is asked.
    Q_PROPERTY(QString prompt READ prompt NOTIFY unitChanged FINAL)
    // In the modes the task takes its aspect's colour (the symbolism's red
    // and blue); a level quiz keeps its page's colour.
    Q_PROPERTY(bool hasUnitColor READ hasUnitColor NOTIFY unitChanged FINAL)
    Q_PROPERTY(QColor unitColor READ unitColor NOTIFY unitChanged FINAL)
    // One row per possible answer, in chip order.
    Q_PROPERTY(QuizChoiceListModel *choices READ choices CONSTANT FINAL)
    // The chips' labels alone: they change only with the unit.
    Q_PROPERTY(QStringList choiceTitles READ choiceTitles NOTIFY unitChanged FINAL)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY choicesChanged FINAL)
    Q_PROPERTY(bool weiterBtnEnable READ weiterBtnEnable NOTIFY choicesChanged FINAL)
    // Once the unit shows its verdict, the letter it is about, to be heard
    // beside the answer; empty before, in the exam and for other text.
    Q_PROPERTY(QString heardLetter READ heardLetter NOTIFY choicesChanged FINAL)
    // A question asked by ear: the letter whose recording is the question
    // (played when it appears and on the replay key); empty for any other.
    Q_PROPERTY(QString taskSound READ taskSound NOTIFY unitChanged FINAL)
    // "Lesen": the syllable whose recording is the question (heard, never
    // shown), and whether the chips are recordings to listen to.
    Q_PROPERTY(QString questionRecording READ questionRecording NOTIFY unitChanged FINAL)
    Q_PROPERTY(bool choicesAreRecordings READ choicesAreRecordings NOTIFY unitChanged FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressTextChanged FINAL)
    // What a screen reader says: the progress in words, each new question
    // whole, and after a judged answer its verdict with the right answer.
    Q_PROPERTY(QString spokenProgress READ spokenProgress NOTIFY progressTextChanged FINAL)
    Q_PROPERTY(QString spokenQuestion READ spokenQuestion NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QString spokenVerdict READ spokenVerdict NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QColor pulseColor READ pulseColor NOTIFY pulseColorChanged FINAL)
    // The result view.
    Q_PROPERTY(QString resultText READ resultText NOTIFY viewChanged FINAL)
    Q_PROPERTY(QUrl feedbackPicture READ feedbackPicture NOTIFY viewChanged FINAL)
    // What the picture says, or, without a picture, the words shown instead.
    Q_PROPERTY(QString feedbackText READ feedbackText NOTIFY viewChanged FINAL)
    // Only a run of the pictures' own length has a picture; others get words.
    Q_PROPERTY(bool feedbackPictureShown READ feedbackPictureShown NOTIFY viewChanged FINAL)

public:
    // What the whole screen shows.
    enum class View {
        Loading, // the game is being generated: spinner and back button
        Failed, // the game could not be generated: message and back button
        Waiting, // the page with its back button, waiting for a unit
        Unit, // a unit with its chips
        Result, // the count of right answers and the feedback picture
        NothingDue, // the card box has no card due: its next day and the offer to practise
    };
    Q_ENUM(View)

    explicit TrainingUnitChoicechipScreenState(QObject *parent = nullptr);
    ~TrainingUnitChoicechipScreenState() override;

    GameModel gameModel() const { return m_gameModel; }
    void setGameModel(const GameModel &gameModel);
    QuizPlan plan() const { return m_plan; }
    void setPlan(const QuizPlan &plan);
    QuizRun *run() const { return m_run; }
    bool asksBeforeLeaving() const;
    QString prompt() const;
    bool hasUnitColor() const;
    QColor unitColor() const;

    // Starts generating the game; the page starts it once it is complete.
    void start();

    bool isDesktop() const { return m_isDesktop; }
    View view() const;
    // The quiz's flags, as the phase and the unit number give them.
    bool gameLoaded() const { return m_phase == Phase::Running || m_phase == Phase::Finished; }
    bool loadFailed() const { return m_phase == Phase::Failed; }
    // The first unit is requested as soon as the game is loaded.
    bool initialized() const { return gameLoaded(); }
    bool firstUnitPending() const { return !initialized(); }
    // "Weiter" has been pressed: a unit after the first, or the end.
    bool quizStarted() const { return m_unitNumber > 1 || m_phase == Phase::Finished; }
    bool quizFinished() const { return m_phase == Phase::Finished; }
    // Why the game could not be generated and what helps.
    QString failureText() const { return m_failureOverride.isEmpty() ? failureText(m_failureCause) : m_failureOverride; }
    static QString failureText(DatabaseError::Cause cause);
    int unitCount() const;
    Game *game() const { return m_game.get(); }
    const ExamUnitPtr &examUnit() const { return m_examUnit; }

    QString task() const;
    bool taskIsHebrew() const { return isHebrew(task()); }
    QString additionalTasks() const;
    QuizChoiceListModel *choices() const { return m_choices; }
    QStringList choiceTitles() const;
    QString selectedAnswer() const { return m_selectedAnswer; }
    bool hasSelected() const { return m_hasSelected; }
    // "Weiter" takes a press exactly while the unit has its answer.
    bool weiterBtnEnable() const { return m_hasSelected; }
    QString heardLetter() const;
    QString taskSound() const;
    QString questionRecording() const;
    bool choicesAreRecordings() const;
    int unitNumber() const { return m_unitNumber; }
    // A unit was requested and has not arrived: the answered one stays on
    // screen meanwhile, but takes no answer.
    bool awaitingUnit() const { return m_awaitingUnit; }
    QString progressText() const;
    QString spokenProgress() const;
    QString spokenQuestion() const;
    QString spokenVerdict() const;
    QColor pulseColor() const { return m_pulseController.color(); }
    int correctAnswersCount() const;
    QString resultText() const;
    QUrl feedbackPicture() const;
    QString feedbackText() const;
    bool feedbackPictureShown() const { return !feedbackPicture().isEmpty(); }

    // Nothing due: a session of the lowest boxes instead.
    Q_INVOKABLE void practiseLowestBoxes();

    // The colour of an answer's chip once a choice is made.
    Q_INVOKABLE QColor checkVerdict(const QString &title) const;

    // A tap on a chip: only the first choice per unit counts. False when
    // the choice was not taken.
    Q_INVOKABLE bool chooseAnswer(const QString &title);
    // The digit keys: the chip at this position (0-based).
    Q_INVOKABLE bool chooseAnswerAt(int index);
    // "Weiter": the next unit, or the result after the last.
    Q_INVOKABLE void pressWeiter();

    Q_INVOKABLE static bool isHebrew(const QString &text);
    Q_INVOKABLE static QString getTaskLeft(const QString &text);
    static QString getAdditionalTasks(const std::optional<QStringList> &tasks);

    void classBegin() override { }
    void componentComplete() override { start(); }

signals:
    void gameModelChanged();
    void viewChanged();
    void unitChanged();
    void choicesChanged();
    void progressTextChanged();
    void pulseColorChanged();

private:
    // Where the quiz stands; the view follows from it and the unit on display.
    enum class Phase { Loading, Failed, NothingDue, Running, Finished };

    // Holds no `this`: a game that arrives after the page closed touches nothing.
    static QCoro::Task<> fetchGame(
        QPointer<TrainingUnitChoicechipScreenState> self, GameModel gameModel, QuizPlan plan, bool practice);
    // Judges the chosen answer: at once, or in the exam on "Weiter".
    void judge();
    // The right answer of the unit on display.
    QString rightTitle() const;
    QuizVerdict::Verdict verdictOf(const QString &title) const { return choiceStand().verdictOf(title); }
    QString octaveProgress() const { return m_examUnit ? m_examUnit->octaveProgress() : QString(); }
    QString passProgress() const { return m_examUnit ? m_examUnit->passProgress() : QString(); }
    const ModeUnits::UnitInfo *currentInfo() const;

    void gameReady(std::unique_ptr<Game> game);
    void gameFailed(const QString &reason, DatabaseError::Cause cause);
    void requestUnit();
    void receive(const ExamUnitElement &element);
    void showUnit(const ExamUnitPtr &unit, quint64 serial);
    void setPhase(Phase phase);
    // The chips as the unit and the choice stand now.
    QuizChoiceStand choiceStand() const;
    QList<QuizChoice> currentChoices() const;
    void choicesUpdated();

    GameModel m_gameModel;
    QuizPlan m_plan;
    const bool m_isDesktop;
    bool m_started = false;
    ExamUnitBloc &m_bloc;
    QuizRun *m_run;
    std::unique_ptr<Game> m_game;
    Phase m_phase = Phase::Loading;
    DatabaseError::Cause m_failureCause = DatabaseError::Cause::Unknown;
    QString m_failureOverride;
    ExamUnitPtr m_examUnit;
    bool m_hasSelected = false;
    QString m_selectedAnswer;
    int m_unitNumber = 1;
    // Elements of requests made before this page's first one are not ours.
    quint64 m_firstSerial = 0;
    quint64 m_shownSerial = 0;
    // A unit was requested and has not arrived yet: choosing waits for it.
    bool m_awaitingUnit = false;
    PulseController m_pulseController;
    QuizChoiceListModel *m_choices;
    SessionQueue m_queue;
};
