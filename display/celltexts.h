#ifndef ARITHMO_CELLTEXTS_H
#define ARITHMO_CELLTEXTS_H

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

// Texts painted by QuestionDisplayForm, measured and drawn to the same pixels as
// QFontMetricsF::horizontalAdvance() and QPainter::drawText(), and the cell width of each font. A
// column sum paints a dozen different characters in a hundred cells on every answer, so single
// characters are shaped once per font and kept, and their glyphs drawn straight onto raster
// devices: laying a shaped text out again for each cell cost more than blending its pixels.
class CellTexts
{
    struct Shaped {
        std::shared_ptr<QTextLayout> layout;
        // The layout's glyphs, placed relative to the top of its line.
        QList<QGlyphRun> glyphs;
        qreal ascent = 0;
        qreal width = 0;
    };
    struct Table {
        QHash<QChar, Shaped> cells;
        int digitAdvance = -1;
    };

public:
    // The texts of one font.
    class InFont
    {
    public:
        qreal width(const QString& text);
        // questionDigitAdvance() of the font.
        int digitAdvance();
        // Paints `text` with the left end of its base line at `position`.
        void draw(QPainter& painter, QPoint position, const QString& text);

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
