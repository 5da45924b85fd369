#include "log.h"

#include <cstdio>
#include <cstring>

// Info and above by default: the flag dumps at debug level appear only when
// asked for, e.g. QT_LOGGING_RULES="kavrelin.game.debug=true".
Q_LOGGING_CATEGORY(lcApp, "kavrelin.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDb, "kavrelin.db", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGame, "kavrelin.game", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPuzzle, "kavrelin.puzzle", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDocuments, "kavrelin.documents", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAssets, "kavrelin.assets", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRenderer, "kavrelin.renderer", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProgress, "kavrelin.progress", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSound, "kavrelin.sound", QtInfoMsg)

namespace Log {
namespace {
QtMessageHandler g_next = nullptr;

bool isOurs(const char *category)
{
    return category && std::strncmp(category, "kavrelin.", 9) == 0;
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtInfoMsg && isOurs(context.category)) {
        // Qt's own pattern writes "category: " before a categorised line;
        // as an uncategorised line it is written as it is.
        const QMessageLogContext plain(context.file, context.line, context.function, "default");
        g_next(type, plain, message);
        return;
    }
    g_next(type, context, message);
}
} // namespace

void installPlainLines()
{
    // A pattern of the learner's own choice is theirs to keep.
    if (qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN") || g_next)
        return;
    g_next = qInstallMessageHandler(handle); // Qt's own handler when none was set
    if (!g_next)
        g_next = [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        };
}
} // namespace Log
