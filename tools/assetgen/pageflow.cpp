/*
 * Lays blocks out down a page and moves a cursor, m_y, past each one. Text blocks are measured by
 * setText without drawing, then room is checked, then the same call draws at the cursor, which a
 * page break may have moved in between. The painter is opened on the document's writer in the
 * constructor and stays open across pages, so finish() must run before the document is saved. Pen,
 * brush and font are shared painter state, so each block sets what it needs just before drawing.
 */
#include "pageflow.h"

#include "fonts.h"
#include "printbanner.h"
#include "printstyle.h"
#include "printtext.h"

#include <QTextLayout>

using namespace PrintStyle;

namespace {

// Must equal the default size of setText in the class declaration, because bullet dots and number
// discs are placed from it beside text set at that default.
constexpr double kBodySize = 11;
constexpr double kLeading = 1.38; // line advance in ems; Ezra's own line box is 1.48

// Splits "Drücke *Weiter*." into the plain text and the ranges to set as labels.
std::pair<QString, QList<std::pair<int, int>>> parseMarks(const QString &marked)
{
    QString plain;
    QList<std::pair<int, int>> labels;
    bool inLabel = false;
    int start = 0;
    for (const QChar c : marked) {
        if (c == QLatin1Char('*')) {
            if (inLabel)
                labels << std::pair {start, int(plain.size()) - start};
            else
                start = int(plain.size());
            inLabel = !inLabel;
            continue;
        }
        plain += c;
    }
    return {plain, labels};
}

} // namespace

// Keeps a reference to the document, which must outlive this object. On A4 in points, about 595 by
// 842, text runs from x 58 to 537 and from y 64 to 788, leaving the space below for the footer
// rule at 802.
PageFlow::PageFlow(PdfDocument &document, const QString &runningTitle, const QImage &boardTexture)
    : m_document(document)
    , m_runningTitle(runningTitle)
    , m_board(boardTexture)
{
    m_page = document.pageSize();
    m_left = 58;
    m_right = m_page.width() - 58;
    m_top = 64;
    m_bottom = m_page.height() - 54;
    m_y = m_top;
    m_painter.begin(&document.writer());
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    decoratePage();
}

PageFlow::~PageFlow()
{
    finish();
}

void PageFlow::finish()
{
    // The check lets finish() be called by hand and again by the destructor.
    if (m_painter.isActive())
        m_painter.end();
}

