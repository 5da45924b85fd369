#include "progressservice.h"

#include "log.h"
#include "platformservice.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {
// Between tries at a locked file; each try itself waits the busy timeout.
constexpr int kRetryIntervalMs = 1000;
} // namespace

ProgressService::ProgressService(ProgressStore::Clock clock)
    : m_clock(std::move(clock))
{
}

ProgressService::~ProgressService()
{
    shutdown();
}

ProgressService &ProgressService::instance()
{
    static ProgressService service{ProgressStore::Clock{}};
    return service;
}

ProgressService *ProgressService::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void ProgressService::post(std::function<void()> task)
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("progress"));
        m_context = new QObject;
        m_context->moveToThread(m_thread);
        QObject::connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread->start();
        if (QCoreApplication *app = QCoreApplication::instance()) {
            connect(app, &QCoreApplication::aboutToQuit, this, &ProgressService::shutdown, Qt::UniqueConnection);
            // Programs that never run exec() (tests, tools) get no aboutToQuit;
            // once the application object is gone, queued jobs are no longer
            // delivered, so the last ones must be flushed before that.
            qAddPostRoutine([] { instance().shutdown(); });
        }
    }
    QMetaObject::invokeMethod(m_context, std::move(task), Qt::QueuedConnection);
}

ProgressStore &ProgressService::store()
{
    if (!m_store) {
        // The folder is asked for here, on first use, so tests can point the
        // platform at a temporary folder before.
        QPointer<ProgressService> self(this);
        const auto onNote = [self](const QString &note) {
            QMetaObject::invokeMethod(self, [self, note] {
                if (self)
                    self->setNote(note);
            });
        };
        m_store = std::make_unique<ProgressStore>(PlatformService::instance().progressDir(),
                                                  ProgressFile::Options{.clock = m_clock, .onNote = onNote});
        m_retryPlanned = false;
    }
    return *m_store;
}

QFuture<void> ProgressService::write(std::function<void(ProgressStore &)> job)
{
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    QPointer<ProgressService> self(this);
    post([this, self, promise, job = std::move(job)] {
        try {
            job(store());
        } catch (const std::exception &e) {
            // The store keeps its faults to itself; anything else is a bug,
            // logged rather than taking the learner's quiz down.
            logLine(lcProgress(), QStringLiteral("Progress write failed: %1").arg(QString::fromUtf8(e.what())));
        }
        promise->finish();
        announceWrite();
        retryLaterIfPending();
    });
    return future;
}

void ProgressService::announceWrite()
{
    QPointer<ProgressService> self(this);
    QMetaObject::invokeMethod(self, [self] {
        if (self) {
            ++self->m_revision;
            emit self->revisionChanged();
        }
    });
}

void ProgressService::retryLaterIfPending()
{
    if (m_retryPlanned || !m_store || !m_store->file().hasPendingWrites())
        return;
    m_retryPlanned = true;
    QTimer::singleShot(kRetryIntervalMs, m_context, [this, store = m_store.get()] {
        if (store != m_store.get())
            return; // shut down and started again meanwhile
        m_retryPlanned = false;
        ProgressFile &file = store->file();
        const qsizetype before = file.pendingWrites();
        file.retryPendingWrites();
        if (file.pendingWrites() < before)
            announceWrite(); // some are in now: views read them
        retryLaterIfPending();
    });
}

void ProgressService::resetProgress()
{
    write([](ProgressStore &store) { store.resetAll(); });
}

void ProgressService::shutdown()
{
    if (!m_thread)
        return;
    QThread *thread = m_thread;
    // Queued after every job already asked for, so none is lost.
    QMetaObject::invokeMethod(m_context, [thread] { thread->quit(); });
    if (!thread->wait(QDeadlineTimer(10'000))) {
        logLine(lcProgress(), QStringLiteral("Progress thread did not finish its jobs; stopped"));
        thread->quit();
        thread->wait();
    }
    m_store.reset(); // the thread is done with it
    delete thread;
    m_thread = nullptr;
    m_context = nullptr;
}

void ProgressService::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    emit noteChanged();
}
