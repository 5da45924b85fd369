#pragma once

#include <QString>
#include <QUrl>

class QQmlApplicationEngine;
class QQmlEngine;

// Start-up pieces shared by the program, the tests and the screenshot tool.
namespace App {

// Creates the platform service, first of all start-up steps.
void registerPlatformServices();

// Starts adding the bundled fonts on a worker; once the application object
// exists.
void startLoadingFonts();
// Loads the bundled fonts, or waits for the ones started, and maps the names
// QML uses ("Ezra", "CoolCrayon"). On the UI thread, before the first text.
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
// its names, the fonts' start, the renderer, the Linux SQLite check and the
// style.
void prepareApplication();
// Prepares the engine, loads the fonts, starts the blackboard's decode and
// loads the main window.
void loadMainWindow(QQmlApplicationEngine &engine);

QUrl mainUrl();

} // namespace App
