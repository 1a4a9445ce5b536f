#ifndef ARITHMO_CELLTEXTS_H
#define ARITHMO_CELLTEXTS_H

#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRawFont>
#include <QString>

#include "questionlayout.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QTextLayout;

// Texts painted by QuestionDisplayForm, measured and drawn to the same pixels as
// QFontMetricsF::horizontalAdvance() and QPainter::drawText(), and the cell width of each font. A
// column sum paints a dozen different characters in a hundred cells on every answer, so single
// characters are shaped once per font and kept, and their glyphs drawn straight onto raster
// devices: laying a shaped text out again for each cell cost more than blending its pixels.
class CellTexts
{
    // Glyphs of one raw font, placed relative to the top of their line.
    struct Glyphs {
        // Kept by the font's table, so that a batch can tell its fonts apart by address.
        const QRawFont* font = nullptr;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    struct Shaped {
        std::shared_ptr<QTextLayout> layout;
        QList<Glyphs> glyphs;
        qreal ascent = 0;
        qreal width = 0;
    };
    struct Table {
        // Node-based, so that a cell stays where it is while others are added.
        std::unordered_map<char16_t, Shaped> cells;
        // The cells of ASCII characters, found without hashing: most cells are digits.
        std::array<const Shaped*, 128> ascii{};
        std::deque<QRawFont> rawFonts;
        QHash<QChar, bool> evenDigits;
        // Whole-pixel advances of single characters, as QFontMetrics gives them.
        QHash<QChar, int> advances;
        std::optional<TextMeasure> measure;
        int digitAdvance = -1;
    };

public:
    // The glyphs of many cells, drawn together when it goes: one run per font sets up once what
    // a run per cell sets up a hundred times.
    class Batch
    {
    public:
        // Room is made for about `cells` glyphs per font.
        Batch(QPainter& painter, qsizetype cells);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        friend class CellTexts;
        struct Run {
            const QRawFont* font;
            QList<quint32> indexes;
            QList<QPointF> positions;
        };
        void add(QPointF top, const Glyphs& glyphs);

        QPainter& painter;
        bool raster;
        qsizetype reserved;
        std::vector<Run> runs;
    };

    // The texts of one font.
    class InFont
    {
    public:
        qreal width(const QString& text);
        // questionDigitAdvance() of the font.
        int digitAdvance();
        // Whether the ten digits from `zero` on are all as wide as one another.
        bool evenDigits(QChar zero);
        // TextMeasure::of() the font, made once.
        const TextMeasure& measure();
        // Paints `text` with the left end of its base line at `position`: at once, or with the
        // batch's other glyphs.
        void draw(Batch& batch, QPoint position, const QString& text);

    private:
        friend class CellTexts;
        InFont(CellTexts& owner, const QFont& font, std::shared_ptr<Table> table);
        const Shaped& shaped(QChar c);

        CellTexts& owner;
        QFont font;
        // Shared, so that forgetting every font leaves this one's cells to it.
        std::shared_ptr<Table> table;
    };

    CellTexts();
    ~CellTexts();

    InFont in(const QFont& font);

private:
    QHash<QFont, std::shared_ptr<Table>> fonts;
    qsizetype count = 0;
};

#endif
