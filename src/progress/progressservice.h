#pragma once

#include "progressstore.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;
class QThread;

// The learner's progress as the screens see it: one ProgressStore, owned by a
// thread of its own, so no frame ever waits for the disk. The thread and the
// store start with the first job, not at start-up.
//
// Screens ask with read() (results come back as futures, to co_await) and
// record with write(); `revision` counts finished writes so views re-read.
class ProgressService : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Progress)
    QML_SINGLETON
    // One German sentence when the store had to set a file aside or cannot save.
    Q_PROPERTY(QString note READ note NOTIFY noteChanged FINAL)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)

public:
    // The store reads `clock` (the system's when empty) for every record's
    // time. No default: QML would make a second service with it instead of
    // asking create() for the one of the run.
    explicit ProgressService(ProgressStore::Clock clock);
    static ProgressService &instance();
    static ProgressService *create(QQmlEngine *, QJSEngine *);
    ~ProgressService() override;

    template <typename R>
    QFuture<R> read(std::function<R(ProgressStore &)> job)
    {
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        post([this, promise, job = std::move(job)] {
            try {
                promise->addResult(job(store()));
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
            retryLaterIfPending();
        });
        return future;
    }

    // Records on the store's thread; `revision` grows once it is done.
    QFuture<void> write(std::function<void(ProgressStore &)> job);

    QString note() const { return m_note; }
    int revision() const { return m_revision; }

    // The learner has read the note: it is not shown again this run.
    Q_INVOKABLE void dismissNote() { setNote({}); }

    // Empties the store (options stay); views re-read.
    Q_INVOKABLE void resetProgress();

    // Finishes every job, closes the file and stops the thread; the next job
    // opens it again (as after a restart). Called when the program quits.
    void shutdown();

signals:
    void noteChanged();
    void revisionChanged();

private:
    // On the store's thread: writes held back by a lock are tried again
    // until they are in, without waiting for the learner's next answer.
    void retryLaterIfPending();
    void announceWrite();
    void post(std::function<void()> task);
    ProgressStore &store();
    void setNote(const QString &note);

    QThread *m_thread = nullptr;
    QObject *m_context = nullptr; // lives on m_thread: jobs run in its event loop
    std::unique_ptr<ProgressStore> m_store; // touched only on m_thread
    ProgressStore::Clock m_clock;
    bool m_retryPlanned = false; // touched only on m_thread
    QString m_note;
    int m_revision = 0;
};
