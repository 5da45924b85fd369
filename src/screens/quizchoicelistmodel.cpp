#include "quizchoicelistmodel.h"

namespace {
constexpr int firstRole = QuizChoiceListModel::TitleRole;
constexpr int lastRole = QuizChoiceListModel::ShortcutRole;
} // namespace

int QuizChoiceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_choices.size());
}

QVariant QuizChoiceListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QuizChoice &choice = m_choices.at(index.row());
    return roleValue(choice, role == Qt::DisplayRole ? TitleRole : role);
}

QVariant QuizChoiceListModel::roleValue(const QuizChoice &choice, int role)
{
    switch (role) {
    case TitleRole:
        return choice.title;
    case HebrewRole:
        return choice.hebrew;
    case SpokenNameRole:
        return choice.spokenName;
    case VerdictRole:
        return choice.verdict;
    case SelectedRole:
        return choice.selected;
    case ShortcutRole:
        return choice.shortcut;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuizChoiceListModel::roleNames() const
{
    return {
        {TitleRole, "title"},
        {HebrewRole, "hebrew"},
        {SpokenNameRole, "spokenName"},
        {VerdictRole, "verdict"},
        {SelectedRole, "selected"},
        {ShortcutRole, "shortcut"},
    };
}

void QuizChoiceListModel::reset(const QList<QuizChoice> &choices)
{
    beginResetModel();
    m_choices = choices;
    endResetModel();
}

void QuizChoiceListModel::update(const QList<QuizChoice> &choices)
{
    const bool sameAnswers = choices.size() == m_choices.size()
        && std::equal(choices.cbegin(), choices.cend(), m_choices.cbegin(),
            [](const QuizChoice &a, const QuizChoice &b) { return a.title == b.title; });
    if (!sameAnswers) {
        reset(choices);
        return;
    }
    for (int row = 0; row < choices.size(); ++row) {
        QList<int> changed;
        for (int role = firstRole; role <= lastRole; ++role)
            if (roleValue(choices.at(row), role) != roleValue(m_choices.at(row), role))
                changed << role;
        if (changed.isEmpty())
            continue;
        m_choices[row] = choices.at(row);
        emit dataChanged(index(row), index(row), changed);
    }
}

QVariantList QuizChoiceRowModel::rows() const
{
    QVariantList list;
    for (int row : m_rows)
        list << row;
    return list;
}

void QuizChoiceRowModel::setRows(const QVariantList &list)
{
    QList<int> rows;
    for (const QVariant &row : list)
        rows << row.toInt();
    if (m_rows == rows)
        return;
    m_rows = rows;
    invalidateFilter();
    emit rowsChanged();
}

bool QuizChoiceRowModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return !sourceParent.isValid() && m_rows.contains(sourceRow);
}
