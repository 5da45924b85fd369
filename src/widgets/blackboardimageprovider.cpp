#include "blackboardimageprovider.h"

#include "blackboardpicture.h"

QImage BlackboardImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (id != QLatin1String("blackboard"))
        return {};
    QImage image = BlackboardPicture::image(requestedSize);
    if (size)
        *size = image.size();
    return image;
}
