/*
 * One function-local static owns the database; references from gDB() end with the object when
 * setContentDatabase() replaces it.
 */
#include "gdb.h"

namespace {
std::unique_ptr<KavrelinDB> &slot()
{
    static std::unique_ptr<KavrelinDB> db;
    return db;
}
} // namespace

KavrelinDB &gDB()
{
    auto &db = slot();
    if (!db)
        db = std::make_unique<KavrelinDB>(openConnection());
    return *db;
}

void setContentDatabase(std::unique_ptr<KavrelinDB> db)
{
    slot() = std::move(db);
}
