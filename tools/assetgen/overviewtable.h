#pragma once

#include "contentsource.h"

#include <QString>

// "Kavrelin-Lernsoftware-Uebersichtstabelle.pdf": every letter with every
// aspect, straight from the content, so it cannot disagree with the app.
namespace OverviewTable {

void write(const Content &content, const QString &path);

} // namespace OverviewTable
