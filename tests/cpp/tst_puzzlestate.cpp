// The puzzle's target field and page state: which drops are taken, when an
// aspect and the puzzle count as solved, stepping, the arrows, and the
// letter grid's labels.
#include "puzzledragtargetsstate.h"
#include "puzzleoverviewlayout.h"
#include "puzzlestate.h"
#include "testprobe.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace TestSupport;
using Kavrelin::PuzzleAspects;

namespace {

// The constructor takes seven strings, so a swapped pair would still compile. Its order is Latin
// letter, spelling, number, name, meaning, red, blue, which differs from the order of the aspects
// used elsewhere in the tests.
PuzzleCardModel alephCard()
{
    return PuzzleCardModel(QStringLiteral("A"), QStringLiteral("אלף"), QStringLiteral("1"), QStringLiteral("Aleph"),
        QStringLiteral("Rind"), QStringLiteral("Luft"), QStringLiteral("Zünglein"));
}

// Decodes as UTF-8 because many of the chips carry Hebrew text.
PuzzleDraggableModel chip(const char *value, PuzzleAspects aspect)
{
    return PuzzleDraggableModel(QString::fromUtf8(value), aspect);
}

// Places the right value of every asked aspect but `except`.
void solveAllBut(PuzzleDragTargetsState &targets, const PuzzleCardModel &card, PuzzleAspects except)
{
    // Unasked aspects are passed over, since checkOnAccept refuses them. One drop is therefore
    // left open: a letter gets 6 of its 7 chips, a final form 4 of its 5.
    for (PuzzleAspects aspect : {PuzzleAspects::lat_buchstabe, PuzzleAspects::zahl, PuzzleAspects::schreibweise,
             PuzzleAspects::bedeutung, PuzzleAspects::name, PuzzleAspects::symbolik_rot, PuzzleAspects::symbolik_blau})
        if (aspect != except && targets.isAsked(aspect))
            QVERIFY(targets.checkOnAccept(PuzzleDraggableModel(card.value(aspect), aspect)));
}

// Waits for either outcome, so a failed build ends the wait at once instead of running into the
// timeout. True says only that loading is over; callers still check isLoaded() or loadFailed().
bool waitLoaded(PuzzleState &state)
{
    return QTest::qWaitFor([&] { return state.isLoaded() || state.loadFailed(); });
}

} // namespace

// Works on two levels. The target field is tested alone on a handmade card, where each drop is a
// direct call; the page state is tested with the real content, which has to load through start()
// and the event loop first.
class PuzzleStateTest : public QObject
{
    Q_OBJECT

private slots:
    // Needed by the tests that start a PuzzleState; those on alephCard() never read the database.
    void initTestCase() { useBuiltDatabase(); }

    // A wrong chip blocks its slot until the trash can takes it; then the
    // right chip solves the aspect.
    void wrongChipBlocksItsSlot()
    {
        // The targets get a pointer to this card and record solved aspects in it. It is declared
        // first so that it is destroyed last.
        PuzzleCardModel card = alephCard();
        PuzzleDragTargetsState targets(&card, false);
        QSignalSpy solved(&targets, &PuzzleDragTargetsState::aspectSolved);

        // True means the chip was taken, not that it is right: a wrong chip lands in the slot, but
        // neither marks the card nor sends aspectSolved.
        QVERIFY(targets.checkOnAccept(chip("בית", PuzzleAspects::schreibweise)));
        QCOMPARE(targets.schreibweiseSlot(), QStringLiteral("בית"));
        QVERIFY(!card.schreibweiseSolved());
        QCOMPARE(solved.count(), 0);
        // The row of a slot is the numeric value of its aspect, so the enum's order and the
        // model's rows have to stay in step.
        const auto slot = targets.slotModels()->at(int(PuzzleAspects::schreibweise));
        QVERIFY(slot.wrong());

        // The question while dragging and the drop itself must give the same answer, and the
        // refused drop must leave the wrong chip where it is.
        QVERIFY(!targets.checkWillAcceptDrop(chip("אלף", PuzzleAspects::schreibweise)));
        QVERIFY(!targets.checkOnAccept(chip("אלף", PuzzleAspects::schreibweise)));
        QCOMPARE(targets.schreibweiseSlot(), QStringLiteral("בית"));
        // Other slots still take their chips.
        QVERIFY(targets.checkWillAcceptDrop(chip("1", PuzzleAspects::zahl)));

        // Clearing is what reopens the slot; without it the right chip would be refused as above.
        targets.emptyWrongSlot(PuzzleAspects::schreibweise);
        QCOMPARE(targets.schreibweiseSlot(), QString());
        QVERIFY(targets.checkOnAccept(chip("אלף", PuzzleAspects::schreibweise)));
        QVERIFY(card.schreibweiseSolved());
        QCOMPARE(solved.count(), 1);

        // A solved chip stays, and its slot takes nothing more.
        targets.emptyWrongSlot(PuzzleAspects::schreibweise);
        // emptyWrongSlot clears only a slot whose chip is wrong, so calling it on a solved aspect
        // has no effect.
        QCOMPARE(targets.schreibweiseSlot(), QStringLiteral("אלף"));
        QVERIFY(!targets.checkWillAcceptDrop(chip("בית", PuzzleAspects::schreibweise)));
    }

