#include "puzzlestate.h"

#include "coursecatalogue.h"
#include "hebrewspokennames.h"
#include "log.h"
#include "platformservice.h"
#include "progressservice.h"
#include "puzzleaspecttext.h"

#include <QPointer>

#include <algorithm>

PuzzleState::PuzzleState(QObject *parent)
    : QObject(parent)
    , m_isDesktop(PlatformService::instance().isDesktop())
    , m_choices(new PuzzleStripModel(this))
{
    connect(this, &PuzzleState::aspectChanged, this, &PuzzleState::updateChoices);
}

// The target field's state points at the master's card: it goes first.
PuzzleState::~PuzzleState()
{
    delete m_dragTargets;
}

void PuzzleState::setLetter(const QString &letter)
{
    if (m_started || letter == m_letter)
        return;
    m_letter = letter;
    m_isEndzeichen = checkTaskIsEndzeichen();
    emit letterChanged();
}

QString PuzzleState::failureText(DatabaseError::Cause cause)
{
    return QStringLiteral("Das Puzzle zu diesem Buchstaben konnte nicht geladen werden. ")
        + DatabaseError::learnerReason(cause) + QLatin1Char(' ') + DatabaseError::learnerAdvice(cause);
}

QString PuzzleState::headText()
{
    return QStringLiteral("Ziehe jene Aspekte, die zum gewählten Buchstaben gehören, in das umrahmte Feld hinein.");
}

void PuzzleState::start()
{
    if (m_started)
        return;
    m_started = true;
    m_aspectIndex = 0;
    m_isEndzeichen = checkTaskIsEndzeichen();
    fetchPuzzleMaster();
}

QCoro::Task<> PuzzleState::fetchPuzzleMaster()
{
    QPointer<PuzzleState> self(this);
    const QString letter = m_letter;
    std::unique_ptr<PuzzleMaster> master;
    QString failure;
    DatabaseError::Cause cause = DatabaseError::Cause::Unknown;
    try {
        master = co_await PuzzleMaster::create(letter);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
        cause = DatabaseError::causeOf(e);
    }
    if (!self)
        co_return; // the page was closed meanwhile
    if (!master) {
        logLine(lcPuzzle(), QStringLiteral("Puzzle for %1 could not be built: %2").arg(letter, failure));
        m_failureCause = cause;
        m_loadFailed = true;
        emit loadedChanged();
        co_return;
    }
    m_puzzleMaster = std::move(master);
    m_dragTargets = new PuzzleDragTargetsState(&m_puzzleMaster->puzzleCard(), m_isEndzeichen, this);
    connect(m_dragTargets, &PuzzleDragTargetsState::aspectSolved, this, &PuzzleState::progressChanged);
    connect(m_dragTargets, &PuzzleDragTargetsState::puzzleSolved, this, [this] {
        m_puzzleSolved = true;
        const QString letter = m_letter;
        const int wrongDrops = m_dragTargets->wrongDrops();
        // Each aspect as an answer with the letter shown: right only when
        // placed at the first drop, for trial and error solves every puzzle.
        QList<AnswerRecord> answers;
        const QString route = CourseCatalogue::levels().constLast().route;
        for (const Kavrelin::PuzzleAspects aspect : m_dragTargets->placedAtOnce())
            answers << AnswerRecord{route, letter, CourseCatalogue::letterKey, CourseCatalogue::aspect(aspect).key,
                m_puzzleMaster->puzzleCard().value(aspect), true};
        for (const Kavrelin::PuzzleAspects aspect : m_dragTargets->missed())
            answers << AnswerRecord{route, letter, CourseCatalogue::letterKey, CourseCatalogue::aspect(aspect).key,
                QString(), false};
        ProgressService::instance().write([letter, wrongDrops, answers](ProgressStore &store) {
            store.recordPuzzle(letter, wrongDrops);
            for (const AnswerRecord &answer : answers)
                store.recordAnswer(answer);
        });
        emit progressChanged();
        emit feedbackRequested();
    });
    m_isLoaded = true;
    emit loadedChanged();
    emit aspectChanged();
    emit progressChanged();
}

int PuzzleState::aspectCount() const
{
    return m_puzzleMaster ? int(m_puzzleMaster->choiceLists().size()) : 0;
}

std::optional<Kavrelin::PuzzleAspects> PuzzleState::currentAspect() const
{
    if (!m_puzzleMaster || m_aspectIndex >= aspectCount())
        return std::nullopt;
    return m_puzzleMaster->choiceLists().at(m_aspectIndex).aspect();
}

QString PuzzleState::caption() const
{
    const auto aspect = currentAspect();
    return aspect ? puzzleAspectText(*aspect) + QLatin1Char(':') : QString();
}

void PuzzleState::updateChoices()
{
    m_choices->setDraggables(currentAspect() ? m_puzzleMaster->choiceLists().at(m_aspectIndex).draggables()
                                             : QList<PuzzleDraggableModel>());
}

QString PuzzleState::letterSpokenName() const
{
    return HebrewSpokenNames::spoken(m_letter);
}

bool PuzzleState::placeChoice(int row)
{
    if (!m_dragTargets || row < 0 || row >= m_choices->rowCount())
        return false;
    return m_dragTargets->checkOnAccept(m_choices->at(row));
}

bool PuzzleState::checkNextButtonEnable() const
{
    const auto aspect = currentAspect();
    return aspect && m_puzzleMaster->puzzleCard().isSolved(*aspect);
}

QString PuzzleState::stepButtonText() const
{
    return m_puzzleSolved ? QStringLiteral("Zurück zur Auswahl") : QStringLiteral("Nächster Aspekt");
}

void PuzzleState::nextAspect()
{
    if (m_puzzleSolved || !checkNextButtonEnable() || m_aspectIndex >= aspectCount() - 1)
        return;
    ++m_aspectIndex;
    setScrollOffset(0);
    emit aspectChanged();
    emit progressChanged();
}

qreal PuzzleState::scrollRightTarget(qreal offset, qreal step, qreal maxExtent)
{
    logLine(lcPuzzle(), QString::number(offset));
    const qreal target = std::min(offset + step, maxExtent);
    setScrollOffset(target);
    logLine(lcPuzzle(), QString::number(maxExtent));
    return target;
}

qreal PuzzleState::scrollLeftTarget(qreal offset, qreal step, qreal minExtent)
{
    const qreal target = std::max(offset - step, minExtent);
    setScrollOffset(target);
    logLine(lcPuzzle(), QString::number(minExtent));
    return target;
}

void PuzzleState::setScrollOffset(qreal offset)
{
    if (qFuzzyCompare(offset + 1, m_scrollOffset + 1))
        return;
    m_scrollOffset = offset;
    emit scrollOffsetChanged();
}
