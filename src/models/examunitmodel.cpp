#include "examunitmodel.h"

#include <QStringList>

namespace {
QString listText(const QList<AnswerModel> &answers)
{
    QStringList parts;
    for (const AnswerModel &answer : answers)
        parts << answer.toString();
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
} // namespace

ExamUnitModel::ExamUnitModel(QString task, TaskModel taskModel, QList<AnswerModel> pAs, QList<AnswerModel> cAs,
    QString octaveProgress, QString passProgress)
    : m_task(std::move(task))
    , m_taskModel(std::move(taskModel))
    , m_pAs(std::move(pAs))
    , m_cAs(std::move(cAs))
    , m_octaveProgress(std::move(octaveProgress))
    , m_passProgress(std::move(passProgress))
{
}

ExamUnitModel ExamUnitModel::octaves(
    QString task, QList<AnswerModel> pAs, QList<AnswerModel> cAs, QString octaveProgress, QString passProgress)
{
    return ExamUnitModel(std::move(task), TaskModel(), std::move(pAs), std::move(cAs), std::move(octaveProgress),
        std::move(passProgress));
}

QList<AnswerModel> ExamUnitModel::answersFrom(const QStringList &titles)
{
    QList<AnswerModel> answers;
    answers.reserve(titles.size());
    for (int i = 0; i < titles.size(); ++i)
        answers << AnswerModel(i + 1, titles.at(i));
    return answers;
}

QString ExamUnitModel::toString() const
{
    return QStringLiteral("task: ") + m_task + QStringLiteral(", pAs: ") + listText(m_pAs) + QStringLiteral(", cAs: ")
        + listText(m_cAs);
}
