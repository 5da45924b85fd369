#pragma once

#include "answermodel.h"
#include "taskmodel.h"

#include <QList>
#include <QString>

#include <memory>

// One question of a quiz with its possible and correct answers. After
// generation only the possible answers' selection marks ever change.
class ExamUnitModel
{
public:
    ExamUnitModel(QString task, TaskModel taskModel, QList<AnswerModel> pAs, QList<AnswerModel> cAs,
        QString octaveProgress, QString passProgress);

    // A unit without additional tasks.
    static ExamUnitModel octaves(
        QString task, QList<AnswerModel> pAs, QList<AnswerModel> cAs, QString octaveProgress, QString passProgress);

    const QString &task() const { return m_task; }
    const TaskModel &taskModel() const { return m_taskModel; }
    const QList<AnswerModel> &pAs() const { return m_pAs; }
    QList<AnswerModel> &pAs() { return m_pAs; }
    const QList<AnswerModel> &cAs() const { return m_cAs; }
    const QString &octaveProgress() const { return m_octaveProgress; }
    const QString &passProgress() const { return m_passProgress; }

    // Numbers the texts 1, 2, … as unselected answers.
    static QList<AnswerModel> answersFrom(const QStringList &titles);

    QString toString() const;

private:
    QString m_task;
    TaskModel m_taskModel;
    QList<AnswerModel> m_pAs;
    QList<AnswerModel> m_cAs;
    QString m_octaveProgress;
    QString m_passProgress;
};

// Units are shared by the game that made them, the repository that hands
// them out and the screen that shows them; whoever holds one keeps it alive.
using ExamUnitPtr = std::shared_ptr<ExamUnitModel>;
