#pragma once

#include "columndescriptor.h"

#include <QString>

// Turns a column key ("hebr_buchstabe", "zahl", …) into its `alephbet` column;
// throws DatabaseError for an unknown key (compared case-sensitively).
ColumnDescriptor getAlephbetDBColObj(const QString &columnKey);
