#pragma once

#include "gamemodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a quiz page asks beyond one level quiz: the training by octaves over
// several directions, the exam, or a card-box session. A default plan means
// the page runs its one GameModel as a level quiz.
class QuizPlan
{
    Q_GADGET
    QML_VALUE_TYPE(quizPlan)
    Q_PROPERTY(Kind kind READ kind CONSTANT FINAL)
    Q_PROPERTY(bool showsVerdicts READ showsVerdicts CONSTANT FINAL)

public:
    enum class Kind { Level, Octaves, Exam, Slipbox };
    Q_ENUM(Kind)

    QuizPlan() = default;
    QuizPlan(Kind kind, QList<GameModel> directions)
        : m_kind(kind)
        , m_directions(std::move(directions))
    {
    }

    Kind kind() const { return m_kind; }
    // Each direction has one question key and one answer key.
    const QList<GameModel> &directions() const { return m_directions; }
    // The exam judges only at its end.
    bool showsVerdicts() const { return m_kind != Kind::Exam; }

    bool operator==(const QuizPlan &) const = default;

private:
    Kind m_kind = Kind::Level;
    QList<GameModel> m_directions;
};
