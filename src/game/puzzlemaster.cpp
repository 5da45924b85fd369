/*
 * Reads a letter's row and the answer columns in one database job and turns them into the card and
 * the draggable choices. create() makes the object and waits for init(), which sends the job from
 * buildJob() to the database and moves the finished result into the members. The job runs build():
 * first the card, then the lists. A missing value or an unknown key throws DatabaseError, which
 * ends the job.
 */
#include "puzzlemaster.h"

#include "columnkeys.h"
#include "coursecatalogue.h"
#include "databaseerror.h"
#include "gdb.h"
#include "log.h"
#include "randomsource.h"


#include <algorithm>

using Kavrelin::PuzzleAspects;

namespace {

const QString kEndzeichen = QStringLiteral("Endzeichen");

// A null string counts as missing too, but an empty string that is not null passes.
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
    // The size test turns away the empty string and longer text before the lookup.
    return letter.size() == 1 && CourseCatalogue::finalForms().contains(letter);
}

QCoro::Task<std::unique_ptr<PuzzleMaster>> PuzzleMaster::create(QString letter)
{
    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<PuzzleMaster> master(new PuzzleMaster);
    co_await master->init(letter);
    co_return master;
}

std::function<PuzzleMaster::Built(ContentQueries &)> PuzzleMaster::buildJob(const QStringList &columnKeys,
    const QString &letter)
{
    // Both values are captured as copies, so the job depends on neither the master nor the
    // arguments outliving this call.
    return [columnKeys, letter](ContentQueries &db) { return build(db, columnKeys, letter); };
}

QCoro::Task<> PuzzleMaster::init(QString letter)
{
    // One round trip for the card and all lists.
    QCoro::Task<Built> reading = gDB().runQueries<Built>(buildJob(m_columnKeys, letter));
    Built built = co_await std::move(reading);
    // Reached only when the job succeeded; after an exception both members stay as constructed.
    m_puzzleCard = std::move(built.card);
    m_choiceLists = std::move(built.choiceLists);
    logLine(lcPuzzle(), QStringLiteral("PuzzleChoiceLists ready!"));
}

PuzzleMaster::Built PuzzleMaster::build(ContentQueries &db, const QStringList &columnKeys, const QString &letter)
{
    PuzzleCardModel card = buildPuzzleCard(db, letter);
    return {std::move(card), buildPuzzleChoiceLists(db, columnKeys, letter)};
}

PuzzleCardModel PuzzleMaster::buildPuzzleCard(ContentQueries &db, const QString &letter)
{
    const AlephbetCol row = db.fetchAlephbetRowAll(letter);
    return PuzzleCardModel(required(row.latbuchstabe, "latbuchstabe", letter),
        required(row.schreibweise, "schreibweise", letter), required(row.zahl, "zahl", letter),
        required(row.name, "name", letter), required(row.bedeutung, "bedeutung", letter),
        required(row.symbolikrot, "symbolikrot", letter), required(row.symbolikblau, "symbolikblau", letter));
}

QList<PuzzleChoicelistModel> PuzzleMaster::buildPuzzleChoiceLists(ContentQueries &db, const QStringList &columnKeys,
    const QString &letter)
{
    QList<PuzzleChoicelistModel> choiceLists;
    // Read one column after the other, so the lists come out in key order;
    // the first failing read fails the whole build.
    for (const QString &key : columnKeys) {
        if (key == CourseCatalogue::letterKey)
            continue;
        QStringList values = db.fetchDbColumn(ContentQueries::alephbet().sqlName(), getAlephbetDBColObj(key));
        const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(key);
        if (!aspect || !aspect->puzzle)
            throw DatabaseError(QStringLiteral("buildPuzzleChoiceLists: unbekannter Schlüssel »%1«").arg(key));
        // Meanings and names hold a marker for the final forms, not a value.
        const bool namesOrMeanings = !aspect->askedForFinalForms;
        // The marker must not become a choice for any letter: a column of "Haus", "Endzeichen",
        // "Kamel" gives two draggables.
        if (namesOrMeanings)
            values.removeAll(kEndzeichen);
        // A final form gets no list at all for such an aspect. The column has been read by now, so
        // a failing read still ends the build.
        if (namesOrMeanings && isEndzeichen(letter)) {
            logLine(lcPuzzle(), QStringLiteral("skipped ") + key);
            continue;
        }
        QList<PuzzleDraggableModel> draggables;
        draggables.reserve(values.size());
        // Equal values are kept, one draggable for each entry.
        for (const QString &value : std::as_const(values))
            draggables.append(PuzzleDraggableModel(value, *aspect->puzzle));
        choiceLists.append(PuzzleChoicelistModel(*aspect->puzzle, std::move(draggables)));
    }
    // The numbers keep the column's order; everything else is mixed anew
    // on every build.
    for (PuzzleChoicelistModel &list : choiceLists)
        if (list.aspect() != PuzzleAspects::zahl)
            std::shuffle(list.draggables().begin(), list.draggables().end(), RandomSource::Engine{});
    return choiceLists;
}
