#pragma once

#include "databaseerror.h"
#include "examunitbloc.h"
#include "examunitmodel.h"
#include "game.h"
#include "gamemodel.h"
#include "mistakesmodel.h"
#include "palette.h"
#include "progressstore.h"
#include "quizchoicelistmodel.h"
#include "quizplan.h"
#include "sessionqueue.h"

#include <QColor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The state of one quiz page: generates its game, takes the units from the
// exam unit stream, judges the chosen answers and counts to the result. The
// page only lays out what this object says.
class TrainingUnitChoicechipScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(GameModel gameModel READ gameModel WRITE setGameModel NOTIFY gameModelChanged FINAL)
    Q_PROPERTY(QuizPlan plan READ plan WRITE setPlan NOTIFY gameModelChanged FINAL)
    Q_PROPERTY(bool isExam READ isExam NOTIFY gameModelChanged FINAL)
    Q_PROPERTY(bool isCardBox READ isCardBox NOTIFY gameModelChanged FINAL)
    // Today's plan ends like a card-box session.
    Q_PROPERTY(bool isToday READ isToday NOTIFY gameModelChanged FINAL)
    // The end's way back, named after where it leads.
    Q_PROPERTY(QString backText READ backText NOTIFY gameModelChanged FINAL)
    // An exam under way: leaving asks first.
    Q_PROPERTY(bool asksBeforeLeaving READ asksBeforeLeaving NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT FINAL)
    Q_PROPERTY(View view READ view NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool gameLoaded READ gameLoaded NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool initialized READ initialized NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool firstUnitPending READ firstUnitPending NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool quizStarted READ quizStarted NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool quizFinished READ quizFinished NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString failureText READ failureText NOTIFY viewChanged FINAL)
    Q_PROPERTY(int unitCount READ unitCount NOTIFY viewChanged FINAL)
    // The unit on display.
    Q_PROPERTY(QString task READ task NOTIFY unitChanged FINAL)
    Q_PROPERTY(bool taskIsHebrew READ taskIsHebrew NOTIFY unitChanged FINAL)
    Q_PROPERTY(QString taskSpokenName READ taskSpokenName NOTIFY unitChanged FINAL)
    Q_PROPERTY(QString additionalTasks READ additionalTasks NOTIFY unitChanged FINAL)
    // The modes mix aspects and directions: a line says what is asked.
    Q_PROPERTY(QString prompt READ prompt NOTIFY unitChanged FINAL)
    // In the modes the task takes its aspect's colour (the symbolism's red
    // and blue); a level quiz keeps its page's colour.
    Q_PROPERTY(bool hasUnitColor READ hasUnitColor NOTIFY unitChanged FINAL)
    Q_PROPERTY(QColor unitColor READ unitColor NOTIFY unitChanged FINAL)
    Q_PROPERTY(QString octaveProgress READ octaveProgress NOTIFY unitChanged FINAL)
    Q_PROPERTY(QString passProgress READ passProgress NOTIFY unitChanged FINAL)
    // The right answer of the unit on display; lets tests find its chip.
    Q_PROPERTY(QString correctAnswer READ correctAnswer NOTIFY unitChanged FINAL)
    // One row per possible answer, in chip order.
    Q_PROPERTY(QuizChoiceListModel *choices READ choices CONSTANT FINAL)
    // The chips' labels alone: they change only with the unit.
    Q_PROPERTY(QStringList choiceTitles READ choiceTitles NOTIFY unitChanged FINAL)
    Q_PROPERTY(QString selectedAnswer READ selectedAnswer NOTIFY choicesChanged FINAL)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY choicesChanged FINAL)
    Q_PROPERTY(bool weiterBtnEnable READ weiterBtnEnable NOTIFY choicesChanged FINAL)
    Q_PROPERTY(int unitNumber READ unitNumber NOTIFY unitNumberChanged FINAL)
    // A unit was requested and has not arrived: the answered one stays on
    // screen meanwhile, but takes no answer.
    Q_PROPERTY(bool awaitingUnit READ awaitingUnit NOTIFY unitNumberChanged FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressTextChanged FINAL)
    Q_PROPERTY(QColor pulseColor READ pulseColor NOTIFY pulseColorChanged FINAL)
    // The result view.
    Q_PROPERTY(int correctAnswersCount READ correctAnswersCount NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QString resultText READ resultText NOTIFY viewChanged FINAL)
    Q_PROPERTY(QUrl feedbackPicture READ feedbackPicture NOTIFY viewChanged FINAL)
    // What the picture says, or, without a picture, the words shown instead.
    Q_PROPERTY(QString feedbackText READ feedbackText NOTIFY viewChanged FINAL)
    // Only a run of the pictures' own length has a picture; others get words.
    Q_PROPERTY(bool feedbackPictureShown READ feedbackPictureShown NOTIFY viewChanged FINAL)
    // The questions of this run answered wrong, for the result view.
    Q_PROPERTY(MistakesModel *mistakes READ mistakes CONSTANT FINAL)
    // The name the answers are recorded under; the quiz's route by default.
    Q_PROPERTY(QString route READ route WRITE setRoute NOTIFY routeChanged FINAL)
    // The exam's end: its time (the mistakes are in `mistakes`, as for every quiz).
    Q_PROPERTY(QString examTimeText READ examTimeText NOTIFY viewChanged FINAL)
    // The card box: when the next card is due (nothing due now, or the
    // session's end) and how the session's cards moved.
    Q_PROPERTY(QString nextDueText READ nextDueText NOTIFY cardBoxChanged FINAL)
    Q_PROPERTY(QString movedUpText READ movedUpText NOTIFY cardBoxChanged FINAL)
    Q_PROPERTY(QString fellBackText READ fellBackText NOTIFY cardBoxChanged FINAL)
    Q_PROPERTY(int cardsMovedUp READ cardsMovedUp NOTIFY cardBoxChanged FINAL)
    Q_PROPERTY(int cardsFellBack READ cardsFellBack NOTIFY cardBoxChanged FINAL)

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

    static constexpr QRgb rightColor = palette::right;
    static constexpr QRgb wrongColor = palette::wrong;
    static constexpr int pulseMs = 1000;

    explicit TrainingUnitChoicechipScreenState(QObject *parent = nullptr);
    ~TrainingUnitChoicechipScreenState() override;

    GameModel gameModel() const { return m_gameModel; }
    void setGameModel(const GameModel &gameModel);
    QuizPlan plan() const { return m_plan; }
    void setPlan(const QuizPlan &plan);
    bool isExam() const { return m_plan.kind() == QuizPlan::Kind::Exam; }
    bool isCardBox() const { return m_plan.kind() == QuizPlan::Kind::CardBox; }
    bool isToday() const { return m_plan.kind() == QuizPlan::Kind::Today; }
    QString backText() const;
    bool asksBeforeLeaving() const;
    QString prompt() const;
    bool hasUnitColor() const;
    QColor unitColor() const;

    QString route() const;
    void setRoute(const QString &route);
    MistakesModel *mistakes() const { return m_mistakes; }
    // The letter a unit is about: the question or the answer, whichever is
    // the Hebrew letter.
    static QString letterOf(const GameModel &gameModel, const ExamUnitModel &unit);

    // Starts generating the game; the page starts it once it is complete.
    void start();

    bool isDesktop() const { return m_isDesktop; }
    View view() const;
    bool gameLoaded() const { return m_gameLoaded; }
    bool loadFailed() const { return m_loadFailed; }
    bool initialized() const { return m_initialized; }
    bool firstUnitPending() const { return m_firstUnitPending; }
    bool quizStarted() const { return m_quizStarted; }
    bool quizFinished() const { return m_quizFinished; }
    // Why the game could not be generated and what helps.
    QString failureText() const { return m_failureOverride.isEmpty() ? failureText(m_failureCause) : m_failureOverride; }
    static QString failureText(DatabaseError::Cause cause);
    int unitCount() const;
    Game *game() const { return m_game.get(); }
    const ExamUnitPtr &examUnit() const { return m_examUnit; }

    QString task() const;
    bool taskIsHebrew() const { return isHebrew(task()); }
    QString taskSpokenName() const;
    QString additionalTasks() const;
    QString octaveProgress() const { return m_octaveProgress; }
    QString passProgress() const { return m_passProgress; }
    QString correctAnswer() const;
    QuizChoiceListModel *choices() const { return m_choices; }
    QStringList choiceTitles() const;
    QString selectedAnswer() const { return m_selectedAnswer; }
    bool hasSelected() const { return m_hasSelected; }
    bool weiterBtnEnable() const { return m_weiterBtnEnable; }
    int unitNumber() const { return m_unitNumber; }
    bool awaitingUnit() const { return m_awaitingUnit; }
    QString progressText() const;
    QColor pulseColor() const;
    int correctAnswersCount() const;
    QString resultText() const;
    QUrl feedbackPicture() const;
    QString feedbackText() const;
    bool feedbackPictureShown() const { return !feedbackPicture().isEmpty(); }
    QString examTimeText() const;
    const QList<ExamMistake> &examMistakes() const { return m_examMistakes; }
    static QString durationText(qint64 ms);
    QString nextDueText() const { return m_nextDueText; }
    QString movedUpText() const;
    QString fellBackText() const;
    int cardsMovedUp() const { return m_cardsMovedUp; }
    int cardsFellBack() const { return m_cardsFellBack; }

    // Nothing due: a session of the lowest boxes instead.
    Q_INVOKABLE void practiseLowestBoxes();

    // The colour of an answer's chip once a choice is made.
    Q_INVOKABLE QColor checkVerdict(const QString &title) const;
    QuizVerdict::Verdict verdictOf(const QString &title) const;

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
    // The feedback picture's asset for a count of right answers.
    static QString feedbackAsset(int correctAnswersCount);

    void classBegin() override { }
    void componentComplete() override { start(); }

