// When "Start" may be pressed, and what choosing the exam drops.
#include "gamemodel.h"
#include "navigator.h"
#include "quizplan.h"
#include "trainingortestselectionscreenstate.h"

#include <QSignalSpy>

#include <QTest>

using Kavrelin::MainSelection;
using Kavrelin::TrainingSelection;

class TstSelection : public QObject
{
    Q_OBJECT

private slots:
    // While "Start" stays shut, the page says what is still to be chosen.
    void startRule_data()
    {
        QTest::addColumn<MainSelection>("main");
        QTest::addColumn<TrainingSelection>("training");
        QTest::addColumn<bool>("bedeutung");
        QTest::addColumn<bool>("wert");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("hint");
        const QString mode = "Wähle zuerst Training oder Prüfung.";
        const QString kind = "Wähle zuerst 3er Oktaven oder Zettelkasten.";
        const QString aspect = "Wähle zuerst mindestens einen Aspekt: Bedeutung oder Wert.";
        QTest::newRow("nothing chosen") << MainSelection::none << TrainingSelection::none << false << false << false
                                        << mode;
        QTest::newRow("switches alone") << MainSelection::none << TrainingSelection::octaves << true << true << false
                                        << mode;
        QTest::newRow("exam") << MainSelection::exam << TrainingSelection::none << false << false << true << "";
        QTest::newRow("training, no kind") << MainSelection::training << TrainingSelection::none << true << true
                                           << false << kind;
        QTest::newRow("octaves, switches off") << MainSelection::training << TrainingSelection::octaves << false
                                               << false << false << aspect;
        QTest::newRow("octaves, Bedeutung") << MainSelection::training << TrainingSelection::octaves << true << false
                                            << true << "";
        QTest::newRow("slipbox, Wert") << MainSelection::training << TrainingSelection::slipbox << false << true
                                       << true << "";
        QTest::newRow("slipbox, both") << MainSelection::training << TrainingSelection::slipbox << true << true
                                       << true << "";
    }
    void startRule()
    {
        QFETCH(MainSelection, main);
        QFETCH(TrainingSelection, training);
        QFETCH(bool, bedeutung);
        QFETCH(bool, wert);
        QFETCH(bool, enabled);
        QFETCH(QString, hint);
        QCOMPARE(TrainingOrTestSelectionScreenState::startEnabledFor(main, training, bedeutung, wert), enabled);
        QCOMPARE(TrainingOrTestSelectionScreenState::startHintFor(main, training, bedeutung, wert), hint);
    }

    // What "Start" opens for every combination: nothing while disabled, else
    // the quiz page with its plan (directions as "asked>answer").
    void startOpens_data()
    {
        QTest::addColumn<MainSelection>("main");
        QTest::addColumn<TrainingSelection>("training");
        QTest::addColumn<bool>("bedeutung");
        QTest::addColumn<bool>("wert");
        QTest::addColumn<int>("kind"); // -1: nothing opens
        QTest::addColumn<QStringList>("directions");
        QTest::addColumn<QString>("title");
        const int none = -1;
        const int octaves = int(QuizPlan::Kind::Octaves);
        const int slipbox = int(QuizPlan::Kind::CardBox);
        const QStringList bedeutung{"hebr_buchstabe>bedeutung", "bedeutung>hebr_buchstabe"};
        const QStringList wert{"hebr_buchstabe>zahl", "zahl>hebr_buchstabe"};
        QTest::newRow("nothing") << MainSelection::none << TrainingSelection::none << false << false << none
                                 << QStringList() << QString();
        QTest::newRow("octaves, switches off") << MainSelection::training << TrainingSelection::octaves << false
                                               << false << none << QStringList() << QString();
        QTest::newRow("training without kind") << MainSelection::training << TrainingSelection::none << true << true
                                               << none << QStringList() << QString();
        QTest::newRow("octaves, Bedeutung") << MainSelection::training << TrainingSelection::octaves << true << false
                                            << octaves << bedeutung << "3er Oktaven – Bedeutung";
        QTest::newRow("octaves, Wert") << MainSelection::training << TrainingSelection::octaves << false << true
                                       << octaves << wert << "3er Oktaven – Wert";
        QTest::newRow("octaves, both") << MainSelection::training << TrainingSelection::octaves << true << true
                                       << octaves << bedeutung + wert << "3er Oktaven – Bedeutung, Wert";
        QTest::newRow("slipbox, Bedeutung") << MainSelection::training << TrainingSelection::slipbox << true << false
                                            << slipbox << bedeutung << "Zettelkasten – Bedeutung";
        QTest::newRow("slipbox, Wert") << MainSelection::training << TrainingSelection::slipbox << false << true
                                       << slipbox << wert << "Zettelkasten – Wert";
        QTest::newRow("slipbox, both") << MainSelection::training << TrainingSelection::slipbox << true << true
                                       << slipbox << bedeutung + wert << "Zettelkasten – Bedeutung, Wert";
    }
    void startOpens()
    {
        QFETCH(MainSelection, main);
        QFETCH(TrainingSelection, training);
        QFETCH(bool, bedeutung);
        QFETCH(bool, wert);
        QFETCH(int, kind);
        QFETCH(QStringList, directions);
        QFETCH(QString, title);
        const auto route = TrainingOrTestSelectionScreenState::startRouteFor(main, training, bedeutung, wert);
        QCOMPARE(route.has_value(), kind >= 0);
        if (!route)
            return;
        QCOMPARE(route->page, "TrainingUnitChoicechipScreen");
        QCOMPARE(route->properties.value("title").toString(), title);
        const auto plan = route->properties.value("plan").value<QuizPlan>();
        QCOMPARE(int(plan.kind()), kind);
        QStringList shown;
        for (const GameModel &direction : plan.directions())
            shown << direction.questionColumns().join(',') + '>' + direction.answerColumns().join(',');
        QCOMPARE(shown, directions);
        QVERIFY(plan.showsVerdicts());
        QCOMPARE(route->properties.value("gameModel").value<GameModel>(), plan.directions().first());
    }

    void examOpensWithoutVerdictsOverTheFourteenQuizDirections()
    {
        const auto route = TrainingOrTestSelectionScreenState::startRouteFor(
            MainSelection::exam, TrainingSelection::none, false, false);
        QVERIFY(route);
        QCOMPARE(route->properties.value("title").toString(), "Prüfung");
        const auto plan = route->properties.value("plan").value<QuizPlan>();
        QCOMPARE(plan.kind(), QuizPlan::Kind::Exam);
        QVERIFY(!plan.showsVerdicts());
        QCOMPARE(plan.directions().size(), 14);
        QVERIFY(plan.directions().contains(GameModel({"name"}, {"hebr_buchstabe"})));
        QVERIFY(plan.directions().contains(GameModel({"hebr_buchstabe"}, {"symbolik_blau"})));
    }

    void startPushesOnlyWhenEnabled()
    {
        QSignalSpy pushes(&Navigator::instance(), &Navigator::pagePushRequested);
        TrainingOrTestSelectionScreenState state;
        state.start();
        QCOMPARE(pushes.size(), 0);
        state.chooseExam();
        state.start();
        QCOMPARE(pushes.size(), 1);
        QCOMPARE(pushes.first().at(0).toString(), "TrainingUnitChoicechipScreen");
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
