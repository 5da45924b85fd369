#include "knowledgegridmodel.h"

#include "coursecatalogue.h"
#include "palette.h"
#include "progressstore.h"

#include <QHash>

KnowledgeLevel KnowledgeLevel::of(Level level)
{
    switch (level) {
    case Known:
        return {Known, QStringLiteral("✓"), QStringLiteral("sicher"), QColor::fromRgba(palette::right)};
    case Learning:
        return {Learning, QStringLiteral("~"), QStringLiteral("im Lernen"), QColor::fromRgba(palette::learning)};
    case Weak:
        return {Weak, QStringLiteral("✗"), QStringLiteral("unsicher"), QColor::fromRgba(palette::wrong)};
    case NotAsked:
        return {NotAsked, QStringLiteral("–"), QStringLiteral("wird nicht gefragt"), QColor::fromRgba(palette::transparent)};
    case Unseen:
        break;
    }
    return {Unseen, QStringLiteral("·"), QStringLiteral("noch nicht geübt"), QColor::fromRgba(palette::transparent)};
}

KnowledgeLevel::Level KnowledgeLevel::classify(const CellKnowledge &cell)
{
    if (cell.right() + cell.wrong() <= 0)
        return Unseen;
    if (cell.secure())
        return Known;
    if (!cell.lastRight())
        return Weak;
    return Learning;
}

QString KnowledgeLevel::knownRule()
{
    return QStringLiteral("„sicher“ ist ein Feld, wenn Du es in beide Richtungen (vom Buchstaben zum Aspekt und "
                          "zurück) mindestens %1 Tage nach einer richtigen Antwort wieder richtig weißt, ohne "
                          "Fehler dazwischen – es zählt nur die erste Antwort pro Karte und Tag, und nach %2 Tagen "
                          "ohne Übung ist es wieder „im Lernen“.")
        .arg(MemoryModel::kGapDays)
        .arg(MemoryModel::kFadeDays);
}

QList<KnowledgeLevel> KnowledgeLevel::all()
{
    return {of(Known), of(Learning), of(Weak), of(Unseen), of(NotAsked)};
}

QStringList KnowledgeGridModel::askedAspects(const QString &letter)
{
    return CourseCatalogue::askedAspectKeys(letter);
}

KnowledgeGridModel::KnowledgeGridModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_entries(build({}))
{
}

int KnowledgeGridModel::columns()
{
    return int(CourseCatalogue::aspects().size()) + 1;
}

QString KnowledgeGridModel::shortCaption(const QString &aspectKey)
{
    const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(aspectKey);
    return aspect ? aspect->shortCaption : aspectKey;
}

QList<KnowledgeGridModel::Entry> KnowledgeGridModel::build(const QList<CellKnowledge> &knowledge) const
{
    QHash<QString, KnowledgeLevel::Level> levels;
    for (const CellKnowledge &known : knowledge)
        levels.insert(known.letter + QLatin1Char('|') + known.aspect,
            KnowledgeLevel::classify(known));

    QList<Entry> entries;
    entries.append({Corner, {}, {}});
    for (const CourseCatalogue::Aspect &aspect : CourseCatalogue::aspects())
        entries.append({AspectHeader, shortCaption(aspect.key), aspect.caption});
    for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters()) {
        const QString hebrew(letter.hebrew);
        const qsizetype header = entries.size();
        entries.append({LetterHeader, hebrew, letter.germanName});
        QHash<KnowledgeLevel::Level, int> counts;
        for (const CourseCatalogue::Aspect &aspect : CourseCatalogue::aspects()) {
            const auto level = letter.isFinalForm() && !aspect.askedForFinalForms
                ? KnowledgeLevel::NotAsked
                : levels.value(hebrew + QLatin1Char('|') + aspect.key, KnowledgeLevel::Unseen);
            ++counts[level];
            entries.append({Cell, {},
                letter.germanName + QStringLiteral(", ") + aspect.caption + QStringLiteral(": ")
                    + KnowledgeLevel::of(level).label,
                level, hebrew, aspect.key});
        }
        // The row's header says the row at a glance: "Beth – sicher: 2, noch nicht geübt: 5".
        QStringList parts;
        for (const KnowledgeLevel &state : KnowledgeLevel::all())
            if (const int count = counts.value(KnowledgeLevel::Level(state.level)); count > 0)
                parts << state.label + QStringLiteral(": ") + QString::number(count);
        entries[header].accessible = letter.germanName + QStringLiteral(" – ") + parts.join(QStringLiteral(", "));
    }
    return entries;
}

int KnowledgeGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant KnowledgeGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case KindRole:
        return int(entry.kind);
    case TextRole:
        return entry.text;
    case LevelRole:
        return int(entry.level);
    case SymbolRole:
        return entry.kind == Cell ? KnowledgeLevel::of(entry.level).symbol : QString();
    case ColorRole:
        return KnowledgeLevel::of(entry.level).color;
    case AccessibleRole:
        return entry.accessible;
    case LetterRole:
        return entry.letter;
    case AspectKeyRole:
        return entry.aspectKey;
    default:
        return {};
    }
}

QHash<int, QByteArray> KnowledgeGridModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {TextRole, "text"},
        {LevelRole, "level"},
        {SymbolRole, "symbol"},
        {ColorRole, "cellColor"},
        {AccessibleRole, "accessibleText"},
        {LetterRole, "letter"},
        {AspectKeyRole, "aspectKey"},
    };
}

void KnowledgeGridModel::setKnowledge(const QList<CellKnowledge> &knowledge)
{
    QList<Entry> entries = build(knowledge);
    // Same shape every time: only the cells' levels change.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).level == m_entries.at(i).level && entries.at(i).accessible == m_entries.at(i).accessible)
            continue;
        m_entries[i] = entries.at(i);
        const QModelIndex changed = index(int(i));
        emit dataChanged(changed, changed);
    }
}
