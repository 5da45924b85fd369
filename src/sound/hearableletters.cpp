/*
 * Filters the course alphabet down to the letters the player gives no reason against, asking once
 * before the output is loaded and again after.
 */
#include "hearableletters.h"

#include "coursecatalogue.h"
#include "soundplayer.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace {
QString withoutReason(const SoundPlayer &player)
{
    QString letters;
    for (const QChar letter : CourseCatalogue::alphabet())
        if (player.reasonFor(QString(letter)).isEmpty())
            letters += letter;
    return letters;
}
} // namespace

QCoro::Task<QString> hearableLetters(SoundPlayer &player, std::chrono::milliseconds wait)
{
    // No recording at all: nothing to load.
    if (withoutReason(player).isEmpty())
        co_return QString();
    QPointer<SoundPlayer> alive(&player);
    player.want();
    // A loader may answer inside want(); then the state has already left Loading and `changed` has
    // passed, so waiting would only run into the timeout.
    if (player.state() == SoundPlayer::State::Loading)
        co_await qCoro(&player, &SoundPlayer::changed, wait);
    // The player can be destroyed during the wait, so `alive` is tested before `player` is
    // touched. A timeout leaves the state at Loading and gives no letters.
    if (!alive || player.state() != SoundPlayer::State::Ready)
        co_return QString();
    co_return withoutReason(player);
}
