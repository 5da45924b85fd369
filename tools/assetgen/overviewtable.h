#pragma once

#include "contentsource.h"
#include "coursefacts.h"

#include <QString>

// "Kavrelin-Lernsoftware-Uebersichtstabelle.pdf": every letter with every
// aspect, straight from the content, so it cannot disagree with the app.
namespace OverviewTable {

void write(const Content &content, const CourseFacts::Facts &facts, const QString &path);

} // namespace OverviewTable
