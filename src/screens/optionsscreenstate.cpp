#include "optionsscreenstate.h"

#include "cardboxsession.h"
#include "coursecatalogue.h"
#include "log.h"
#include "progressservice.h"

#include <QCoroFuture>

#ifndef KAVRELIN_VERSION
#define KAVRELIN_VERSION "?"
#endif

OptionsScreenState::OptionsScreenState(QObject *parent)
    : QObject(parent)
    , m_sessionSize(ProgressStore::kDefaultCardBoxSessionSize)
    , m_newPerDay(CardBoxSession::kDefaultNewPerDay)
{
    load(this);
}

QCoro::Task<> OptionsScreenState::load(QPointer<OptionsScreenState> self)
{
    struct Read
    {
        int size = ProgressStore::kDefaultCardBoxSessionSize;
        int newPerDay = CardBoxSession::kDefaultNewPerDay;
        QStringList extras;
    };
    Read read;
    try {
        read = co_await ProgressService::instance().read<Read>([](ProgressStore &store) {
            return Read{store.cardSessionSize(), CardBoxSession::newPerDay(store), CardBoxSession::extraAspects(store)};
        });
    } catch (const std::exception &e) {
        logLine(lcProgress(), QStringLiteral("The options could not be read: %1").arg(QString::fromUtf8(e.what())));
    }
    // A choice made while the store was read wins.
    if (!self || self->m_loaded)
        co_return;
    self->m_sessionSize = read.size;
    self->m_newPerDay = read.newPerDay;
    self->m_extraAspects = read.extras;
    self->m_loaded = true;
    emit self->sessionSizeChanged();
    emit self->newPerDayChanged();
    emit self->extraAspectsChanged();
}

void OptionsScreenState::setSessionSize(int size)
{
    if (size <= 0 || (size == m_sessionSize && m_loaded))
        return;
    m_sessionSize = size;
    m_loaded = true;
    debugLine(lcProgress(), QStringLiteral("Card box session size: %1").arg(size));
    ProgressService::instance().write([size](ProgressStore &store) {
        store.setOption(ProgressStore::kCardBoxSessionSizeOption, QString::number(size));
    });
    emit sessionSizeChanged();
}

void OptionsScreenState::resetCardBox()
{
    debugLine(lcProgress(), QStringLiteral("The learner resets the card box."));
    // Queued before any later read of the box, so every page sees it empty.
    ProgressService::instance().write([](ProgressStore &store) { CardBoxSession::reset(store); });
    m_resetText = QStringLiteral("Der Zettelkasten ist leer: jede Karte ist wieder neu.");
    emit resetTextChanged();
}

void OptionsScreenState::setNewPerDay(int count)
{
    if (count < 0 || count == m_newPerDay)
        return;
    m_newPerDay = count;
    debugLine(lcProgress(), QStringLiteral("Card box new cards a day: %1").arg(count));
    ProgressService::instance().write([count](ProgressStore &store) {
        store.setOption(CardBoxSession::kNewPerDayOption, QString::number(count));
    });
    emit newPerDayChanged();
}

QStringList OptionsScreenState::extraAspectKeys()
{
    return CardBoxSession::extraAspectChoices();
}

QStringList OptionsScreenState::extraAspectCaptions()
{
    QStringList captions;
    for (const QString &key : extraAspectKeys())
        captions << CourseCatalogue::keyCaption(key);
    return captions;
}

void OptionsScreenState::setExtraAspect(const QString &key, bool included)
{
    if (!extraAspectKeys().contains(key) || m_extraAspects.contains(key) == included)
        return;
    QStringList chosen;
    for (const QString &choice : extraAspectKeys())
        if (choice == key ? included : m_extraAspects.contains(choice))
            chosen << choice;
    m_extraAspects = chosen;
    const QString value = chosen.join(QLatin1Char(','));
    ProgressService::instance().write(
        [value](ProgressStore &store) { store.setOption(CardBoxSession::kExtraAspectsOption, value); });
    emit extraAspectsChanged();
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

QStringList OptionsScreenState::soundLines()
{
    return {QStringLiteral("Aussprache der Buchstaben: Aufnahmen aus KLettres (KDE Edu) – GNU General Public License, "
                           "Version 2 oder später"),
        QStringLiteral("Sie sprechen Neuhebräisch; für die App auf eine Lautstärke gebracht und als WAV mitgeliefert.")};
}