    void refusesWhatIsNotAsked_data()
    {
        QTest::addColumn<bool>("isEndzeichen");
        QTest::addColumn<PuzzleDraggableModel>("draggable");
        QTest::addColumn<bool>("accepted");
        // A number outside the enum. Since an aspect's number doubles as a slot row and there are
        // just 7 rows, it has to be refused before it is used as one.
        const auto unknown = PuzzleAspects(42);
        QTest::newRow("meaning, letter") << false << chip("Rind", PuzzleAspects::bedeutung) << true;
        // The chip carries the card's right value, so the refusal can only come from the aspect
        // not being asked for a final form.
        QTest::newRow("meaning, final form") << true << chip("Rind", PuzzleAspects::bedeutung) << false;
        QTest::newRow("name, final form") << true << chip("Aleph", PuzzleAspects::name) << false;
        QTest::newRow("red, final form") << true << chip("Luft", PuzzleAspects::symbolik_rot) << true;
        QTest::newRow("unknown aspect") << false << chip("A", unknown) << false;
    }
    void refusesWhatIsNotAsked()
    {
        QFETCH(bool, isEndzeichen);
        QFETCH(PuzzleDraggableModel, draggable);
        QFETCH(bool, accepted);
        PuzzleCardModel card = alephCard();
        PuzzleDragTargetsState targets(&card, isEndzeichen);
        // Asking first also shows that the question leaves no trace: had it filled the slot, the
        // drop in the next line would be refused even where true is expected.
        QCOMPARE(targets.checkWillAcceptDrop(draggable), accepted);
        QCOMPARE(targets.checkOnAccept(draggable), accepted);
        // A final form lacks bedeutung and name, which leaves 5 of the 7 keys.
        QCOMPARE(targets.acceptedKeys().size(), isEndzeichen ? 5 : 7);
    }

    // Complete exactly when every asked aspect is solved; a wrong last drop
    // does not complete, and completion is reported once.
    void completesOnceWhenAllAskedAreSolved_data()
    {
        // The aspect solved last varies, so completion cannot hang on one fixed slot being filled.
        QTest::addColumn<bool>("isEndzeichen");
        QTest::addColumn<PuzzleAspects>("last");
        QTest::newRow("letter, blue last") << false << PuzzleAspects::symbolik_blau;
        QTest::newRow("letter, name last") << false << PuzzleAspects::name;
        QTest::newRow("final form, Latin last") << true << PuzzleAspects::lat_buchstabe;
    }
    void completesOnceWhenAllAskedAreSolved()
    {
        QFETCH(bool, isEndzeichen);
        QFETCH(PuzzleAspects, last);
        PuzzleCardModel card = alephCard();
        PuzzleDragTargetsState targets(&card, isEndzeichen);
        QSignalSpy completed(&targets, &PuzzleDragTargetsState::puzzleSolved);
        // Everything but one aspect is now solved, which brings the puzzle to one drop before its
        // end.
        solveAllBut(targets, card, last);
        QVERIFY(!targets.allAssigned());

        // The wrong chip is taken and every asked slot is now filled, yet the puzzle is not
        // complete: solved aspects count, not filled slots.
        QVERIFY(targets.checkOnAccept(PuzzleDraggableModel(QStringLiteral("falsch"), last)));
        QVERIFY(!targets.allAssigned());
        QCOMPARE(completed.count(), 0);

        targets.emptyWrongSlot(last);
        QVERIFY(targets.checkOnAccept(PuzzleDraggableModel(card.value(last), last)));
        QVERIFY(targets.allAssigned());
        // The spy has listened since before the first drop, so this covers the whole sequence,
        // including the wrong chip and its removal.
        QCOMPARE(completed.count(), 1);
        // Bites only for a final form, whose meaning must stay unsolved although the puzzle is
        // complete. For a letter the second half is always true.
        QVERIFY(!card.bedeutungSolved() || !isEndzeichen);
    }

