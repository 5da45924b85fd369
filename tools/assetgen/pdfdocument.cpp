#include "pdfdocument.h"

#include "imagefiles.h"

#include <QFile>

#include <stdexcept>

PdfDocument::PdfDocument(const QString &title, QPageLayout::Orientation orientation)
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setResolution(72);
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Kavrelin Trainer"));
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
}

QSizeF PdfDocument::pageSize() const
{
    return m_writer->pageLayout().fullRectPoints().size();
}

void PdfDocument::save(const QString &path)
{
    m_writer.reset(); // finishes the document
    QByteArray pdf = m_buffer.data();

    // Qt 6.4 ignores SOURCE_DATE_EPOCH. Overwriting the stamp with one of
    // the same length keeps every byte offset in the cross-reference table
    // valid. Only the plain-text Info dictionary is touched, never a stream.
    for (const char *key : {"/CreationDate (D:", "/ModDate (D:"}) {
        for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1))
            pdf.replace(at + qsizetype(qstrlen(key)), 14, kFixedDate);
    }

    ImageFiles::ensureFolderFor(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
