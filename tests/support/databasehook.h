#pragma once

#include "databaseworker.h"

#include <QObject>

#include <chrono>

// A slow disk for the content database: while a delay is set, every job of
// a worker made with jobDelay() waits that long before it runs. The QML
// tests reach it as the singleton DatabaseHook (module KavrelinTest).
class DatabaseHook : public QObject
{
    Q_OBJECT

public:
    // The hook for DatabaseWorker / openConnection().
    static DatabaseWorker::JobHook jobDelay();
    static void setDelay(std::chrono::milliseconds delay);

    // Puts the platform's content database, with the delay hook, in place
    // and registers the singleton for QML.
    static void install();

    Q_INVOKABLE void delayJobs(int ms) { setDelay(std::chrono::milliseconds(ms)); }
    Q_INVOKABLE int unfinishedJobs() const { return DatabaseWorker::unfinishedJobs(); }
    // Closes the progress file as a quit does; the next read opens it again.
    Q_INVOKABLE void restartProgressStore();
};
