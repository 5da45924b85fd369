#pragma once

#include "pdfdocument.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <functional>

// Sets a German text document on A4 portrait pages, top to bottom:
// headings, paragraphs, lists and drawn figures, breaking pages where a
// block would not fit. In paragraphs, text between asterisks is a label of
// the app ("Weiter") and is set in the app's chalk font.
class PageFlow
{
public:
    using Figure = std::function<void(QPainter &, const QRectF &)>;

    PageFlow(PdfDocument &document, const QString &runningTitle, const QImage &boardTexture);
    ~PageFlow();

    void titleBanner(const QString &title, const QString &subtitle);
    // Headings move to the next page unless `keepWithNext` points of what
    // follows still fit below them.
    void chapter(const QString &title, double keepWithNext = 110);
    void section(const QString &title, double keepWithNext = 70);
    void paragraph(const QString &text);
    void bullets(const QStringList &items);
    void steps(const QStringList &items);
    // Explains the numbered marks of the figure above, in the marks' colour.
    void legend(const QStringList &items);
    // A labelled list: the term on the left, the explanation beside it.
    void definitions(const QList<std::pair<QString, QString>> &entries, double termWidth = 110);
    // A ruled table with a dark head row; the head repeats on a new page.
    // Columns given as shares of the width; Hebrew columns set their text
    // larger. Cells wrap, and asterisks mark app labels as in paragraphs.
    struct Column
    {
        QString title;
        double share;
        bool hebrew = false;
    };
    void table(const QList<Column> &columns, const QList<QStringList> &rows, double size = 9.5);
    // A drawing with its caption; a legend given here stays on the same page.
    void figure(double height, const Figure &paint, const QString &caption = {}, const QStringList &legend = {});
    void space(double points) { m_y += points; }
    void newPage();
    // Ends painting; the document can be saved afterwards.
    void finish();

    double contentWidth() const { return m_right - m_left; }
    QPainter &painter() { return m_painter; }

private:
    double setText(const QString &marked, double left, double width, double top, bool draw, double size = 11,
        const QColor &colour = QColor());
    void ensure(double height);
    void decoratePage();
    void numberedList(const QStringList &items, const QColor &disc, const QColor &digit);
    double numberedListHeight(const QStringList &items);
    void tableHead(const QList<Column> &columns);

    PdfDocument &m_document;
    QPainter m_painter;
    QString m_runningTitle;
    QImage m_board;
    QSizeF m_page;
    double m_left = 0;
    double m_right = 0;
    double m_top = 0;
    double m_bottom = 0;
    double m_y = 0;
    int m_pageNumber = 1;
};
