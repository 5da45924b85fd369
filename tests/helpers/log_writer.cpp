// Writes a few of the program's log lines through its message handler, as
// the program does: two console lines, a debug line and a warning.
#include "log.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    Log::installPlainLines();
    QCoreApplication app(argc, argv);
    logLine(lcGame(), QStringLiteral("48"));
    logLine(lcGame(), QStringLiteral("Game Ready!"));
    debugLine(lcGame(), QStringLiteral("Card box session: 20 of 54 cards"));
    logLine(lcPuzzle(), QStringLiteral("PuzzleChoiceLists ready!"));
    qCWarning(lcProgress).noquote() << "recording an answer failed";
    return 0;
}
