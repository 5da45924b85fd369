#pragma once

#include <QDebug>
#include <QString>

// Plain diagnostic lines on the console: no levels, no time stamps.
inline void logLine(const QString &text)
{
    qInfo().noquote() << text;
}

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
