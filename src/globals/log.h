#pragma once

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

// The program's diagnostic lines, one category per area. Switch them with
// QT_LOGGING_RULES, e.g. "kavrelin.game.info=false" or "kavrelin.*=false".
Q_DECLARE_LOGGING_CATEGORY(lcApp)       // kavrelin.app: start-up, fonts, the SQLite library
Q_DECLARE_LOGGING_CATEGORY(lcDb)        // kavrelin.db: opening and copying the content database
Q_DECLARE_LOGGING_CATEGORY(lcGame)      // kavrelin.game: quiz generation and the quiz page
Q_DECLARE_LOGGING_CATEGORY(lcPuzzle)    // kavrelin.puzzle: building and playing a puzzle
Q_DECLARE_LOGGING_CATEGORY(lcDocuments) // kavrelin.documents: the course documents
Q_DECLARE_LOGGING_CATEGORY(lcAssets)    // kavrelin.assets: pictures missing from the bundle
Q_DECLARE_LOGGING_CATEGORY(lcRenderer)  // kavrelin.renderer: the scene graph chosen at start-up
Q_DECLARE_LOGGING_CATEGORY(lcProgress)  // kavrelin.progress: the learner's progress store

// One plain line in a category: the text as it is, no quotes added.
inline void logLine(const QLoggingCategory &category, const QString &text)
{
    if (category.isInfoEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).info().noquote() << text;
}

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
