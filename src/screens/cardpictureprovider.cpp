#include "cardpictureprovider.h"

#include "platformservice.h"
#include "welcomecontent.h"

#include <QImageReader>
#include <QSet>

QString CardPictureProvider::assetKey(const QString &id)
{
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        for (const QString &card : WelcomeContent::cardImages())
            all << WelcomeContent::picturePath(card) << WelcomeContent::stripPicturePath(card);
        return all;
    }();
    const QString key = WelcomeContent::cardsFolder() + id;
    return keys.contains(key) ? key : QString();
}

QImage CardPictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString key = assetKey(id);
    if (key.isEmpty())
        return {};
    QImageReader reader(PlatformService::instance().assetPath(key));
    const QSize full = reader.size();
    if (size)
        *size = full;
    if (full.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        const QSize bound(requestedSize.width() > 0 ? requestedSize.width() : full.width(),
                          requestedSize.height() > 0 ? requestedSize.height() : full.height());
        const QSize fitted = full.scaled(bound, Qt::KeepAspectRatio);
        if (fitted.width() < full.width())
            reader.setScaledSize(fitted);
    }
    return reader.read();
}
