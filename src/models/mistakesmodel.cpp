#include "mistakesmodel.h"

#include "coursecatalogue.h"

MistakesModel::MistakesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int MistakesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant MistakesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Mistake &mistake = m_mistakes.at(index.row());
    switch (role) {
    case QuestionRole:
        return mistake.question;
    case QuestionIsHebrewRole:
        return CourseCatalogue::isHebrew(mistake.question);
    case ChosenRole:
        return mistake.chosen;
    case ChosenIsHebrewRole:
        return CourseCatalogue::isHebrew(mistake.chosen);
    case CorrectRole:
        return mistake.correct;
    case CorrectIsHebrewRole:
        return CourseCatalogue::isHebrew(mistake.correct);
    case AspectRole: {
        const QString aspect = aspectText(mistake.askedAspect, mistake.answerAspect);
        if (mistake.repeated <= 0)
            return aspect;
        return (aspect.isEmpty() ? QString() : aspect + QStringLiteral(" · "))
            + QStringLiteral("%1× wiederholt").arg(mistake.repeated);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> MistakesModel::roleNames() const
{
    return {
        {QuestionRole, "question"},
        {QuestionIsHebrewRole, "questionIsHebrew"},
        {ChosenRole, "chosen"},
        {ChosenIsHebrewRole, "chosenIsHebrew"},
        {CorrectRole, "correct"},
        {CorrectIsHebrewRole, "correctIsHebrew"},
        {AspectRole, "aspect"},
    };
}

void MistakesModel::append(const Mistake &mistake)
{
    const int row = count();
    beginInsertRows({}, row, row);
    m_mistakes.append(mistake);
    endInsertRows();
    emit countChanged();
}

void MistakesModel::setMistakes(const QList<Mistake> &mistakes)
{
    if (mistakes == m_mistakes)
        return;
    beginResetModel();
    m_mistakes = mistakes;
    endResetModel();
    emit countChanged();
}


QString MistakesModel::aspectText(const QString &askedAspect, const QString &answerAspect)
{
    if (askedAspect.isEmpty() || answerAspect.isEmpty())
        return {};
    return CourseCatalogue::keyCaption(askedAspect) + QStringLiteral(" → ") + CourseCatalogue::keyCaption(answerAspect);
}

bool MistakesModel::countRepeat(const QString &question, const QString &askedAspect, const QString &answerAspect)
{
    for (qsizetype i = m_mistakes.size() - 1; i >= 0; --i) {
        Mistake &mistake = m_mistakes[i];
        if (mistake.question == question && mistake.askedAspect == askedAspect && mistake.answerAspect == answerAspect) {
            ++mistake.repeated;
            emit dataChanged(index(int(i)), index(int(i)), {AspectRole});
            return true;
        }
    }
    return false;
}