signals:
    void gameModelChanged();
    void viewChanged();
    void unitChanged();
    void choicesChanged();
    void unitNumberChanged();
    void progressTextChanged();
    void pulseColorChanged();
    void routeChanged();
    void cardBoxChanged();

private:
    // Holds no `this`: a game that arrives after the page closed touches nothing.
    static QCoro::Task<> fetchGame(
        QPointer<TrainingUnitChoicechipScreenState> self, GameModel gameModel, QuizPlan plan, bool practice);
    void recordCard(bool right);
    // Judges the chosen answer: at once, or in the exam on "Weiter".
    void judge();
    const ModeUnits::UnitInfo *currentInfo() const;
    void finishCardBoxSession();
    void noteAnswer(bool right);
    void finishExam();

    void gameReady(std::unique_ptr<Game> game);
    void gameFailed(const QString &reason, DatabaseError::Cause cause);
    void requestUnit();
    void receive(const ExamUnitElement &element);
    void showUnit(const ExamUnitPtr &unit, quint64 serial);
    void startPulse();
    void viewUpdated();
    // The chips as the unit and the choice stand now.
    QList<QuizChoice> currentChoices() const;
    void choicesUpdated();
    void recordAnswer(bool right);
    void recordQuiz();

    GameModel m_gameModel;
    QuizPlan m_plan;
    QElapsedTimer m_examClock;
    qint64 m_examDurationMs = 0;
    QList<ExamMistake> m_examMistakes;
    const bool m_isDesktop;
    bool m_started = false;
    ExamUnitBloc &m_bloc;
    std::unique_ptr<Game> m_game;
    ExamUnitPtr m_examUnit;
    bool m_gameLoaded = false;
    bool m_loadFailed = false;
    DatabaseError::Cause m_failureCause = DatabaseError::Cause::Unknown;
    bool m_initialized = false;
    bool m_firstUnitPending = true;
    bool m_quizStarted = false;
    bool m_quizFinished = false;
    bool m_weiterBtnEnable = false;
    bool m_hasSelected = false;
    QString m_selectedAnswer;
    QString m_octaveProgress;
    QString m_passProgress;
    int m_unitNumber = 1;
    // Elements of requests made before this page's first one are not ours.
    quint64 m_firstSerial = 0;
    quint64 m_shownSerial = 0;
    // A unit was requested and has not arrived yet: choosing waits for it.
    bool m_awaitingUnit = false;
    View m_lastView = View::Loading;
    QVariantAnimation m_pulseController;
    QuizChoiceListModel *m_choices;
    QString m_route;
    QDateTime m_startedAt;
    MistakesModel *m_mistakes;
    bool m_nothingDue = false;
    int m_cardsMovedUp = 0;
    int m_cardsFellBack = 0;
    QString m_nextDueText;
    QString m_failureOverride;
    SessionQueue m_queue;
};
