#include "trainingunitchoicechipscreenstate.h"

#include "coursecatalogue.h"
#include "examunitprovider.h"
#include "examunitrepo.h"
#include "log.h"
#include "palette.h"
#include "platformservice.h"
#include "quizspeech.h"
#include "quizunitlook.h"
#include "readingunits.h"

#include <QFuture>

TrainingUnitChoicechipScreenState::TrainingUnitChoicechipScreenState(QObject *parent)
    : QObject(parent)
    , m_isDesktop(PlatformService::instance().isDesktop())
    , m_bloc(ExamUnitProvider::of())
    , m_run(new QuizRun(this))
    , m_choices(new QuizChoiceListModel(this))
{
    connect(&m_pulseController, &QVariantAnimation::valueChanged, this,
        &TrainingUnitChoicechipScreenState::pulseColorChanged);
}

TrainingUnitChoicechipScreenState::~TrainingUnitChoicechipScreenState()
{
    m_pulseController.disconnect(this);
    m_pulseController.stop();
}

void TrainingUnitChoicechipScreenState::setGameModel(const GameModel &gameModel)
{
    if (m_gameModel == gameModel)
        return;
    m_gameModel = gameModel;
    m_run->setPlan(m_gameModel, m_plan);
    emit gameModelChanged();
}

void TrainingUnitChoicechipScreenState::setPlan(const QuizPlan &plan)
{
    if (m_plan == plan)
        return;
    m_plan = plan;
    m_run->setPlan(m_gameModel, m_plan);
    emit gameModelChanged();
}

void TrainingUnitChoicechipScreenState::start()
{
    if (m_started)
        return;
    m_started = true;
    fetchGame(this, m_gameModel, m_plan, false);
}

void TrainingUnitChoicechipScreenState::practiseLowestBoxes()
{
    if (m_phase != Phase::NothingDue)
        return;
    m_run->practise();
    m_game.reset();
    setPhase(Phase::Loading);
    fetchGame(this, m_gameModel, m_plan, true);
}

QCoro::Task<> TrainingUnitChoicechipScreenState::fetchGame(
    QPointer<TrainingUnitChoicechipScreenState> self, GameModel gameModel, QuizPlan plan, bool practice)
{
    std::unique_ptr<Game> game;
    QString failure;
    DatabaseError::Cause cause = DatabaseError::Cause::Unknown;
    try {
        game = co_await QuizRun::createGame(std::move(gameModel), std::move(plan), practice);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
        cause = DatabaseError::causeOf(e);
    }
    if (!self) {
        logLine(lcGame(), QStringLiteral("Quiz closed before its game was ready; the game is dropped."));
        co_return;
    }
    if (game)
        self->gameReady(std::move(game));
    else
        self->gameFailed(failure, cause);
}

void TrainingUnitChoicechipScreenState::gameReady(std::unique_ptr<Game> game)
{
    m_game = std::move(game);
    if (m_plan.kind() == QuizPlan::Kind::CardBox && m_game->examList().isEmpty()) {
        m_run->nothingDue(*m_game);
        setPhase(Phase::NothingDue);
        return;
    }
    if (m_game->examList().isEmpty()) {
        m_failureOverride = m_plan.kind() == QuizPlan::Kind::Reading ? ReadingUnits::nothingToRead()
                                                                     : QStringLiteral("Heute gibt es hier nichts zu üben.");
        gameFailed(QStringLiteral("no units"), DatabaseError::Cause::Unknown);
        return;
    }
    m_queue = SessionQueue(int(m_game->examList().size()));
    ExamUnitRepo::instance().load(m_game->examList());
    m_run->start();
    m_phase = Phase::Running;
    // The first unit is asked for as soon as the page shows the game.
    requestUnit();
    m_firstSerial = m_bloc.lastRequestSerial();
    m_bloc.examUnitStream().listen(this, [this](const ExamUnitElement &element) { receive(element); });
    emit progressTextChanged();
    emit viewChanged();
}

void TrainingUnitChoicechipScreenState::gameFailed(const QString &reason, DatabaseError::Cause cause)
{
    logLine(lcGame(), QStringLiteral("The quiz could not be generated: ") + reason);
    m_failureCause = cause;
    setPhase(Phase::Failed);
}

void TrainingUnitChoicechipScreenState::requestUnit()
{
    m_awaitingUnit = true;
    m_bloc.fetchExamUnit();
}

