#pragma once

#include "contentsource.h"
#include "coursefacts.h"
#include "manualillustrations.h"

#include <QString>

// "Kavrelin-Lernsoftware-Anleitung.pdf": the German manual of the app,
// with drawings of its screens. Examples are taken from the content.
namespace Manual {

void write(const Content &content, const CourseFacts::Facts &facts, const ManualIllustrations::Pictures &pictures,
    const QString &path);

} // namespace Manual
