// The speakers: beside an enlarged card (Waw, whose recording says "Vav"), on
// the puzzle's letter, beside an answered question, and greyed out with its
// reason when there is no device; a question of the sound both ways. Played through a silent stand-in, so the
// pictures do not depend on this machine's sound.
#include "fakesoundoutput.h"
#include "navigator.h"
#include "practiceroutes.h"
#include "scenario.h"
#include "soundoutput.h"
#include "soundplayer.h"
#include "testprobe.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace ScreenshotSteps;

namespace {

SoundPlayer *player(bool device)
{
    const auto make = [](bool withDevice) {
        return new SoundPlayer(QStringLiteral(KAVRELIN_BUILD_DIR "/data/kavrelin/assets/sounds"),
                               [withDevice](QObject *, const SoundPlayer::LoadDone &done) {
                                   done(new FakeSoundOutput(withDevice), QString());
                               });
    };
    static SoundPlayer *withDevice = make(true);
    static SoundPlayer *without = make(false);
    return device ? withDevice : without;
}

bool settled(QObject *app)
{
    QTest::qWait(450);
    auto *stack = app->property("stack").value<QObject *>();
    return stack && QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, 10000);
}

bool cardDetail(QObject *app, const QString &card)
{
    Navigator::instance().pushPage(QStringLiteral("WelcomeScreenCardDetail"), {{QStringLiteral("cardImage"), card}});
    return settled(app);
}

// Hovers the speaker, so its tooltip shows.
bool hoverSpeaker(QQuickWindow *window, QObject *app)
{
    auto *speaker = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("speakerButton")));
    if (!speaker)
        return false;
    QTest::mouseMove(window, speaker->mapToScene(QPointF(speaker->width() / 2, speaker->height() / 2)).toPoint());
    QTest::qWait(800);
    return true;
}

void soundAsUsual()
{
    SoundPlayer::use(nullptr);
}

// Practises Thet's sound until the question asked is heard (or seen).
bool soundQuestion(QObject *app, bool heard)
{
    SoundPlayer::use(player(true));
    PracticeRoutes().startCell(QStringLiteral("ט"), QStringLiteral("laut"));
    if (!settled(app) || !unitShown(app))
        return false;
    TrainingUnitChoicechipScreenState *quiz = quizOf(app);
    for (int unit = 0; unit < 12; ++unit) {
        if (!waitFor([&] { return quiz->view() == TrainingUnitChoicechipScreenState::View::Unit && !quiz->awaitingUnit(); }))
            return false;
        if (quiz->taskSound().isEmpty() != heard) {
            QTest::qWait(600);
            return true;
        }
        quiz->chooseAnswer(TestProbe::rightAnswer(*quiz));
        quiz->pressWeiter();
    }
    return false;
}

const bool registered = registerScenarios({
    {QStringLiteral("hearing-card-detail"), QString(),
        [](QQuickWindow *, QObject *app) {
            SoundPlayer::use(player(true));
            return cardDetail(app, QStringLiteral("6-Waw.jpg"));
        },
        soundAsUsual},
    {QStringLiteral("hearing-card-detail-silent"), QString(),
        [](QQuickWindow *window, QObject *app) {
            SoundPlayer::use(player(false));
            return cardDetail(app, QStringLiteral("1-Aleph.jpg")) && hoverSpeaker(window, app);
        },
        soundAsUsual},
    {QStringLiteral("hearing-puzzle"), QStringLiteral("/level04"),
        [](QQuickWindow *window, QObject *app) {
            SoundPlayer::use(player(true));
            auto *grid = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("letterGrid")));
            if (!grid || grid->childItems().size() < 6 || !click(window, grid->childItems().at(5)))
                return false;
            return waitFor([&] { return find(currentPage(app), QStringLiteral("puzzleSpeaker")) != nullptr; })
                   && hoverSpeaker(window, app);
        },
        soundAsUsual},
    // Heard: the recording is the question, its speaker without a name.
    {QStringLiteral("hearing-laut-heard"), QStringLiteral("/lernstand"),
        [](QQuickWindow *, QObject *app) { return soundQuestion(app, true); }, soundAsUsual},
    // Seen: the letter asked, its sound among sounds.
    {QStringLiteral("hearing-laut-seen"), QStringLiteral("/lernstand"),
        [](QQuickWindow *, QObject *app) { return soundQuestion(app, false); }, soundAsUsual},
    {QStringLiteral("hearing-quiz-answered"), QString(),
        [](QQuickWindow *, QObject *app) {
            SoundPlayer::use(player(true));
            QMetaObject::invokeMethod(app, "routes", Q_ARG(QString, QStringLiteral("/level01_03")));
            if (!settled(app) || !unitShown(app))
                return false;
            TrainingUnitChoicechipScreenState *quiz = quizOf(app);
            if (!quiz->chooseAnswer(TestProbe::wrongAnswer(*quiz)))
                return false;
            QTest::qWait(900);
            return quiz->heardLetter() != QString();
        },
        soundAsUsual},
});

} // namespace