void TrainingUnitChoicechipScreenState::receive(const ExamUnitElement &element)
{
    // The stream replays the last unit of an earlier quiz to a new listener.
    if (element.serial < m_firstSerial)
        return;
    const quint64 serial = element.serial;
    if (element.unit.isFinished()) {
        try {
            showUnit(element.unit.result(), serial);
        } catch (const std::exception &) {
            showUnit(nullptr, serial);
        }
        return;
    }
    QFuture<ExamUnitPtr>(element.unit)
        .then(this, [this, serial](ExamUnitPtr unit) { showUnit(unit, serial); })
        .onFailed(this, [this, serial] { showUnit(nullptr, serial); });
}

void TrainingUnitChoicechipScreenState::showUnit(const ExamUnitPtr &unit, quint64 serial)
{
    if (serial < m_shownSerial)
        return;
    m_shownSerial = serial;
    m_awaitingUnit = false;
    m_examUnit = unit;
    m_choices->reset(currentChoices());
    emit unitChanged();
    emit choicesChanged();
    emit progressTextChanged();
    emit viewChanged();
}

TrainingUnitChoicechipScreenState::View TrainingUnitChoicechipScreenState::view() const
{
    switch (m_phase) {
    case Phase::Loading:
        return View::Loading;
    case Phase::Failed:
        return View::Failed;
    case Phase::NothingDue:
        return View::NothingDue;
    case Phase::Running:
        break;
    case Phase::Finished:
        return View::Result;
    }
    return m_examUnit ? View::Unit : View::Waiting;
}

void TrainingUnitChoicechipScreenState::setPhase(Phase phase)
{
    const bool toResult = phase == Phase::Finished && m_phase != Phase::Finished;
    m_phase = phase;
    if (toResult) {
        logLine(lcGame(), resultText());
        m_pulseController.stop();
    }
    emit viewChanged();
}

QString TrainingUnitChoicechipScreenState::failureText(DatabaseError::Cause cause)
{
    return QStringLiteral("Das Quiz konnte nicht geladen werden: ") + DatabaseError::learnerReason(cause)
        + QLatin1Char('\n') + DatabaseError::learnerAdvice(cause);
}

int TrainingUnitChoicechipScreenState::unitCount() const
{
    return m_game ? int(m_game->examList().size()) : 0;
}

QString TrainingUnitChoicechipScreenState::task() const
{
    return m_examUnit ? getTaskLeft(m_examUnit->task()) : QString();
}

QString TrainingUnitChoicechipScreenState::additionalTasks() const
{
    return m_examUnit ? getAdditionalTasks(m_examUnit->taskModel().tasks()) : QString();
}

QString TrainingUnitChoicechipScreenState::rightTitle() const
{
    return m_examUnit && !m_examUnit->cAs().isEmpty() ? m_examUnit->cAs().first().title() : QString();
}

QString TrainingUnitChoicechipScreenState::heardLetter() const
{
    if (!m_hasSelected || !m_plan.showsVerdicts())
        return QString();
    // The right answer when it is the letter, else the question.
    return QuizUnitLook::letterAmong(rightTitle(), task());
}

QString TrainingUnitChoicechipScreenState::taskSound() const
{
    const ModeUnits::UnitInfo *info = currentInfo();
    return info ? ModeUnits::soundAsked(*info) : QString();
}

QString TrainingUnitChoicechipScreenState::questionRecording() const
{
    return QuizUnitLook::questionRecording(m_plan, currentInfo());
}

bool TrainingUnitChoicechipScreenState::choicesAreRecordings() const
{
    return QuizUnitLook::choicesAreRecordings(m_plan, currentInfo());
}

QuizChoiceStand TrainingUnitChoicechipScreenState::choiceStand() const
{
    std::optional<QString> right;
    if (m_examUnit && !m_examUnit->cAs().isEmpty())
        right = m_examUnit->cAs().first().title();
    return {m_selectedAnswer, m_hasSelected && m_plan.showsVerdicts(), right};
}

QList<QuizChoice> TrainingUnitChoicechipScreenState::currentChoices() const
{
    if (!m_examUnit)
        return {};
    const QStringList titles = choiceTitles();
    return choiceStand().choices(titles, QuizSpeech::choiceNames(task(), titles));
}

void TrainingUnitChoicechipScreenState::choicesUpdated()
{
    m_choices->update(currentChoices());
    emit choicesChanged();
}

