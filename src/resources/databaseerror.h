#pragma once

#include <QString>

#include <stdexcept>

// Errors of the content database carry a plain message text.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};
