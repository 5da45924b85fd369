// "Lesen": a heard question (its speaker, the spellings), a read one (the
// recordings to hear and choose), each before and after an answer, and the
// overview's way in greyed out with its reason when there is no device.
// Played through a silent stand-in, so the pictures do not depend on this
// machine's sound.
#include "fakesoundoutput.h"
#include "readingroutes.h"
#include "scenario.h"
#include "soundoutput.h"
#include "soundplayer.h"
#include "testprobe.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace ScreenshotSteps;
using State = TrainingUnitChoicechipScreenState;

namespace {

void useSound(bool device)
{
    static SoundPlayer *players[2] = {};
    SoundPlayer *&player = players[device ? 1 : 0];
    if (!player)
        player = new SoundPlayer(QStringLiteral(KAVRELIN_BUILD_DIR "/data/kavrelin/assets/sounds"),
            [device](QObject *, const SoundPlayer::LoadDone &done) { done(new FakeSoundOutput(device), QString()); });
    SoundPlayer::use(player);
}

void soundAsUsual()
{
    SoundPlayer::use(nullptr);
}

bool unitReady(State *quiz)
{
    return waitFor([quiz] { return quiz->view() == State::View::Unit && !quiz->awaitingUnit(); });
}

// The run's first question (heard), or with `read` its second.
bool question(QObject *app, bool read)
{
    useSound(true);
    ReadingRoutes routes;
    if (!routes.start() || !unitShown(app))
        return false;
    State *quiz = quizOf(app);
    if (read) {
        if (!unitReady(quiz) || !quiz->chooseAnswer(TestProbe::rightAnswer(*quiz)))
            return false;
        quiz->pressWeiter();
    }
    if (!unitReady(quiz))
        return false;
    QTest::qWait(500);
    return read ? quiz->choicesAreRecordings() : !quiz->questionRecording().isEmpty();
}

bool answeredWrong(QObject *app)
{
    State *quiz = quizOf(app);
    if (!quiz->chooseAnswer(TestProbe::wrongAnswer(*quiz)))
        return false;
    QTest::qWait(900);
    return true;
}

const bool registered = registerScenarios({
    {QStringLiteral("reading-heard"), QString(), [](QQuickWindow *, QObject *app) { return question(app, false); },
        soundAsUsual},
    {QStringLiteral("reading-heard-wrong"), QString(),
        [](QQuickWindow *, QObject *app) { return question(app, false) && answeredWrong(app); }, soundAsUsual},
    {QStringLiteral("reading-read"), QString(), [](QQuickWindow *, QObject *app) { return question(app, true); },
        soundAsUsual},
    {QStringLiteral("reading-read-wrong"), QString(),
        [](QQuickWindow *, QObject *app) { return question(app, true) && answeredWrong(app); }, soundAsUsual},
    {QStringLiteral("reading-overview-silent"), QString(),
        [](QQuickWindow *window, QObject *app) {
            useSound(false);
            QTest::mouseMove(window, QPoint(window->width() / 2, window->height() / 2));
            if (!click(window, find(currentPage(app), QStringLiteral("levelsButton"))))
                return false;
            QQuickItem *button = nullptr;
            if (!waitFor([&] {
                    button = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("readingButton")));
                    return button && !button->isEnabled();
                }))
                return false;
            QTest::qWait(400);
            // Down to the button, wherever the page's list puts it.
            for (QQuickItem *item = button->parentItem(); item; item = item->parentItem()) {
                if (!item->inherits("QQuickFlickable"))
                    continue;
                const qreal end = item->property("contentHeight").toReal() - item->height();
                if (end > 0)
                    item->setProperty("contentY", end);
            }
            QTest::qWait(200);
            return true;
        },
        soundAsUsual},
});

} // namespace