QStringList TrainingUnitChoicechipScreenState::choiceTitles() const
{
    QStringList titles;
    if (m_examUnit)
        for (const AnswerModel &answer : m_examUnit->pAs())
            titles << answer.title();
    return titles;
}

QString TrainingUnitChoicechipScreenState::progressText() const
{
    QStringList lines{octaveProgress(), passProgress()};
    // The exam and the card box have no pass to count.
    if (m_plan.kind() != QuizPlan::Kind::Level)
        lines.removeAll(QString());
    lines << QStringLiteral("G: ") + QString::number(m_unitNumber) + QStringLiteral(" / ") + QString::number(unitCount());
    return lines.join(QLatin1Char('\n'));
}

QString TrainingUnitChoicechipScreenState::spokenProgress() const
{
    return QuizSpeech::progress(progressText());
}

QString TrainingUnitChoicechipScreenState::spokenQuestion() const
{
    if (!m_examUnit)
        return {};
    // Until the next unit arrives the answered one stays on screen, and so its number.
    return QuizSpeech::question({
        .number = m_awaitingUnit ? m_unitNumber - 1 : m_unitNumber,
        .count = unitCount(),
        .prompt = prompt(),
        .byRecording = !questionRecording().isEmpty(),
        .task = task(),
        .choiceTitles = choiceTitles(),
        .additionalTasks = m_examUnit->taskModel().tasks().value_or(QStringList()),
    });
}

QString TrainingUnitChoicechipScreenState::spokenVerdict() const
{
    // The exam judges nothing on the page.
    if (!m_hasSelected || !m_plan.showsVerdicts() || !m_examUnit)
        return {};
    return QuizSpeech::verdict({
        .selected = m_selectedAnswer,
        .right = rightTitle(),
        .choiceTitles = choiceTitles(),
        .task = task(),
        .choicesAreRecordings = choicesAreRecordings(),
        .taskWasHeard = !taskSound().isEmpty(),
    });
}

int TrainingUnitChoicechipScreenState::correctAnswersCount() const
{
    return m_game ? m_game->correctAnswersCount() : 0;
}

QString TrainingUnitChoicechipScreenState::resultText() const
{
    // A session counts each unit once, by its first answer.
    const int count = m_plan.repeatsMistakes() && m_game ? m_game->firstTryCount() : unitCount();
    return QStringLiteral("Richtige Antworten:\n") + QString::number(correctAnswersCount()) + QStringLiteral(" von ")
        + QString::number(count);
}

QString TrainingUnitChoicechipScreenState::prompt() const
{
    const ModeUnits::UnitInfo *info = currentInfo();
    return info ? QuizUnitLook::prompt(m_plan, *info, m_game->isIntroduction(m_unitNumber - 1)) : QString();
}

const ModeUnits::UnitInfo *TrainingUnitChoicechipScreenState::currentInfo() const
{
    const int index = m_unitNumber - 1;
    return m_game && m_examUnit && index >= 0 && index < m_game->unitInfos().size() ? &m_game->unitInfos().at(index)
                                                                                   : nullptr;
}

bool TrainingUnitChoicechipScreenState::hasUnitColor() const
{
    return m_plan.kind() != QuizPlan::Kind::Level && currentInfo();
}

QColor TrainingUnitChoicechipScreenState::unitColor() const
{
    const ModeUnits::UnitInfo *info = currentInfo();
    return info ? QuizUnitLook::color(*info) : QColor::fromRgba(palette::chalk);
}

bool TrainingUnitChoicechipScreenState::asksBeforeLeaving() const
{
    // An exam run cannot be taken up again; one answer given is worth asking.
    const View now = view();
    return m_run->isExam() && (now == View::Unit || now == View::Waiting);
}

QUrl TrainingUnitChoicechipScreenState::feedbackPicture() const
{
    const QString picture = CourseCatalogue::feedback(correctAnswersCount(), unitCount()).picture;
    return picture.isEmpty() ? QUrl() : PlatformService::instance().assetUrl(picture);
}

QString TrainingUnitChoicechipScreenState::feedbackText() const
{
    return CourseCatalogue::feedback(correctAnswersCount(), unitCount()).words;
}

QColor TrainingUnitChoicechipScreenState::checkVerdict(const QString &title) const
{
    switch (verdictOf(title)) {
    case QuizVerdict::Right:
        return QColor::fromRgba(palette::right);
    case QuizVerdict::Wrong:
        return QColor::fromRgba(palette::wrong);
    case QuizVerdict::Missed:
        return pulseColor();
    case QuizVerdict::Unjudged:
        break;
    }
    return QColor(Qt::transparent);
}

