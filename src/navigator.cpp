#include "navigator.h"

#include <QQmlEngine>

Navigator &Navigator::instance()
{
    static auto *navigator = new Navigator;
    return *navigator;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    auto *navigator = &instance();
    QQmlEngine::setObjectOwnership(navigator, QQmlEngine::CppOwnership);
    return navigator;
}
