#include "optionsscreenstate.h"

#include "log.h"
#include "progressservice.h"

#include <QCoroFuture>

#ifndef KAVRELIN_VERSION
#define KAVRELIN_VERSION "?"
#endif

OptionsScreenState::OptionsScreenState(QObject *parent)
    : QObject(parent)
    , m_sessionSize(ProgressStore::kDefaultCardSessionSize)
{
    load(this);
}

QCoro::Task<> OptionsScreenState::load(QPointer<OptionsScreenState> self)
{
    int size = ProgressStore::kDefaultCardSessionSize;
    try {
        size = co_await ProgressService::instance().read<int>([](ProgressStore &store) { return store.cardSessionSize(); });
    } catch (const std::exception &e) {
        logLine(lcProgress(), QStringLiteral("The options could not be read: %1").arg(QString::fromUtf8(e.what())));
    }
    // A choice made while the store was read wins.
    if (!self || self->m_loaded)
        co_return;
    self->m_sessionSize = size;
    self->m_loaded = true;
    emit self->sessionSizeChanged();
}

void OptionsScreenState::setSessionSize(int size)
{
    if (size <= 0 || (size == m_sessionSize && m_loaded))
        return;
    m_sessionSize = size;
    m_loaded = true;
    logLine(lcProgress(), QStringLiteral("Card box session size: %1").arg(size));
    ProgressService::instance().write([size](ProgressStore &store) {
        store.setOption(ProgressStore::kCardSessionSizeOption, QString::number(size));
    });
    emit sessionSizeChanged();
}

void OptionsScreenState::resetCardBox()
{
    logLine(lcProgress(), QStringLiteral("The learner resets the card box."));
    // Queued before any later read of the box, so every page sees it empty.
    ProgressService::instance().write([](ProgressStore &store) { store.resetCardBox(); });
    m_resetText = QStringLiteral("Der Zettelkasten ist leer: jede Karte ist wieder neu.");
    emit resetTextChanged();
}

QString OptionsScreenState::versionText()
{
    return QStringLiteral("Version ") + QStringLiteral(KAVRELIN_VERSION);
}

QString OptionsScreenState::contentText()
{
    return QStringLiteral("Die Buchstaben mit ihren Werten, Bedeutungen und ihrer Symbolik stammen aus der "
                          "mitgelieferten Inhaltsdatenbank (KavrelinTrainerDB.db).");
}

QStringList OptionsScreenState::fontLines()
{
    return {QStringLiteral("Hebräische Buchstaben: „Ezra“ (Ezra SIL, SIL International) – SIL Open Font License 1.1"),
        QStringLiteral("Kreideschrift: „CoolCrayon“ (Cabin Sketch, Pablo Impallari und Igino Marini) – SIL Open Font "
                       "License 1.1"),
        QStringLiteral("Beide Schriften werden unverändert mitgeliefert, mit ihren Lizenztexten.")};
}