void PageFlow::decoratePage()
{
    QPainter &p = m_painter;
    // Save and restore keep the caller's pen and font intact when a page break falls in the middle
    // of a block.
    p.save();
    // The first page gets no running banner, since titleBanner draws over the same strip at the
    // top.
    if (m_pageNumber > 1) {
        PrintBanner::draw(p, QRectF(m_left, 26, m_right - m_left, 20), m_board, m_runningTitle, {}, 10);
    }
    p.setPen(QPen(kRule, 0.6));
    p.drawLine(QPointF(m_left, m_page.height() - 40), QPointF(m_right, m_page.height() - 40));
    p.setPen(kMutedInk);
    p.setFont(Fonts::hebrewPoints(8.5));
    const QRectF footer(m_left, m_page.height() - 37, m_right - m_left, 14);
    PrintText::draw(p, footer, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kavrelin Lernkurs · Anleitung"));
    PrintText::draw(p, footer, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Seite %1").arg(m_pageNumber));
    p.restore();
}

void PageFlow::newPage()
{
    m_document.writer().newPage();
    // The number must go up before decoratePage, which prints it and uses it to decide on the
    // running banner.
    ++m_pageNumber;
    m_y = m_top;
    decoratePage();
}

// Moves the whole block to a new page instead of splitting it; a block that ends exactly at
// m_bottom still fits.
void PageFlow::ensure(double height)
{
    if (m_y + height > m_bottom)
        newPage();
}

void PageFlow::titleBanner(const QString &title, const QString &subtitle)
{
    // The band has a fixed place and ignores m_y, so this belongs before other content on the
    // first page. The cursor then stands at 130.
    const QRectF band(m_left, 30, m_right - m_left, 78);
    PrintBanner::draw(m_painter, band, m_board, title, subtitle, 26);
    m_y = band.bottom() + 22;
}

void PageFlow::chapter(const QString &title, double keepWithNext)
{
    // 52 is the gap of 10 plus the 42 the heading takes. With the default of 110, a chapter moves
    // to the next page once m_y passes about 626 on A4. At the top of a page the gap is left out.
    ensure(52 + keepWithNext);
    if (m_y > m_top)
        m_y += 10;
    m_painter.setPen(kSlate);
    m_painter.setFont(Fonts::chalkPoints(19));
    PrintText::draw(m_painter, QRectF(m_left, m_y, contentWidth(), 28), Qt::AlignLeft | Qt::AlignVCenter, title);
    m_painter.setPen(QPen(kLevel4, 1.6, Qt::SolidLine, Qt::RoundCap));
    m_painter.drawLine(QPointF(m_left, m_y + 31), QPointF(m_left + 70, m_y + 31));
    m_y += 42;
}

void PageFlow::section(const QString &title, double keepWithNext)
{
    ensure(28 + keepWithNext);
    m_y += 4;
    m_painter.setPen(kGreen);
    m_painter.setFont(Fonts::chalkPoints(13.5));
    PrintText::draw(m_painter, QRectF(m_left, m_y, contentWidth(), 20), Qt::AlignLeft | Qt::AlignVCenter, title);
    m_y += 24;
}

double PageFlow::setText(
    const QString &marked, double left, double width, double top, bool draw, double size, const QColor &colour)
{
    // Text is made safe before the marks are parsed, so the label ranges index the very string
    // that is laid out.
    const auto [plain, labels] = parseMarks(PrintText::textLayerSafe(marked));
    const QFont body = Fonts::hebrewPoints(size);
    const QFont label = Fonts::chalkPoints(size * 0.97);
    QList<QTextLayout::FormatRange> formats;
    int covered = 0;
    for (const auto &[start, length] : labels) {
        // Each font is checked only against the runs it will set: body text up to the label, then
        // the label, and after the loop the remaining tail.
        Fonts::requireCoverage(body, plain.mid(covered, start - covered));
        Fonts::requireCoverage(label, plain.mid(start, length));
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = length;
        range.format.setFont(label);
        range.format.setForeground(kSlate);
        formats << range;
        covered = start + length;
    }
    Fonts::requireCoverage(body, plain.mid(covered));

    // Passing the writer makes line breaks follow the metrics of the output device, so measured
    // and drawn text agree.
    QTextLayout layout(plain, body, &m_document.writer());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // Fixed direction keeps a text that opens with a Hebrew word running left to right as a whole.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setFormats(formats);
    const double leading = size * kLeading;
    const double firstBaseline = size * 0.95;
    double baseline = firstBaseline;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The width must be set first, as that fills the line and gives it an ascent. Subtracting
        // the ascent puts baselines at an even distance even where a line mixes the two fonts.
        line.setPosition(QPointF(0, baseline - line.ascent()));
        baseline += leading;
        ++lines;
    }
    layout.endLayout();
    if (draw) {
        m_painter.setPen(colour.isValid() ? colour : kInk);
        layout.draw(&m_painter, QPointF(left, top));
    }
    // Height comes from the line count, not from the font's boxes. At size 11 one line gives 10.45
    // + 4.95 = 15.4, and each further line adds 15.18.
    return firstBaseline + (lines - 1) * leading + size * 0.45;
}

void PageFlow::paragraph(const QString &text)
{
    const double height = setText(text, m_left, contentWidth(), 0, false);
    ensure(height);
    // Reads m_y only now, because ensure may have reset it to the top of a new page.
    setText(text, m_left, contentWidth(), m_y, true);
    m_y += height + 7;
}

void PageFlow::bullets(const QStringList &items)
{
    const double indent = 16;
    for (const QString &item : items) {
        const double height = setText(item, m_left + indent, contentWidth() - indent, 0, false);
        ensure(height);
        m_painter.setBrush(kLevel4);
        m_painter.setPen(Qt::NoPen);
        m_painter.drawEllipse(QPointF(m_left + 5, m_y + kBodySize * 0.6), 2.4, 2.4);
        setText(item, m_left + indent, contentWidth() - indent, m_y, true);
        m_y += height + 3;
    }
    m_y += 4;
}

void PageFlow::steps(const QStringList &items)
{
    numberedList(items, kSlate, Qt::white);
}

void PageFlow::legend(const QStringList &items)
{
    numberedList(items, QColor(0xff, 0xb3, 0x00), kInk);
}

void PageFlow::numberedList(const QStringList &items, const QColor &disc, const QColor &digit)
{
    // The indent of 22, the 3 after each item and the closing 5 are repeated in
    // numberedListHeight; change them in both places, or figure reserves the wrong room for its
    // legend.
    const double indent = 22;
    int number = 1;
    for (const QString &item : items) {
        const double height = setText(item, m_left + indent, contentWidth() - indent, 0, false);
        ensure(height);
        const QPointF centre(m_left + 8, m_y + kBodySize * 0.55);
        m_painter.setBrush(disc);
        m_painter.setPen(Qt::NoPen);
        m_painter.drawEllipse(centre, 7.5, 7.5);
        m_painter.setPen(digit);
        m_painter.setFont(Fonts::chalkPoints(8.5));
        PrintText::draw(
            m_painter, QRectF(centre.x() - 8, centre.y() - 8, 16, 16), Qt::AlignCenter, QString::number(number++));
        setText(item, m_left + indent, contentWidth() - indent, m_y, true);
        m_y += height + 3;
    }
    m_y += 5;
}

void PageFlow::definitions(const QList<std::pair<QString, QString>> &entries, double termWidth)
{
    for (const auto &[term, text] : entries) {
        // Only the explanation sets the row height. The term gets a single 16 point box and goes
        // straight to PrintText, so asterisks in it are not read as marks.
        const double height = setText(text, m_left + termWidth, contentWidth() - termWidth, 0, false);
        ensure(height);
        m_painter.setPen(kSlate);
        m_painter.setFont(Fonts::chalkPoints(10.5));
        PrintText::draw(m_painter, QRectF(m_left, m_y + 0.5, termWidth - 6, 16), Qt::AlignLeft | Qt::AlignTop, term);
        setText(text, m_left + termWidth, contentWidth() - termWidth, m_y, true);
        m_y += height + 3;
    }
    m_y += 4;
}

double PageFlow::numberedListHeight(const QStringList &items)
{
    double height = 5;
    for (const QString &item : items)
        height += setText(item, m_left + 22, contentWidth() - 22, 0, false) + 3;
    return height;
}

void PageFlow::figure(double height, const Figure &paint, const QString &caption, const QStringList &legend)
{
    const double captionHeight = caption.isEmpty() ? 0 : setText(caption, m_left, contentWidth(), 0, false, 9) + 2;
    // 16 is the sum of the gaps 3, 5 and 8 added below. Reserving drawing, caption and legend
    // together means the page checks inside the legend find room already.
    ensure(height + captionHeight + 16 + (legend.isEmpty() ? 0 : numberedListHeight(legend)));
    m_y += 3;
    // The callback may change the painter freely; its state is undone afterwards.
    m_painter.save();
    paint(m_painter, QRectF(m_left, m_y, contentWidth(), height));
    m_painter.restore();
    m_y += height + 5;
    if (!caption.isEmpty()) {
        m_painter.save();
        setText(caption, m_left, contentWidth(), m_y, true, 9, kMutedInk);
        m_painter.restore();
        m_y += captionHeight;
    }
    m_y += 8;
    // The parameter hides the method of the same name, hence the explicit this.
    if (!legend.isEmpty())
        this->legend(legend);
}

void PageFlow::tableHead(const QList<Column> &columns)
{
    constexpr double height = 18;
    // The extra 30 keeps the head from standing at the foot of a page with no room for a row.
    ensure(height + 30);
    m_painter.fillRect(QRectF(m_left, m_y, contentWidth(), height), kSlate);
    m_painter.setFont(Fonts::chalkPoints(9.5));
    m_painter.setPen(Qt::white);
    double x = m_left;
    for (const Column &column : columns) {
        const double width = column.share * contentWidth();
        PrintText::draw(
            m_painter, QRectF(x + 5, m_y, width - 8, height), Qt::AlignLeft | Qt::AlignVCenter, column.title);
        x += width;
    }
    m_y += height;
}

void PageFlow::table(const QList<Column> &columns, const QList<QStringList> &rows, double size)
{
    constexpr double pad = 3;
    const double hebrewSize = size * 1.4;
    m_y += 2;
    tableHead(columns);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList &cells = rows[r];
        double height = 0;
        for (int c = 0; c < columns.size(); ++c) {
            const double width = columns[c].share * contentWidth() - 10;
            const double cellSize = columns[c].hebrew ? hebrewSize : size;
            // The tallest cell sets the row height. A row with fewer cells than columns reads the
            // missing ones as empty strings.
            height = std::max(height, setText(cells.value(c), 0, width, 0, false, cellSize));
        }
        height += 2 * pad;
        // Tested here and not through ensure, because a break must also repeat the head before the
        // row is drawn.
        if (m_y + height > m_bottom) {
            newPage();
            tableHead(columns);
        }
        // The stripe goes down before the text, which it would otherwise cover. It follows the row
        // index, so the alternation carries on across pages.
        if (r % 2 == 1)
            m_painter.fillRect(QRectF(m_left, m_y, contentWidth(), height), QColor(0xf3, 0xf6, 0xf4));
        double x = m_left;
        for (int c = 0; c < columns.size(); ++c) {
            const double width = columns[c].share * contentWidth();
            const double cellSize = columns[c].hebrew ? hebrewSize : size;
            // Every cell sits on the row's middle, so a one-line cell keeps to
            // the line of its neighbours whatever its size.
            const double own = setText(cells.value(c), 0, width - 10, 0, false, cellSize);
            // With the default size, a one-line Hebrew cell at 13.3 is 18.62 high and makes a row
            // of 24.62. A plain one-line cell, 13.3 high, then starts 5.66 below the row's top,
            // the Hebrew one 3.
            const double top = m_y + (height - own) / 2;
            setText(cells.value(c), x + 5, width - 10, top, true, cellSize);
            x += width;
        }
        m_y += height;
        m_painter.setPen(QPen(kRule, 0.5));
        m_painter.drawLine(QPointF(m_left, m_y), QPointF(m_right, m_y));
    }
    m_y += 10;
}
