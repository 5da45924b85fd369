#include "trainingunitchoicechipscreenstate.h"

#include "examunitprovider.h"
#include "examunitrepo.h"
#include "hebrewspokennames.h"
#include "cardboxschedule.h"
#include "coursecatalogue.h"
#include "log.h"
#include "platformservice.h"
#include "progressservice.h"

#include <QFuture>

TrainingUnitChoicechipScreenState::TrainingUnitChoicechipScreenState(QObject *parent)
    : QObject(parent)
    , m_isDesktop(PlatformService::instance().isDesktop())
    , m_bloc(ExamUnitProvider::of())
    , m_choices(new QuizChoiceListModel(this))
    , m_mistakes(new MistakesModel(this))
{
    m_pulseController.setDuration(pulseMs);
    m_pulseController.setStartValue(0.0);
    m_pulseController.setEndValue(1.0);
    connect(&m_pulseController, &QVariantAnimation::valueChanged, this,
        &TrainingUnitChoicechipScreenState::pulseColorChanged);
    // Back and forth without end once started.
    connect(&m_pulseController, &QAbstractAnimation::finished, this, [this] {
        m_pulseController.setDirection(m_pulseController.direction() == QAbstractAnimation::Forward
                ? QAbstractAnimation::Backward
                : QAbstractAnimation::Forward);
        m_pulseController.start();
    });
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
    emit gameModelChanged();
}

QString TrainingUnitChoicechipScreenState::route() const
{
    if (!m_route.isEmpty())
        return m_route;
    if (m_plan.kind() != QuizPlan::Kind::Level)
        return {}; // the modes page's runs are no level quiz, whatever they ask
    for (const CourseCatalogue::Level &level : CourseCatalogue::levels())
        for (const CourseCatalogue::Quiz &quiz : level.quizzes)
            if (quiz.questionKeys == m_gameModel.questionColumns()
                && QStringList{quiz.answerKey} == m_gameModel.answerColumns())
                return quiz.route;
    return {};
}

void TrainingUnitChoicechipScreenState::setRoute(const QString &route)
{
    if (route == m_route)
        return;
    m_route = route;
    emit routeChanged();
}

QString TrainingUnitChoicechipScreenState::letterOf(const GameModel &gameModel, const ExamUnitModel &unit)
{
    const QString task = getTaskLeft(unit.task());
    if (gameModel.questionColumns().value(0) != CourseCatalogue::letterKey
        && gameModel.answerColumns().contains(CourseCatalogue::letterKey) && !unit.cAs().isEmpty())
        return unit.cAs().first().title();
    return task;
}

void TrainingUnitChoicechipScreenState::setPlan(const QuizPlan &plan)
{
    if (m_plan == plan)
        return;
    m_plan = plan;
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
    if (!m_nothingDue)
        return;
    debugLine(lcGame(), QStringLiteral("Nothing due: the learner practises the lowest boxes."));
    m_nothingDue = false;
    m_game.reset();
    m_gameLoaded = false;
    m_nextDueText.clear();
    emit cardBoxChanged();
    viewUpdated();
    fetchGame(this, m_gameModel, m_plan, true);
}

