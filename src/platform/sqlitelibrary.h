#pragma once

#include <QString>

// On Linux the program uses the SQLite library shipped in its own lib/
// folder (the RUNPATH points there). Returns that path and reports in the log
// when the loader took the library from anywhere else.
QString openOnLinux();

// The file from which the running process mapped SQLite.
QString loadedSqliteLibrary();
