#pragma once

#include "gamemodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a quiz page asks beyond one level quiz: the training by octaves over
// several directions, the exam, a card-box session, today's plan ("Heute
// üben"), the practice of one letter in one aspect or first reading from the
// recorded syllables ("Lesen"). A default plan means
// the page runs its one GameModel as a level quiz.
class QuizPlan
{
    Q_GADGET
    QML_VALUE_TYPE(quizPlan)
    Q_PROPERTY(Kind kind READ kind CONSTANT FINAL)
    Q_PROPERTY(bool showsVerdicts READ showsVerdicts CONSTANT FINAL)

public:
    enum class Kind { Level, Octaves, Exam, CardBox, Today, Cell, Reading };
    Q_ENUM(Kind)

    QuizPlan() = default;
    QuizPlan(Kind kind, QList<GameModel> directions)
        : m_kind(kind)
        , m_directions(std::move(directions))
    {
    }

    // The practice of one letter: its letter; the directions name the aspect.
    static QuizPlan cell(const QString &letter, QList<GameModel> directions)
    {
        QuizPlan plan(Kind::Cell, std::move(directions));
        plan.m_letter = letter;
        return plan;
    }

    // The exam's run (0-based, counted over the stored exams): which letter
    // is asked in which aspect rotates with it.
    QuizPlan withExamRun(int run) const
    {
        QuizPlan plan = *this;
        plan.m_examRun = run;
        return plan;
    }
    int examRun() const { return m_examRun; }

    Kind kind() const { return m_kind; }
    const QString &letter() const { return m_letter; }
    // Sessions ask a unit answered wrong again later, until answered right.
    bool repeatsMistakes() const { return m_kind == Kind::CardBox || m_kind == Kind::Today || m_kind == Kind::Cell; }
    // Each direction has one question key and one answer key.
    const QList<GameModel> &directions() const { return m_directions; }
    // The exam judges only at its end.
    bool showsVerdicts() const { return m_kind != Kind::Exam; }

    bool operator==(const QuizPlan &) const = default;

private:
    Kind m_kind = Kind::Level;
    QList<GameModel> m_directions;
    QString m_letter;
    int m_examRun = 0;
};
