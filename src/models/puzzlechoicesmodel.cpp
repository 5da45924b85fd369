#include "puzzlechoicesmodel.h"

#include "hebrewspokennames.h"

int PuzzleChoicesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_draggables.size());
}

QVariant PuzzleChoicesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PuzzleDraggableModel &draggable = m_draggables.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case ValueRole:
        return draggable.value();
    case SpokenValueRole:
        return HebrewSpokenNames::spoken(draggable.value());
    case ColumnKeyRole:
        return draggable.columnKey();
    case DraggableRole:
        return QVariant::fromValue(draggable);
    }
    return {};
}

QHash<int, QByteArray> PuzzleChoicesModel::roleNames() const
{
    return {
        {ValueRole, "value"},
        {SpokenValueRole, "spokenValue"},
        {ColumnKeyRole, "columnKey"},
        {DraggableRole, "draggable"},
    };
}

void PuzzleChoicesModel::setDraggables(const QList<PuzzleDraggableModel> &draggables)
{
    if (draggables == m_draggables)
        return;
    const bool countChanges = draggables.size() != m_draggables.size();
    beginResetModel();
    m_draggables = draggables;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

PuzzleDraggableModel PuzzleChoicesModel::at(int row) const
{
    return row >= 0 && row < m_draggables.size() ? m_draggables.at(row) : PuzzleDraggableModel();
}

int PuzzleChoicesModel::indexOfValue(const QString &value) const
{
    for (qsizetype i = 0; i < m_draggables.size(); ++i)
        if (m_draggables.at(i).value() == value)
            return int(i);
    return -1;
}
