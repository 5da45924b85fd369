#include "puzzlemaster.h"

#include "columnkeys.h"
#include "coursecatalogue.h"
#include "databaseerror.h"
#include "gdb.h"
#include "log.h"

#include <QRandomGenerator>

#include <algorithm>

using Kavrelin::PuzzleAspects;

namespace {

const QString kEndzeichen = QStringLiteral("Endzeichen");

QString required(const std::optional<QString> &value, const char *column, const QString &letter)
{
    if (!value || value->isNull())
        throw DatabaseError(
            QStringLiteral("buildPuzzleCard: »%1« hat keinen Wert in %2").arg(letter, QLatin1String(column)));
    return *value;
}

} // namespace

PuzzleMaster::PuzzleMaster()
    : m_columnKeys(CourseCatalogue::columnKeys())
{
}

bool PuzzleMaster::isEndzeichen(const QString &letter)
{
    return letter.size() == 1 && CourseCatalogue::finalForms().contains(letter);
}

QCoro::Task<std::unique_ptr<PuzzleMaster>> PuzzleMaster::create(QString letter)
{
    std::unique_ptr<PuzzleMaster> master(new PuzzleMaster);
    co_await master->init(letter);
    co_return master;
}

QCoro::Task<> PuzzleMaster::init(QString letter)
{
    m_puzzleCard = co_await buildPuzzleCard(letter);
    co_await buildPuzzleChoiceLists(letter);
    logLine(lcPuzzle(), QStringLiteral("PuzzleChoiceLists ready!"));
}

QCoro::Task<PuzzleCardModel> PuzzleMaster::buildPuzzleCard(QString letter)
{
    const AlephbetCol row = co_await gDB().fetchAlephbetRowAll(letter);
    co_return PuzzleCardModel(required(row.latbuchstabe, "latbuchstabe", letter),
        required(row.schreibweise, "schreibweise", letter), required(row.zahl, "zahl", letter),
        required(row.name, "name", letter), required(row.bedeutung, "bedeutung", letter),
        required(row.symbolikrot, "symbolikrot", letter), required(row.symbolikblau, "symbolikblau", letter));
}

QCoro::Task<bool> PuzzleMaster::buildPuzzleChoiceLists(QString letter)
{
    // Read one column after the other, so the lists come out in key order;
    // the first failing read fails the whole build.
    for (const QString &key : m_columnKeys) {
        if (key == CourseCatalogue::letterKey)
            continue;
        QStringList values = co_await gDB().fetchDbColumn(&gDB().alephbet(), getAlephbetDBColObj(key));
        const std::optional<PuzzleAspects> aspect = CourseCatalogue::aspectOfKey(key);
        if (!aspect)
            throw DatabaseError(QStringLiteral("buildPuzzleChoiceLists: unbekannter Schlüssel »%1«").arg(key));
        // Meanings and names hold a marker for the final forms, not a value.
        const bool namesOrMeanings = !CourseCatalogue::aspect(*aspect).askedForFinalForms;
        if (namesOrMeanings)
            values.removeAll(kEndzeichen);
        if (namesOrMeanings && isEndzeichen(letter)) {
            logLine(lcPuzzle(), QStringLiteral("skipped ") + key);
            continue;
        }
        QList<PuzzleDraggableModel> draggables;
        draggables.reserve(values.size());
        for (const QString &value : std::as_const(values))
            draggables.append(PuzzleDraggableModel(value, *aspect));
        m_choiceLists.append(PuzzleChoicelistModel(*aspect, std::move(draggables)));
    }
    // The numbers keep the column's order; everything else is mixed anew
    // on every build.
    for (PuzzleChoicelistModel &list : m_choiceLists)
        if (list.aspect() != PuzzleAspects::zahl)
            std::shuffle(list.draggables().begin(), list.draggables().end(), *QRandomGenerator::global());
    co_return true;
}
