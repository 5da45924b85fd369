#pragma once

#include "databaseerror.h"

#include "enums.h"
#include "puzzledragtargetsstate.h"
#include "puzzlemaster.h"
#include "puzzlestripmodel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The puzzle page's state: builds the puzzle for its letter, steps through
// the asked aspects and owns the target field's state, so everything the
// learner placed survives the page's layout changes.
class PuzzleState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString letter READ letter WRITE setLetter NOTIFY letterChanged FINAL)
    Q_PROPERTY(bool isEndzeichen READ isEndzeichen NOTIFY letterChanged FINAL)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT FINAL)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loadedChanged FINAL)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadedChanged FINAL)
    Q_PROPERTY(QString failureText READ failureText NOTIFY loadedChanged FINAL)
    Q_PROPERTY(PuzzleDragTargetsState *dragTargets READ dragTargets NOTIFY loadedChanged FINAL)
    Q_PROPERTY(int aspectCount READ aspectCount NOTIFY loadedChanged FINAL)
    Q_PROPERTY(int aspectIndex READ aspectIndex NOTIFY aspectChanged FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY aspectChanged FINAL)
    // The chips of the current aspect.
    Q_PROPERTY(PuzzleStripModel *choices READ choices CONSTANT FINAL)
    // The letter as a screen reader says it ("Aleph", "End-Kaf").
    Q_PROPERTY(QString letterSpokenName READ letterSpokenName NOTIFY letterChanged FINAL)
    Q_PROPERTY(bool currentAspectSolved READ checkNextButtonEnable NOTIFY progressChanged FINAL)
    Q_PROPERTY(bool puzzleSolved READ puzzleSolved NOTIFY progressChanged FINAL)
    Q_PROPERTY(QString stepButtonText READ stepButtonText NOTIFY progressChanged FINAL)
    Q_PROPERTY(QString headText READ headText CONSTANT FINAL)
    Q_PROPERTY(qreal scrollOffset READ scrollOffset NOTIFY scrollOffsetChanged FINAL)

public:
    explicit PuzzleState(QObject *parent = nullptr);
    ~PuzzleState() override;

    QString letter() const { return m_letter; }
    void setLetter(const QString &letter);

    // Starts building the puzzle; QML starts it when the page is complete.
    void start();

    bool checkTaskIsEndzeichen() const { return PuzzleMaster::isEndzeichen(m_letter); }
    bool isEndzeichen() const { return m_isEndzeichen; }
    bool isDesktop() const { return m_isDesktop; }
    bool isLoaded() const { return m_isLoaded; }
    bool loadFailed() const { return m_loadFailed; }
    // Why the puzzle could not be built and what helps.
    QString failureText() const { return failureText(m_failureCause); }
    static QString failureText(DatabaseError::Cause cause);
    PuzzleDragTargetsState *dragTargets() const { return m_dragTargets; }
    PuzzleMaster *puzzleMaster() const { return m_puzzleMaster.get(); }

    int aspectCount() const;
    int aspectIndex() const { return m_aspectIndex; }
    std::optional<Kavrelin::PuzzleAspects> currentAspect() const;
    QString caption() const;
    PuzzleStripModel *choices() const { return m_choices; }
    QString letterSpokenName() const;
    bool checkNextButtonEnable() const;
    bool puzzleSolved() const { return m_puzzleSolved; }
    QString stepButtonText() const;
    static QString headText();
    qreal scrollOffset() const { return m_scrollOffset; }

    // "Nächster Aspekt": on to the next aspect once the current one is solved.
    Q_INVOKABLE void nextAspect();
    // The chip at `row` placed without a drag (keyboard, screen reader):
    // the same checks as a drop. False when the field refused it.
    Q_INVOKABLE bool placeChoice(int row);
    // The arrows: where the strip should scroll to from `offset`, clamped to
    // its extent; remembered as the scroll offset and written to the log.
    Q_INVOKABLE qreal scrollRightTarget(qreal offset, qreal step, qreal maxExtent);
    Q_INVOKABLE qreal scrollLeftTarget(qreal offset, qreal step, qreal minExtent);

    void classBegin() override { }
    void componentComplete() override { start(); }

signals:
    void letterChanged();
    void loadedChanged();
    void aspectChanged();
    void progressChanged();
    void scrollOffsetChanged();
    // The last asked aspect was solved: show the "Bravo" dialog.
    void feedbackRequested();

private:
    QCoro::Task<> fetchPuzzleMaster();
    void setScrollOffset(qreal offset);
    void updateChoices();

    QString m_letter;
    bool m_isEndzeichen = false;
    const bool m_isDesktop;
    bool m_started = false;
    bool m_isLoaded = false;
    bool m_loadFailed = false;
    DatabaseError::Cause m_failureCause = DatabaseError::Cause::Unknown;
    std::unique_ptr<PuzzleMaster> m_puzzleMaster;
    PuzzleDragTargetsState *m_dragTargets = nullptr;
    int m_aspectIndex = 0;
    bool m_puzzleSolved = false;
    qreal m_scrollOffset = 0;
    PuzzleStripModel *m_choices;
};
