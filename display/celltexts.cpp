/*
 * Shapes single characters once per font and reuses the result for measuring and painting. in()
 * hands out an InFont that shares its font's table with the cache; width, evenDigits and draw all
 * go through shaped(), which fills that table on demand. On a raster engine draw only collects
 * glyphs in a Batch, and the batch paints them when it is destroyed. A batch points at raw fonts
 * inside the table, so the table must outlive it.
 */
#include "celltexts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace
{

// Each question font and display width brings a few more sizes; enough for many, then forgotten.
constexpr qsizetype mostKept = 4096;

} // namespace

CellTexts::CellTexts() = default;
CellTexts::~CellTexts() = default;

CellTexts::InFont CellTexts::in(const QFont& font)
{
    // count covers shaped characters of all fonts together. The limit is tested only here, so one
    // InFont may push it past 4096. Tables still held by an InFont survive the clearing through
    // their shared pointer.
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
    // A negative value means not measured yet.
    if (table->digitAdvance < 0)
        table->digitAdvance = questionDigitAdvance(font);
    return table->digitAdvance;
}

// Tells whether the ten digits starting at zero have equal advances. They must be consecutive code
// units, as U+0660 to U+0669 are. The first differing digit ends the search, and the answer is
// kept per zero.
bool CellTexts::InFont::evenDigits(QChar zero)
{
    auto known = table->evenDigits.constFind(zero);
    if (known != table->evenDigits.constEnd())
        return *known;
    bool even = true;
    for (char16_t digit = 1; digit < 10 && even; ++digit)
        even = shaped(QChar(zero.unicode() + digit)).width == shaped(zero).width;
    table->evenDigits.insert(zero, even);
    return even;
}

qreal CellTexts::InFont::width(const QString& text)
{
    // Longer texts, surrogate pairs included, are measured afresh each time.
    if (text.size() == 1)
        return shaped(text.front()).width;
    return QFontMetricsF(font).horizontalAdvance(text);
}

void CellTexts::InFont::draw(Batch& batch, QPoint position, const QString& text)
{
    // These texts are painted at once, so they land beneath glyphs still waiting in the batch.
    if (text.size() != 1) {
        batch.painter.setFont(font);
        batch.painter.drawText(position, text);
        return;
    }
    const Shaped& cell = shaped(text.front());
    // A layout is drawn from the top of its line.
    const QPointF top(position.x(), position.y() - cell.ascent);
    // Other engines (a printer, a picture) may want the text itself, not only its glyphs.
    if (!batch.raster) {
        cell.layout->draw(&batch.painter, top);
        return;
    }
    for (const Glyphs& glyphs : cell.glyphs)
        batch.add(top, glyphs);
}

// The painter must already be active, because paintEngine() is null before begin().
CellTexts::Batch::Batch(QPainter& painter, qsizetype cells)
    : painter(painter), raster(painter.paintEngine()->type() == QPaintEngine::Raster),
      reserved(cells)
{
}

void CellTexts::Batch::add(QPointF top, const Glyphs& glyphs)
{
    // Comparing pointers is enough, since shaped() stores each raw font once per table.
    auto into = std::find_if(runs.begin(), runs.end(),
                             [&](const Run& run) { return run.font == glyphs.font; });
    if (into == runs.end()) {
        into = runs.insert(runs.end(), Run{glyphs.font, {}, {}});
        into->indexes.reserve(reserved);
        into->positions.reserve(reserved);
    }
    // The sums drawGlyphRun(top, run) would make, so the pixels are the same.
    if (glyphs.indexes.size() == 1) {
        // Nearly every cell is one glyph; appending it alone skips the list machinery.
        into->indexes.append(glyphs.indexes.front());
        into->positions.append(top + glyphs.positions.front());
        return;
    }
    // Indexes and positions are matched by order, so both lists must grow by the same number.
    into->indexes.append(glyphs.indexes);
    for (const QPointF& at : glyphs.positions)
        into->positions.append(top + at);
}

// The painter must still be active here, and its pen at this moment colours all collected glyphs.
// Positions already include the cell's place, hence the zero origin.
CellTexts::Batch::~Batch()
{
    for (const Run& run : runs) {
        QGlyphRun glyphs;
        glyphs.setRawFont(*run.font);
        glyphs.setGlyphIndexes(run.indexes);
        glyphs.setPositions(run.positions);
        painter.drawGlyphRun(QPointF(), glyphs);
    }
}

const TextMeasure& CellTexts::InFont::measure()
{
    if (!table->measure) {
        // The new function wraps the old one and caches single characters. It holds a plain
        // pointer to advances, which is valid only while the table lives; owning the table from
        // inside itself would keep it from ever being freed.
        TextMeasure measure = TextMeasure::of(font);
        // A column measures the same separator for every cell and size it tries.
        measure.width = [whole = std::move(measure.width),
                         advances = &table->advances](const QString& text) {
            if (text.size() != 1)
                return whole(text);
            const auto known = advances->constFind(text.front());
            if (known != advances->constEnd())
                return *known;
            const int advance = whole(text);
            advances->insert(text.front(), advance);
            return advance;
        };
        table->measure = std::move(measure);
    }
    return *table->measure;
}

// The returned reference and the pointers in ascii both refer to entries of cells, so these must
// keep their address while the map grows.
const CellTexts::Shaped& CellTexts::InFont::shaped(QChar c)
{
    const char16_t code = c.unicode();
    if (code < table->ascii.size() && table->ascii[code])
        return *table->ascii[code];
    auto known = table->cells.find(code);
    if (known != table->cells.end())
        return known->second;

    auto layout = std::make_shared<QTextLayout>(QString(c), font);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    const QTextLine line = layout->createLine();
    layout->endLayout();
    QList<Glyphs> glyphs;
    // One character can yield several runs, for instance when its glyphs come from different
    // fonts.
    for (const QGlyphRun& run : layout->glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        // This name hides the QFont inside the loop only; the metrics below use the QFont again.
        auto font = std::find(table->rawFonts.begin(), table->rawFonts.end(), rawFont);
        if (font == table->rawFonts.end())
            font = table->rawFonts.insert(table->rawFonts.end(), rawFont);
        glyphs.append({&*font, run.glyphIndexes(), run.positions()});
    }
    ++owner.count;
    const Shaped& made = table->cells
                             .emplace(code, Shaped{layout, std::move(glyphs), line.ascent(),
                                                   QFontMetricsF(font).horizontalAdvance(c)})
                             .first->second;
    if (code < table->ascii.size())
        table->ascii[code] = &made;
    return made;
}
