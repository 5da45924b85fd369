#include "screenlayout.h"

#include "platformservice.h"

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
