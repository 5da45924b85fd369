#include "screenlayout.h"

#include "platformservice.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

bool ScreenLayout::isDesktop()
{
    return PlatformService::instance().isDesktop();
}

qreal ScreenLayout::layoutHeight(qreal available, qreal cap)
{
    return cap > 0 ? std::min(available, cap) : available;
}

qreal ScreenLayout::backButtonIconSize(qreal screenHeight)
{
    return isDesktop() ? 0.045 * screenHeight : 18;
}

QSize ScreenLayout::initialWindowSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? fittedWindowSize(screen->availableGeometry().size()) : designWindowSize();
}

QSize ScreenLayout::fittedWindowSize(QSize available)
{
    const QSize design = designWindowSize();
    if (available.isEmpty())
        return design;
    // Title bar and borders: a little less than the free area.
    constexpr double frameRoom = 0.92;
    if (available.width() >= design.width() / frameRoom && available.height() >= design.height() / frameRoom)
        return design;
    const double scale = frameRoom
        * std::min(double(available.width()) / design.width(), double(available.height()) / design.height());
    return {int(design.width() * scale), int(design.height() * scale)};
}
