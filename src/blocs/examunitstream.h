#pragma once

#include "examunitmodel.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>

// One element of the exam unit stream: a unit still to come (or an error),
// tagged with the number of the request that produced it.
struct ExamUnitElement
{
    quint64 serial = 0;
    QFuture<ExamUnitPtr> unit;
};

// A stream that replays its latest element to every new listener.
class ExamUnitStream : public QObject
{
    Q_OBJECT

public:
    using Listener = std::function<void(const ExamUnitElement &)>;

    explicit ExamUnitStream(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    void add(const ExamUnitElement &element);
    const std::optional<ExamUnitElement> &latest() const { return m_latest; }

    // Hands the listener the latest element at once (if any), then every
    // later one for as long as `context` lives.
    QMetaObject::Connection listen(QObject *context, Listener listener);

signals:
    void added(const ExamUnitElement &element);

private:
    std::optional<ExamUnitElement> m_latest;
};
