#pragma once

#include "kavrelindb.h"

#include <memory>

// The content database of the run: the one put in place with
// setContentDatabase(), else the platform's, created on its first read.
KavrelinDB &gDB();

// Puts `db` in place as the run's content database; null lets the next
// read create the platform's again. The previous one is closed.
void setContentDatabase(std::unique_ptr<KavrelinDB> db);