QCoro::Task<> TrainingUnitChoicechipScreenState::fetchGame(
    QPointer<TrainingUnitChoicechipScreenState> self, GameModel gameModel, QuizPlan plan, bool practice)
{
    std::unique_ptr<Game> game;
    QString failure;
    DatabaseError::Cause cause = DatabaseError::Cause::Unknown;
    try {
        // Two statements: g++ 12 miscompiles co_await inside ?: .
        if (plan.kind() == QuizPlan::Kind::CardBox)
            game = co_await Game::createCardBoxSession(std::move(gameModel), std::move(plan),
                ProgressService::instance().read<CardBoxSession::Stored>(&CardBoxSession::stored), practice);
        else if (plan.kind() == QuizPlan::Kind::Today)
            game = co_await Game::createTodaySession(std::move(gameModel), std::move(plan),
                ProgressService::instance().read<TodayPlan::Stored>(&TodayPlan::stored));
        else
            game = co_await Game::create(std::move(gameModel), std::move(plan));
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
    if (isCardBox() && m_game->examList().isEmpty()) {
        m_nothingDue = true;
        m_nextDueText = CardBoxSession::nextDueText({false, m_game->nextCardDue()});
        debugLine(lcGame(), QStringLiteral("No card is due: ") + m_nextDueText);
        emit cardBoxChanged();
        viewUpdated();
        return;
    }
    if (m_game->examList().isEmpty()) {
        gameFailed(QStringLiteral("no units"), DatabaseError::Cause::Unknown);
        m_failureOverride = QStringLiteral("Heute gibt es hier nichts zu üben.");
        viewUpdated();
        return;
    }
    m_queue = SessionQueue(int(m_game->examList().size()));
    m_startedAt = QDateTime::currentDateTime();
    ExamUnitRepo::instance().load(m_game->examList());
    m_gameLoaded = true;
    m_examClock.start();
    // The first unit is asked for as soon as the page shows the game.
    m_firstUnitPending = false;
    m_initialized = true;
    requestUnit();
    m_firstSerial = m_bloc.lastRequestSerial();
    m_bloc.examUnitStream().listen(this, [this](const ExamUnitElement &element) { receive(element); });
    emit progressTextChanged();
    viewUpdated();
}

void TrainingUnitChoicechipScreenState::gameFailed(const QString &reason, DatabaseError::Cause cause)
{
    logLine(lcGame(), QStringLiteral("The quiz could not be generated: ") + reason);
    m_failureCause = cause;
    m_loadFailed = true;
    viewUpdated();
}

void TrainingUnitChoicechipScreenState::requestUnit()
{
    m_awaitingUnit = true;
    m_bloc.fetchExamUnit();
    emit unitNumberChanged();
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
    emit unitNumberChanged();
    m_examUnit = unit;
    m_octaveProgress = unit ? unit->octaveProgress() : QString();
    m_passProgress = unit ? unit->passProgress() : QString();
    m_choices->reset(currentChoices());
    emit unitChanged();
    emit choicesChanged();
    emit progressTextChanged();
    viewUpdated();
}

TrainingUnitChoicechipScreenState::View TrainingUnitChoicechipScreenState::view() const
{
    if (m_loadFailed)
        return View::Failed;
    if (m_nothingDue)
        return View::NothingDue;
    if (!m_gameLoaded || m_quizFinished)
        return m_game && m_initialized && m_quizStarted ? View::Result : View::Loading;
    return m_examUnit ? View::Unit : View::Waiting;
}

void TrainingUnitChoicechipScreenState::viewUpdated()
{
    const View now = view();
    if (now == View::Result && m_lastView != View::Result) {
        logLine(lcGame(), resultText());
        m_pulseController.stop();
    }
    m_lastView = now;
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

QString TrainingUnitChoicechipScreenState::taskSpokenName() const
{
    return HebrewSpokenNames::spoken(task());
}

QString TrainingUnitChoicechipScreenState::additionalTasks() const
{
    return m_examUnit ? getAdditionalTasks(m_examUnit->taskModel().tasks()) : QString();
}

QString TrainingUnitChoicechipScreenState::correctAnswer() const
{
    return m_examUnit && !m_examUnit->cAs().isEmpty() ? m_examUnit->cAs().first().title() : QString();
}

QList<QuizChoice> TrainingUnitChoicechipScreenState::currentChoices() const
{
    QList<QuizChoice> list;
    if (!m_examUnit)
        return list;
    const QList<AnswerModel> &answers = m_examUnit->pAs();
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QuizChoice choice;
        choice.title = answers.at(i).title();
        choice.hebrew = isHebrew(choice.title);
        choice.spokenName = HebrewSpokenNames::spoken(choice.title);
        choice.verdict = verdictOf(choice.title);
        if (!m_plan.showsVerdicts())
            choice.fill = choice.title == m_selectedAnswer ? QColor::fromRgba(palette::examChosen) : QColor(Qt::transparent);
        else
            choice.fill = choice.verdict == QuizVerdict::Missed ? QColor(Qt::transparent) : checkVerdict(choice.title);
        choice.selected = choice.title == m_selectedAnswer;
        choice.shortcut = i < 9 ? int(i) + 1 : 0;
        list << choice;
    }
    return list;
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
    QStringList lines{m_octaveProgress, m_passProgress};
    // The exam and the card box have no pass to count.
    if (m_plan.kind() != QuizPlan::Kind::Level)
        lines.removeAll(QString());
    lines << QStringLiteral("G: ") + QString::number(m_unitNumber) + QStringLiteral(" / ") + QString::number(unitCount());
    return lines.join(QLatin1Char('\n'));
}

QColor TrainingUnitChoicechipScreenState::pulseColor() const
{
    // From transparent black to opaque green, channel by channel.
    const qreal t = m_pulseController.currentValue().toReal();
    const QColor green = QColor::fromRgba(rightColor);
    return QColor::fromRgbF(green.redF() * t, green.greenF() * t, green.blueF() * t, t);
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
    return info && m_plan.kind() != QuizPlan::Kind::Level ? CourseCatalogue::promptFor(info->askedAspect, info->answerAspect)
                                                           : QString();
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
    // The symbolism's colours, as its level quizzes show them.
    const ModeUnits::UnitInfo *info = currentInfo();
    const QString aspect = info ? CourseCatalogue::testedAspect(info->askedAspect, info->answerAspect) : QString();
    if (aspect == CourseCatalogue::aspect(Kavrelin::PuzzleAspects::symbolik_rot).key)
        return QColor::fromRgba(palette::symbolRed);
    if (aspect == CourseCatalogue::aspect(Kavrelin::PuzzleAspects::symbolik_blau).key)
        return QColor::fromRgba(palette::symbolBlue);
    return QColor::fromRgba(palette::chalk);
}

QString TrainingUnitChoicechipScreenState::backText() const
{
    switch (m_plan.kind()) {
    case QuizPlan::Kind::Octaves:
    case QuizPlan::Kind::Exam:
    case QuizPlan::Kind::CardBox:
        return QStringLiteral("Zurück zu Training/Prüfung");
    case QuizPlan::Kind::Cell:
        return QStringLiteral("Zurück zum Lernstand");
    case QuizPlan::Kind::Level:
    case QuizPlan::Kind::Today:
        break;
    }
    return QStringLiteral("Zurück zur Übersicht");
}

bool TrainingUnitChoicechipScreenState::asksBeforeLeaving() const
{
    // An exam run cannot be taken up again; one answer given is worth asking.
    const View now = view();
    return isExam() && !m_quizFinished && (now == View::Unit || now == View::Waiting);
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

QuizVerdict::Verdict TrainingUnitChoicechipScreenState::verdictOf(const QString &title) const
{
    if (!m_hasSelected || !m_plan.showsVerdicts())
        return QuizVerdict::Unjudged;
    const bool chosen = title == m_selectedAnswer;
    const bool right = title == correctAnswer() && m_examUnit && !m_examUnit->cAs().isEmpty();
    if (chosen)
        return right ? QuizVerdict::Right : QuizVerdict::Wrong;
    return right ? QuizVerdict::Missed : QuizVerdict::Unjudged;
}

QColor TrainingUnitChoicechipScreenState::checkVerdict(const QString &title) const
{
    switch (verdictOf(title)) {
    case QuizVerdict::Right:
        return QColor::fromRgba(rightColor);
    case QuizVerdict::Wrong:
        return QColor::fromRgba(wrongColor);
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
    const bool changing = isExam() && m_hasSelected;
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

    startPulse();
    logLine(lcGame(), QStringLiteral("Chip: weiterBtnEnable = ") + boolText(m_weiterBtnEnable));
    logLine(lcGame(), QStringLiteral("Chip: hasSelected = ") + boolText(m_hasSelected));
    m_selectedAnswer = title;
    m_hasSelected = true;
    m_weiterBtnEnable = true;
    for (AnswerModel &answer : answers)
        if (answer.title() == title)
            answer.setSelected(true);
    for (const AnswerModel &answer : std::as_const(answers))
        logLine(lcGame(), answer.title() + QStringLiteral(": ") + boolText(answer.isSelected()));
    // The exam judges the answer that stands when "Weiter" is pressed.
    if (!isExam())
        judge();
    choicesUpdated();
    return true;
}

void TrainingUnitChoicechipScreenState::judge()
{
    const int index = m_unitNumber - 1;
    const bool repeat = m_game->isRepeat(index);
    // A mistake asked again scores nothing, right or wrong.
    const bool right = repeat ? Game::isRight(*m_examUnit) : m_game->checkExam(*m_examUnit);
    recordAnswer(right);
    noteAnswer(right);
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
    if (!m_weiterBtnEnable)
        return;
    if (isExam() && m_examUnit)
        judge();
    m_quizStarted = true;
    logLine(lcGame(), QStringLiteral("weiterBtnEnable: ") + boolText(m_weiterBtnEnable));
    logLine(lcGame(), QStringLiteral("initialized: ") + boolText(m_initialized));
    logLine(lcGame(), QStringLiteral("quizStarted: ") + boolText(m_quizStarted));
    if (m_unitNumber < unitCount()) {
        m_queue.next();
        requestUnit();
        ++m_unitNumber;
        emit unitNumberChanged();
        emit progressTextChanged();
    } else {
        m_quizFinished = true;
        if (isExam())
            finishExam();
        else if (isCardBox() || isToday())
            finishCardBoxSession();
        else
            recordQuiz();
    }
    m_hasSelected = false;
    m_weiterBtnEnable = false;
    m_selectedAnswer.clear();
    choicesUpdated();
    viewUpdated();
}

void TrainingUnitChoicechipScreenState::recordAnswer(bool right)
{
    const QString correct = correctAnswer();
    const int index = m_unitNumber - 1;
    AnswerRecord answer{route(), letterOf(m_gameModel, *m_examUnit), m_gameModel.questionColumns().value(0),
        m_gameModel.answerColumns().value(0), m_selectedAnswer, right};
    // A mode's units each have their own letter and direction.
    if (m_game && index >= 0 && index < m_game->unitInfos().size()) {
        const ModeUnits::UnitInfo &info = m_game->unitInfos().at(index);
        answer.letter = info.letter;
        answer.askedAspect = info.askedAspect;
        answer.answerAspect = info.answerAspect;
    }
    if (!right)
        m_mistakes->append({task(), m_selectedAnswer, correct, answer.askedAspect, answer.answerAspect});
    // Queued to the store's thread: the chips change colour without waiting.
    ProgressService::instance().write([answer](ProgressStore &store) { store.recordAnswer(answer); });
    if (m_game && m_game->movesCard(index))
        recordCard(right);
}

void TrainingUnitChoicechipScreenState::recordCard(bool right)
{
    const int index = m_unitNumber - 1;
    if (!m_game || index < 0 || index >= m_game->unitInfos().size())
        return;
    const ModeUnits::UnitInfo &info = m_game->unitInfos().at(index);
    const CardKey key{info.letter, info.askedAspect, info.answerAspect};
    const bool practice = m_game->isCardPractice();
    // The move comes back from the store's thread; the page counts it then.
    ProgressService::instance()
        .read<CardMove>([key, right, practice](ProgressStore &store) { return CardBoxSession::record(store, key, right, practice); })
        .then(this,
            [this](const CardMove &move) {
                // A wrong answer sends any card to box 1, one already there included.
                if (move.toBox > move.fromBox)
                    ++m_cardsMovedUp;
                else if (move.toBox == CardBoxSchedule::kFirstBox)
                    ++m_cardsFellBack;
                emit cardBoxChanged();
            })
        .onFailed(this, [] { logLine(lcProgress(), QStringLiteral("A card's move could not be stored.")); });
}

void TrainingUnitChoicechipScreenState::finishCardBoxSession()
{
    if (!m_game)
        return;
    const QList<CardKey> deck = m_game->cardDeck();
    // Queued behind the session's moves, so it sees them all.
    ProgressService::instance()
        .read<CardBoxSession::Outlook>([deck](ProgressStore &store) { return CardBoxSession::outlook(store, deck); })
        .then(this,
            [this](const CardBoxSession::Outlook &outlook) {
                m_nextDueText = CardBoxSession::nextDueText(outlook);
                debugLine(lcGame(), QStringLiteral("Card box session finished: %1 up, %2 back; %3")
                                      .arg(m_cardsMovedUp)
                                      .arg(m_cardsFellBack)
                                      .arg(m_nextDueText));
                emit cardBoxChanged();
            })
        .onFailed(this, [] { logLine(lcProgress(), QStringLiteral("The card box's next day could not be read.")); });
}

QString TrainingUnitChoicechipScreenState::movedUpText() const
{
    return CardBoxSession::movedUpText(m_cardsMovedUp);
}

QString TrainingUnitChoicechipScreenState::fellBackText() const
{
    return CardBoxSession::fellBackText(m_cardsFellBack);
}

void TrainingUnitChoicechipScreenState::recordQuiz()
{
    if (route().isEmpty())
        return; // a training run of the modes page is no quiz of a level
    QuizRecord quiz{route(), correctAnswersCount(), unitCount(), m_startedAt};
    ProgressService::instance().write([quiz](ProgressStore &store) { store.recordQuiz(quiz); });
}

void TrainingUnitChoicechipScreenState::startPulse()
{
    if (m_pulseController.state() == QAbstractAnimation::Running) {
        m_pulseController.setDirection(QAbstractAnimation::Forward);
        return;
    }
    m_pulseController.setDirection(QAbstractAnimation::Forward);
    m_pulseController.start();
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

QString TrainingUnitChoicechipScreenState::feedbackAsset(int correctAnswersCount)
{
    return CourseCatalogue::feedbackPicture(correctAnswersCount);
}

void TrainingUnitChoicechipScreenState::noteAnswer(bool right)
{
    if (!isExam() || right || !m_game)
        return;
    const int index = m_unitNumber - 1;
    if (index < 0 || index >= m_game->unitInfos().size())
        return;
    const ModeUnits::UnitInfo &info = m_game->unitInfos().at(index);
    m_examMistakes << ExamMistake{info.letter, info.askedAspect, info.answerAspect, m_selectedAnswer, correctAnswer()};
}

void TrainingUnitChoicechipScreenState::finishExam()
{
    m_examDurationMs = m_examClock.elapsed();
    ExamRecord record;
    record.score = correctAnswersCount();
    record.count = unitCount();
    record.durationMs = m_examDurationMs;
    record.mistakes = m_examMistakes;
    debugLine(lcGame(), QStringLiteral("Exam finished: %1 / %2").arg(record.score).arg(record.count));
    ProgressService::instance().write([record](ProgressStore &store) { store.recordExam(record); });
}

QString TrainingUnitChoicechipScreenState::durationText(qint64 ms)
{
    const qint64 seconds = (ms + 500) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TrainingUnitChoicechipScreenState::examTimeText() const
{
    return isExam() && m_quizFinished ? QStringLiteral("Zeit: ") + durationText(m_examDurationMs) + QStringLiteral(" min")
                                      : QString();
}
