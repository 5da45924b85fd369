#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The configuration of one quiz: which aspect is asked (first question key),
// which further aspects are shown with it, and which aspect answers it.
class GameModel
{
    Q_GADGET
    QML_VALUE_TYPE(gameModel)
    Q_PROPERTY(QStringList questionColumns READ questionColumns CONSTANT FINAL)
    Q_PROPERTY(QStringList answerColumns READ answerColumns CONSTANT FINAL)

public:
    GameModel() = default;
    GameModel(QStringList answerColumns, QStringList questionColumns)
        : m_questionColumns(std::move(questionColumns))
        , m_answerColumns(std::move(answerColumns))
    {
    }

    QStringList questionColumns() const { return m_questionColumns; }
    QStringList answerColumns() const { return m_answerColumns; }

    bool operator==(const GameModel &) const = default;

private:
    QStringList m_questionColumns;
    QStringList m_answerColumns;
};
