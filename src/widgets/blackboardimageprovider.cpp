#include "blackboardimageprovider.h"

#include "blackboardpicture.h"

QImage BlackboardImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The step comes with the address; a request without one gets nothing
    // rather than the whole picture decoded on the caller's thread.
    const QSize step = BlackboardPicture::sizeOf(id);
    if (!step.isValid())
        return {};
    Q_UNUSED(requestedSize)
    QImage image = BlackboardPicture::image(step);
    if (size)
        *size = image.size();
    return image;
}
