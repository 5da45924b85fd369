#pragma once

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include <memory>

// A PDF being written in memory; save() pins what Qt stamps with the
// current time, so that the same drawing gives the same bytes.
class PdfDocument
{
public:
    PdfDocument(const QString &title, QPageLayout::Orientation orientation);

    // Paint device with 72 units per inch: one unit is one typographic point.
    QPdfWriter &writer() { return *m_writer; }
    QSizeF pageSize() const;

    void save(const QString &path);

    // The creation date written into every document.
    static constexpr const char *kFixedDate = "20250601120000";

private:
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
};
