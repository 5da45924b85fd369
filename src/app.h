#pragma once

#include <QString>
#include <QUrl>

class QQmlApplicationEngine;
class QQmlEngine;

// Start-up pieces shared by the program, the tests and the screenshot tool.
namespace App {

// Creates the platform service, first of all start-up steps.
void registerPlatformServices();

// Loads the bundled fonts and maps the names QML uses ("Ezra", "CoolCrayon").
void loadFonts();
// One bundled font ("assets/fonts/...") under the family name QML uses; when
// it is missing, logs it and returns false: texts fall back to the system font.
bool loadFont(const QString &assetKey, const QString &familyName);

// Style, locale and import path for an engine that shows our pages.
void prepareStyle();
void prepareEngine(QQmlEngine &engine);
// Starts decoding the blackboard for the window the program opens.
void prefetchBlackboard();

// The scene graph the platform service picks for this machine, logged;
// before the first window.
void chooseRenderer();

// The program's start-up once the application object exists, in order:
// its names, the renderer, the blackboard's decode, the Linux SQLite check
// and the style.
void prepareApplication();
// Prepares the engine, loads the fonts and the main window.
void loadMainWindow(QQmlApplicationEngine &engine);

QUrl mainUrl();

} // namespace App
