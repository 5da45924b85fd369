#pragma once

#include "kavrelindb.h"

#include <memory>

// The content database of the run, created on its first read.
KavrelinDB &gDB();

// Tests swap in a database over their own fixture file.
void replaceGDBForTesting(std::unique_ptr<KavrelinDB> db);
