#include "log.h"

Q_LOGGING_CATEGORY(lcApp, "kavrelin.app")
Q_LOGGING_CATEGORY(lcDb, "kavrelin.db")
Q_LOGGING_CATEGORY(lcGame, "kavrelin.game")
Q_LOGGING_CATEGORY(lcPuzzle, "kavrelin.puzzle")
Q_LOGGING_CATEGORY(lcDocuments, "kavrelin.documents")
Q_LOGGING_CATEGORY(lcAssets, "kavrelin.assets")
Q_LOGGING_CATEGORY(lcRenderer, "kavrelin.renderer")
Q_LOGGING_CATEGORY(lcProgress, "kavrelin.progress")
