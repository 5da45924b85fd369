#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

struct CellKnowledge;

// How well one letter is known in one aspect, from the recorded answers.
class KnowledgeLevel
{
    Q_GADGET
    QML_VALUE_TYPE(knowledgeLevel)
    Q_PROPERTY(int level MEMBER level CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)

public:
    // NotAsked: a final form has no meaning and no name of its own.
    enum Level { Unseen, Weak, Learning, Known, NotAsked };
    Q_ENUM(Level)

    int level = Unseen;
    QString symbol; // the state without its colour
    QString label;  // the legend's word for it
    QColor color;

    bool operator==(const KnowledgeLevel &) const = default;

    static KnowledgeLevel of(Level level);
    // Known: secure by the memory model (both directions recalled after a
    // week, neither left for a month); weak: the last answer that counted
    // was wrong; learning: anything between.
    static Level classify(const CellKnowledge &cell);
    // The rule as the page states it.
    static QString knownRule();
    // Every level, for the legend.
    static QList<KnowledgeLevel> all();
};

// The grid of the 27 letters × the seven aspects, row by row, with a header
// row of the aspects' short names and the letter at the start of every row:
// one flat list for a Grid of `columns` columns.
class KnowledgeGridModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the progress page's state")
    Q_PROPERTY(int columns READ columns CONSTANT FINAL)

public:
    enum Kind { Corner, AspectHeader, LetterHeader, Cell };
    Q_ENUM(Kind)
    enum Role {
        KindRole = Qt::UserRole + 1,
        TextRole,
        LevelRole,
        SymbolRole,
        ColorRole,
        AccessibleRole,
        LetterRole, // a cell's letter and aspect key, for starting its practice
        AspectKeyRole,
    };

    explicit KnowledgeGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    static int columns();
    static QString shortCaption(const QString &aspectKey);

    void setKnowledge(const QList<CellKnowledge> &knowledge);
    // Whether the aspect is asked for the letter (not for a final form's
    // meaning and name): what a solved puzzle counts for.
    static QStringList askedAspects(const QString &letter);

private:
    struct Entry
    {
        Kind kind;
        QString text;
        QString accessible;
        KnowledgeLevel::Level level = KnowledgeLevel::Unseen;
        QString letter;
        QString aspectKey;
    };
    QList<Entry> build(const QList<CellKnowledge> &knowledge) const;

    QList<Entry> m_entries;
};