bool TrainingUnitChoicechipScreenState::chooseAnswer(const QString &title)
{
    // The exam shows no verdict, so its answer may change until "Weiter".
    const bool changing = m_run->isExam() && m_hasSelected;
    if (view() != View::Unit || (m_hasSelected && !changing) || m_awaitingUnit)
        return false;
    QList<AnswerModel> &answers = m_examUnit->pAs();
    const bool offered = std::any_of(
        answers.cbegin(), answers.cend(), [&](const AnswerModel &answer) { return answer.title() == title; });
    if (!offered || (changing && title == m_selectedAnswer))
        return false;
    if (changing) {
        for (AnswerModel &answer : answers)
            answer.setSelected(false);
        logLine(lcGame(), QStringLiteral("Exam: answer changed to ") + title);
    }

    m_pulseController.pulse();
    logLine(lcGame(), QStringLiteral("Chip: weiterBtnEnable = ") + boolText(weiterBtnEnable()));
    logLine(lcGame(), QStringLiteral("Chip: hasSelected = ") + boolText(m_hasSelected));
    m_selectedAnswer = title;
    m_hasSelected = true;
    for (AnswerModel &answer : answers)
        if (answer.title() == title)
            answer.setSelected(true);
    for (const AnswerModel &answer : std::as_const(answers))
        logLine(lcGame(), answer.title() + QStringLiteral(": ") + boolText(answer.isSelected()));
    // The exam judges the answer that stands when "Weiter" is pressed.
    if (!m_run->isExam())
        judge();
    choicesUpdated();
    return true;
}

void TrainingUnitChoicechipScreenState::judge()
{
    const int index = m_unitNumber - 1;
    // A new card's introduction shows the answer: nothing to judge or keep.
    if (m_game->isIntroduction(index))
        return;
    const bool repeat = m_game->isRepeat(index);
    // A mistake asked again scores nothing, right or wrong.
    const bool right = repeat ? Game::isRight(*m_examUnit) : m_game->checkExam(*m_examUnit);
    m_run->answered(*m_game, {index, task(), m_selectedAnswer, rightTitle(), right});
    if (m_plan.repeatsMistakes()) {
        const int at = m_queue.answer(right);
        if (at >= 0) {
            const ExamUnitPtr again = m_game->insertRepeat(index, at);
            ExamUnitRepo::instance().insert(at, again);
            logLine(lcGame(), QStringLiteral("Asked again as question %1: ").arg(at + 1) + task());
            emit progressTextChanged();
            emit viewChanged();
        }
    }
}

bool TrainingUnitChoicechipScreenState::chooseAnswerAt(int index)
{
    if (!m_examUnit || index < 0 || index >= m_examUnit->pAs().size())
        return false;
    return chooseAnswer(m_examUnit->pAs().at(index).title());
}

void TrainingUnitChoicechipScreenState::pressWeiter()
{
    if (!weiterBtnEnable())
        return;
    if (m_run->isExam() && m_examUnit)
        judge();
    // The press itself starts the quiz: quizStarted() holds from here on.
    logLine(lcGame(), QStringLiteral("weiterBtnEnable: ") + boolText(weiterBtnEnable()));
    logLine(lcGame(), QStringLiteral("initialized: ") + boolText(initialized()));
    logLine(lcGame(), QStringLiteral("quizStarted: ") + boolText(true));
    const bool last = m_unitNumber >= unitCount();
    if (!last) {
        m_queue.next();
        requestUnit();
        ++m_unitNumber;
        emit progressTextChanged();
    } else {
        m_run->finish(*m_game);
    }
    m_hasSelected = false;
    m_selectedAnswer.clear();
    choicesUpdated();
    if (last)
        setPhase(Phase::Finished);
    else
        emit viewChanged();
}

bool TrainingUnitChoicechipScreenState::isHebrew(const QString &text)
{
    return CourseCatalogue::isHebrew(text);
}

QString TrainingUnitChoicechipScreenState::getTaskLeft(const QString &text)
{
    const qsizetype separator = text.indexOf(QLatin1Char('|'));
    return separator < 0 ? text : text.left(separator);
}

QString TrainingUnitChoicechipScreenState::getAdditionalTasks(const std::optional<QStringList> &tasks)
{
    return tasks ? tasks->join(QStringLiteral(" - ")) : QString();
}
