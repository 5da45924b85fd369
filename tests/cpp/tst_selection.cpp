// When "Start" may be pressed, and what choosing the exam drops.
#include "trainingortestselectionscreenstate.h"

#include <QTest>

using Kavrelin::MainSelection;
using Kavrelin::TrainingSelection;

class TstSelection : public QObject
{
    Q_OBJECT

private slots:
    void startRule_data()
    {
        QTest::addColumn<MainSelection>("main");
        QTest::addColumn<TrainingSelection>("training");
        QTest::addColumn<bool>("bedeutung");
        QTest::addColumn<bool>("wert");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing chosen") << MainSelection::none << TrainingSelection::none << false << false << false;
        QTest::newRow("switches alone") << MainSelection::none << TrainingSelection::octaves << true << true << false;
        QTest::newRow("exam") << MainSelection::exam << TrainingSelection::none << false << false << true;
        QTest::newRow("training, no kind") << MainSelection::training << TrainingSelection::none << true << true
                                           << false;
        QTest::newRow("octaves, switches off") << MainSelection::training << TrainingSelection::octaves << false
                                               << false << false;
        QTest::newRow("octaves, Bedeutung") << MainSelection::training << TrainingSelection::octaves << true << false
                                            << true;
        QTest::newRow("slipbox, Wert") << MainSelection::training << TrainingSelection::slipbox << false << true
                                       << true;
        QTest::newRow("slipbox, both") << MainSelection::training << TrainingSelection::slipbox << true << true
                                       << true;
    }
    void startRule()
    {
        QFETCH(MainSelection, main);
        QFETCH(TrainingSelection, training);
        QFETCH(bool, bedeutung);
        QFETCH(bool, wert);
        QFETCH(bool, enabled);
        QCOMPARE(TrainingOrTestSelectionScreenState::startEnabledFor(main, training, bedeutung, wert), enabled);
    }

    void examDropsTheTrainingOptionsAndTrainingKeepsThem()
    {
        TrainingOrTestSelectionScreenState state;
        QVERIFY(!state.startEnabled());
        QCOMPARE(state.aspectLabels().value(Kavrelin::SearchedAspect::bedeutung), "Bedeutung");
        QCOMPARE(state.aspectLabels().value(Kavrelin::SearchedAspect::wert), "Wert");

        state.chooseTraining();
        state.chooseSlipbox();
        state.setWertSelected(true);
        QVERIFY(state.startEnabled());
        state.chooseTraining(); // again: keeps what was chosen
        QVERIFY(state.slipboxChosen() && state.wertSelected());

        state.chooseExam();
        QVERIFY(state.startEnabled());
        state.chooseTraining();
        QCOMPARE(state.trainingSelection(), TrainingSelection::none);
        QVERIFY(!state.bedeutungSelected() && !state.wertSelected());
        QVERIFY(!state.startEnabled());
    }
};

QTEST_GUILESS_MAIN(TstSelection)
#include "tst_selection.moc"
