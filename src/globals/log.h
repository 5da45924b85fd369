#pragma once

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

// The program's diagnostic lines, one category per area. Switch them with
// QT_LOGGING_RULES, e.g. "kavrelin.game.info=false" or "kavrelin.*=false".
// Info lines are the program's console lines; debug lines (off by default)
// are diagnostics beside them.
Q_DECLARE_LOGGING_CATEGORY(lcApp)       // kavrelin.app: start-up, fonts, the SQLite library
Q_DECLARE_LOGGING_CATEGORY(lcDb)        // kavrelin.db: opening and copying the content database
Q_DECLARE_LOGGING_CATEGORY(lcGame)      // kavrelin.game: quiz generation and the quiz page
Q_DECLARE_LOGGING_CATEGORY(lcPuzzle)    // kavrelin.puzzle: building and playing a puzzle
Q_DECLARE_LOGGING_CATEGORY(lcDocuments) // kavrelin.documents: the course documents
Q_DECLARE_LOGGING_CATEGORY(lcAssets)    // kavrelin.assets: pictures missing from the bundle
Q_DECLARE_LOGGING_CATEGORY(lcRenderer)  // kavrelin.renderer: the scene graph chosen at start-up
Q_DECLARE_LOGGING_CATEGORY(lcProgress)  // kavrelin.progress: the learner's progress store
Q_DECLARE_LOGGING_CATEGORY(lcSound)     // kavrelin.sound: the letters' recordings and their playback

// One plain line in a category: the text as it is, no quotes added.
inline void logLine(const QLoggingCategory &category, const QString &text)
{
    if (category.isInfoEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).info().noquote() << text;
}

// A line for whoever debugs the program, not one of its specified lines:
// hidden unless the category's debug level is switched on.
inline void debugLine(const QLoggingCategory &category, const QString &text)
{
    if (category.isDebugEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).debug().noquote() << text;
}

namespace Log {
// Lets the program's info lines (logLine) reach the console as they are,
// without Qt's "category: " in front; their categories still filter them.
// Does nothing when QT_MESSAGE_PATTERN is set: that pattern is used as given.
void installPlainLines();
} // namespace Log

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
