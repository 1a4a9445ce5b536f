#include "celltexts.h"

#include "questionlayout.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

namespace
{

// Each question font and display width brings a few more sizes; enough for many, then forgotten.
constexpr qsizetype mostKept = 4096;

} // namespace

CellTexts::CellTexts() = default;
CellTexts::~CellTexts() = default;

CellTexts::InFont CellTexts::in(const QFont& font)
{
    if (count >= mostKept) {
        fonts.clear();
        count = 0;
    }
    std::shared_ptr<Table>& table = fonts[font];
    if (!table)
        table = std::make_shared<Table>();
    return InFont(*this, font, table);
}

CellTexts::InFont::InFont(CellTexts& owner, const QFont& font, std::shared_ptr<Table> table)
    : owner(owner), font(font), table(std::move(table))
{
}

int CellTexts::InFont::digitAdvance()
{
    if (table->digitAdvance < 0)
        table->digitAdvance = questionDigitAdvance(font);
    return table->digitAdvance;
}

qreal CellTexts::InFont::width(const QString& text)
{
    if (text.size() == 1)
        return shaped(text.front()).width;
    return QFontMetricsF(font).horizontalAdvance(text);
}

void CellTexts::InFont::draw(QPainter& painter, QPoint position, const QString& text)
{
    if (text.size() != 1) {
        painter.setFont(font);
        painter.drawText(position, text);
        return;
    }
    const Shaped& cell = shaped(text.front());
    // A layout is drawn from the top of its line.
    const QPointF top(position.x(), position.y() - cell.ascent);
    // Other engines (a printer, a picture) may want the text itself, not only its glyphs.
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        cell.layout->draw(&painter, top);
        return;
    }
    for (const QGlyphRun& run : cell.glyphs)
        painter.drawGlyphRun(top, run);
}

const CellTexts::Shaped& CellTexts::InFont::shaped(QChar c)
{
    QHash<QChar, Shaped>& cells = table->cells;
    auto known = cells.find(c);
    if (known != cells.end())
        return *known;

    auto layout = std::make_shared<QTextLayout>(QString(c), font);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    const QTextLine line = layout->createLine();
    layout->endLayout();
    ++owner.count;
    return *cells.insert(
        c, {layout, layout->glyphRuns(), line.ascent(), QFontMetricsF(font).horizontalAdvance(c)});
}
