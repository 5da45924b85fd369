#pragma once

#include "puzzledraggablemodel.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The chips of the puzzle's strip for the current aspect. Replaced as a
// whole when the aspect changes; the chips themselves never change.
class PuzzleStripModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the puzzle page's state")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)

public:
    enum Role {
        ValueRole = Qt::UserRole + 1,
        SpokenValueRole,
        ColumnKeyRole,
        DraggableRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setDraggables(const QList<PuzzleDraggableModel> &draggables);
    const QList<PuzzleDraggableModel> &draggables() const { return m_draggables; }
    // The chip at `row`; an empty one outside the list.
    Q_INVOKABLE PuzzleDraggableModel at(int row) const;
    // The row of the chip with this value, or -1.
    Q_INVOKABLE int indexOfValue(const QString &value) const;

signals:
    void countChanged();

private:
    QList<PuzzleDraggableModel> m_draggables;
};
