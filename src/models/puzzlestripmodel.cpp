#include "puzzlestripmodel.h"

#include "hebrewspokennames.h"

int PuzzleStripModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_draggables.size());
}

QVariant PuzzleStripModel::data(const QModelIndex &index, int role) const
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

QHash<int, QByteArray> PuzzleStripModel::roleNames() const
{
    return {
        {ValueRole, "value"},
        {SpokenValueRole, "spokenValue"},
        {ColumnKeyRole, "columnKey"},
        {DraggableRole, "draggable"},
    };
}

void PuzzleStripModel::setDraggables(const QList<PuzzleDraggableModel> &draggables)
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

PuzzleDraggableModel PuzzleStripModel::at(int row) const
{
    return row >= 0 && row < m_draggables.size() ? m_draggables.at(row) : PuzzleDraggableModel();
}

int PuzzleStripModel::indexOfValue(const QString &value) const
{
    for (qsizetype i = 0; i < m_draggables.size(); ++i)
        if (m_draggables.at(i).value() == value)
            return int(i);
    return -1;
}
