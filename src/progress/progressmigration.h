#pragma once

#include <QString>

#include <memory>

namespace SQLite {
class Database;
} // namespace SQLite

// Bringing a progress file to the layout of this version: migrating it step
// by step (progressschema.h), carrying the valid rows of a damaged one into
// a fresh store, and copying one we may not write into memory.
namespace ProgressMigration {

struct Salvage
{
    int kept = 0;
    int dropped = 0;
    bool cutShort = false; // part of the file could not be read
};

int pragmaInt(SQLite::Database &db, const char *pragma);
// Every connection gets this before its first statement.
void prepareConnection(SQLite::Database &db);
std::unique_ptr<SQLite::Database> memoryDatabase();

// The tables and indexes are exactly those this version makes; logs them when not.
bool layoutIsCurrent(SQLite::Database &db);
// Brings a file to the current version; returns the rows dropped on the way.
int migrate(SQLite::Database &db);
// The valid rows of `from`, in a fresh store in memory; null when nothing
// could be read at all.
std::unique_ptr<SQLite::Database> salvage(SQLite::Database &from, Salvage &counts);
// The file at `path` in memory, when it is ours and sound, leaving nothing
// beside it; null otherwise.
std::unique_ptr<SQLite::Database> readOnlyCopy(const QString &path);

} // namespace ProgressMigration