    // Through the page state with the real content: the step button, the
    // captions and the dialog, for a letter and a final form.
    void playsThroughTheAspects_data()
    {
        // The captions also give the expected number of steps and their order, so a final form's
        // row proves that the two unasked aspects are left out altogether.
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("aleph") << "א"
                               << QStringList {"Lat. Buchstabe:", "Zahl:", "Schreibweise:", "Bedeutung:", "Name:",
                                      "Symbolik rot:", "Symbolik blau:"};
        QTest::newRow("final mem") << "ם"
                                   << QStringList {"Lat. Buchstabe:", "Zahl:", "Schreibweise:", "Symbolik rot:",
                                          "Symbolik blau:"};
    }
    void playsThroughTheAspects()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, captions);
        PuzzleState state;
        state.setLetter(letter);
        // Attached before start(), so a request sent too early would be counted as well.
        QSignalSpy feedback(&state, &PuzzleState::feedbackRequested);
        state.start();
        QVERIFY(waitLoaded(state));
        QVERIFY(state.isLoaded());
        QCOMPARE(state.aspectCount(), captions.size());

        QStringList seen;
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(state.aspectIndex(), i);
            seen << state.caption();
            // The dereference relies on a loaded puzzle, which the checks before the loop make
            // sure of.
            const PuzzleAspects aspect = *state.currentAspect();
            QVERIFY(!state.checkNextButtonEnable());
            state.nextAspect(); // disabled: nothing happens
            QCOMPARE(state.aspectIndex(), i);

            // Any chip other than the right one will do; the loop keeps the last it finds. It
            // needs a list with at least two different values.
            QString wrong;
            for (const PuzzleDraggableModel &choice : state.choices()->draggables())
                if (choice.value() != TestProbe::rightValue(state))
                    wrong = choice.value();
            // A wrong chip fills the slot but must not free the step button; only the right one
            // does, further down.
            QVERIFY(state.dragTargets()->checkOnAccept(PuzzleDraggableModel(wrong, aspect)));
            QVERIFY(!state.checkNextButtonEnable());
            state.dragTargets()->emptyWrongSlot(aspect);

            QVERIFY(state.dragTargets()->checkOnAccept(PuzzleDraggableModel(TestProbe::rightValue(state), aspect)));
            QVERIFY(state.checkNextButtonEnable());
            // True from the last aspect on, and the button's text follows it: the same button then
            // leads back to the selection.
            QCOMPARE(state.puzzleSolved(), i == captions.size() - 1);
            QCOMPARE(state.stepButtonText(),
                state.puzzleSolved() ? QStringLiteral("Zurück zur Auswahl") : QStringLiteral("Nächster Aspekt"));
            // Moves the strip to 250 so that the check after the step has something to see: a new
            // aspect must start its strip at 0 again.
            state.scrollRightTarget(0, 250, 1000);
            state.nextAspect();
            if (!state.puzzleSolved())
                QCOMPARE(state.scrollOffset(), 0.0);
        }
        QCOMPARE(seen, captions);
        // The last nextAspect() came after the puzzle was solved and must not run past the final
        // aspect.
        QCOMPARE(state.aspectIndex(), captions.size() - 1);
        // One request for the whole play-through, with all wrong chips and the step after the end
        // included.
        QCOMPARE(feedback.count(), 1);
        QVERIFY(state.dragTargets()->allAssigned());
    }

    // A puzzle that cannot be built says so instead of loading forever.
    // The slots as a list model: a placed, a trashed and a solved value
    // each change their own row and only the roles that differ.
    void slotRowsChangeAlone()
    {
        PuzzleCardModel card = alephCard();
        PuzzleDragTargetsState targets(&card, false);
        PuzzleSlotsModel *slotRows = targets.slotModels();
        // Checks the model's structure along with every signal it sends and reports a breach as a
        // test failure, so it has to live as long as the changes below.
        QAbstractItemModelTester tester(slotRows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(slotRows->rowCount(), 7);
        QSignalSpy changed(slotRows, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(slotRows, &QAbstractItemModel::modelReset);
        const int row = int(PuzzleAspects::zahl);
        // The roles are the third argument of dataChanged, after the first and last index.
        const auto rolesOf = [&](int i) { return changed.at(i).at(2).value<QList<int>>(); };

        // The card's number is 1, so 2 is a wrong value: the slot's value and its wrong mark
        // change, while the solved mark and the caption do not.
        QVERIFY(targets.checkOnAccept(chip("2", PuzzleAspects::zahl)));
        QCOMPARE(changed.size(), 1);
        // First and last index are the same row, so the signal does not cover neighbouring slots.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), row);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), row);
        QVERIFY(rolesOf(0).contains(PuzzleSlotsModel::ValueRole));
        QVERIFY(rolesOf(0).contains(PuzzleSlotsModel::WrongRole));
        QVERIFY(!rolesOf(0).contains(PuzzleSlotsModel::SolvedRole));
        QVERIFY(!rolesOf(0).contains(PuzzleSlotsModel::CaptionRole));
        QVERIFY(targets.hasWrongSlot());
        QCOMPARE(slotRows->data(slotRows->index(row), PuzzleSlotsModel::WrongRole).toBool(), true);

        // One wrong slot gives exactly one more signal; the six others were empty and stay silent.
        targets.emptyWrongSlots();
        QCOMPARE(changed.size(), 2);
        QVERIFY(!targets.hasWrongSlot());
        QCOMPARE(slotRows->data(slotRows->index(row), PuzzleSlotsModel::ValueRole).toString(), QString());

        // A right value this time, so the solved role joins the change. It is the third signal,
        // hence index 2.
        QVERIFY(targets.checkOnAccept(chip("אלף", PuzzleAspects::schreibweise)));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(2).at(0).toModelIndex().row(), int(PuzzleAspects::schreibweise));
        QVERIFY(rolesOf(2).contains(PuzzleSlotsModel::SolvedRole));
        // The Hebrew spelling is spoken letter by letter, and its last letter, a final form, is
        // called by its plain name Peh.
        QCOMPARE(slotRows->data(slotRows->index(int(PuzzleAspects::schreibweise)), PuzzleSlotsModel::SpokenValueRole).toString(),
            QStringLiteral("Aleph Lamed Peh"));

        // Refused drops change nothing.
        QVERIFY(!targets.checkOnAccept(chip("בית", PuzzleAspects::schreibweise)));
        QCOMPARE(changed.size(), 3);
        // No step was done by resetting the model, which would make a view rebuild all seven slots
        // for one change.
        QCOMPARE(reset.size(), 0);
    }

    // The strip's chips as a list model, replaced per aspect; a chip placed
    // by key goes through the same checks as a drop.
    void choicesByKeyboard()
    {
        PuzzleState state;
        // Attached before start(), so the tester also sees the chips arrive with the loaded
        // puzzle.
        QAbstractItemModelTester tester(state.choices(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        state.setLetter(QStringLiteral("ב"));
        state.start();
        QVERIFY(waitLoaded(state));
        QVERIFY(state.isLoaded());
        QCOMPARE(state.letterSpokenName(), QStringLiteral("Beth"));
        PuzzleStripModel *choices = state.choices();
        QVERIFY(choices->rowCount() > 1);
        // Looked up by value because the strip may be shuffled; a fixed row would hit the right
        // chip only by chance.
        const int right = choices->indexOfValue(TestProbe::rightValue(state));
        QVERIFY(right >= 0);
        // The values in a strip are distinct, so any other row is wrong: right row 0 gives 1,
        // right row 3 gives 0. The check for more than one row above makes row 1 exist.
        const int wrong = right == 0 ? 1 : 0;
        QCOMPARE(choices->data(choices->index(right), PuzzleStripModel::ValueRole).toString(), TestProbe::rightValue(state));

        // Valid rows run from 0 to rowCount() - 1. The nearest number outside at each end must be
        // refused without filling a slot, or the wrong chip below would find it blocked.
        QVERIFY(!state.placeChoice(-1));
        QVERIFY(!state.placeChoice(choices->rowCount()));
        QVERIFY(state.placeChoice(wrong));
        QVERIFY(state.dragTargets()->hasWrongSlot());
        QVERIFY(!state.placeChoice(right)); // the red chip blocks its slot
        state.dragTargets()->emptyWrongSlots();
        QVERIFY(state.placeChoice(right));
        QVERIFY(state.checkNextButtonEnable());

        QSignalSpy reset(choices, &QAbstractItemModel::modelReset);
        state.nextAspect();
        // All chips are exchanged in a single reset of the same model object, so the pointer taken
        // before the step still serves here.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(choices->indexOfValue(TestProbe::rightValue(state)) >= 0, true);
    }

    void failedBuildIsReported()
    {
        // Capturing starts before the build so the cause written to the log is not missed.
        LogCapture log;
        PuzzleState state;
        // The content has no row for this letter, so the query ends with "no element" and that
        // reason appears in the log next to the puzzle's own message.
        state.setLetter(QStringLiteral("x"));
        state.start();
        QVERIFY(waitLoaded(state));
        QVERIFY(state.loadFailed());
        QVERIFY(!state.isLoaded());
        // After a failed build there is no target field. Code that uses dragTargets() has to check
        // isLoaded() first.
        QVERIFY(state.dragTargets() == nullptr);
        QVERIFY(log.contains(QStringLiteral("Puzzle for x could not be built")));
        QVERIFY(log.contains(QStringLiteral("no element")));
    }

    // The logs differ by direction: the right arrow writes the current offset and the end of the
    // strip, the left arrow writes only its limit.
    void arrowsClampAndLog_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<qreal>("target");
        QTest::addColumn<QStringList>("log");
        // A 1000 px extent, a phone's 250 px step.
        QTest::newRow("right from 0") << true << 0.0 << 250.0 << QStringList {"0", "1000"};
        QTest::newRow("right, third press") << true << 500.0 << 750.0 << QStringList {"500", "1000"};
        // 900 + 250 = 1150 lies past the end, so the target is cut to 1000. The log shows the
        // offset before the move.
        QTest::newRow("right near the end") << true << 900.0 << 1000.0 << QStringList {"900", "1000"};
        QTest::newRow("right at the end") << true << 1000.0 << 1000.0 << QStringList {"1000", "1000"};
        // 600 - 250 = 350. The logged 0 is the lower limit handed in, not the offset.
        QTest::newRow("left") << false << 600.0 << 350.0 << QStringList {"0"};
        QTest::newRow("left at the start") << false << 0.0 << 0.0 << QStringList {"0"};
    }
    void arrowsClampAndLog()
    {
        QFETCH(bool, right);
        QFETCH(qreal, offset);
        QFETCH(qreal, target);
        QFETCH(QStringList, log);
        PuzzleState state;
        LogCapture capture;
        // The last argument is the limit in the direction of travel: the end of the strip for
        // right, its start for left.
        const qreal got = right ? state.scrollRightTarget(offset, 250, 1000) : state.scrollLeftTarget(offset, 250, 0);
        QCOMPARE(got, target);
        // The call both returns the target and stores it, so the page and the state agree on where
        // the strip stands.
        QCOMPARE(state.scrollOffset(), target);
        QCOMPARE(capture.lines(), log);
    }

    void gridLabels()
    {
        const QStringList labels
            = PuzzleOverviewLayout::fillGridViewLabelList(QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ"));
        // 22 letters and 5 final forms make 27; one filler brings the list to 28, which divides
        // evenly into 4 columns of 7.
        QCOMPARE(labels.size(), 28);
        QCOMPARE(labels.first(), QStringLiteral("א"));
        QCOMPARE(labels.at(26), QStringLiteral("ץ"));
        QCOMPARE(labels.last(), QStringLiteral("·"));
        // The filler stands for no letter, so its button must be disabled.
        QVERIFY(PuzzleOverviewLayout::checkDisableButton(labels.last()));
        QVERIFY(!PuzzleOverviewLayout::checkDisableButton(labels.first()));

        const QStringList portrait = PuzzleOverviewLayout::sortListForPortrait(labels);
        // Portrait order reads the list in sevens: each row of four takes entries i, i + 7, i + 14
        // and i + 21. The first row gets 0, 7, 14 and 21, the last gets 6, 13, 20 and 27, which
        // puts the filler at the very end.
        QCOMPARE(portrait.mid(0, 4), (QStringList {"א", "ח", "ס", "ת"}));
        QCOMPARE(portrait.mid(24, 4), (QStringList {"ז", "נ", "ש", "·"}));
        // Sorting copies of both lists shows that the new order is a pure rearrangement, with no
        // label lost or doubled.
        QStringList sorted = portrait;
        QStringList original = labels;
        sorted.sort();
        original.sort();
        QCOMPARE(sorted, original);
    }
};

QTEST_GUILESS_MAIN(PuzzleStateTest)
#include "tst_puzzlestate.moc"
