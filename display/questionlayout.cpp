#include "questionlayout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPolygonF>

#include <algorithm>
#include <utility>

namespace
{

const QChar multiplicationSign(0x00D7);

// Left ends of the cells of one column line, and the width they take: a group separator takes
// its own width, everything else a full cell.
struct ColumnCells {
    QList<PositionedText> texts;
    int width = 0;
};

ColumnCells columnCells(const QString& text, int digitAdvance, const QString& separator,
                        int separatorWidth)
{
    ColumnCells cells;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!separator.isEmpty() && QStringView(text).sliced(i).startsWith(separator)) {
            cells.texts.append({separator, QPoint(cells.width, 0)});
            cells.width += separatorWidth;
            i += separator.size();
        } else {
            cells.texts.append({text.at(i), QPoint(cells.width, 0)});
            cells.width += digitAdvance;
            ++i;
        }
    }
    return cells;
}

void placeCells(QuestionLayout& layout, const ColumnCells& cells, int left, int baseLine)
{
    for (const PositionedText& cell : cells.texts) {
        PositionedText placed = cell;
        placed.position += QPoint(left, baseLine);
        layout.texts.append(std::move(placed));
    }
}

// A bidirectional mark in a locale's sign, say, is invisible but would take a whole cell.
QString withoutFormatCharacters(const QString& text)
{
    const auto invisible = [](QChar c) { return c.category() == QChar::Other_Format; };
    if (std::none_of(text.cbegin(), text.cend(), invisible))
        return text;
    QString visible = text;
    visible.removeIf(invisible);
    return visible;
}

void layoutColumn(const QuestionLayoutInput& in, QuestionLayout& out)
{
    const int W = in.size.width();
    const int H = in.size.height();
    const int p = out.penWidth;
    const int D = in.digitAdvance;
    const QString L1 = withoutFormatCharacters(in.question.firstOperand);
    const QString L2 = withoutFormatCharacters(in.question.secondOperand);
    const int Sg = in.groupSeparator.isEmpty() ? 0 : in.font.width(in.groupSeparator);

    const ColumnCells line1 = columnCells(L1, D, in.groupSeparator, Sg);
    const ColumnCells line2 = columnCells(L2, D, in.groupSeparator, Sg);
    const int widest = std::max(line1.width, line2.width);
    const int longest = int(std::max(L1.size(), L2.size()));
    // What the separators of line 2 save against full cells shifts the operator right.
    const int saved2 = D * int(L2.size()) - line2.width;

    const int y1 = H - 3 * p - in.font.ascent;
    const int y2 = y1 + in.font.ascent;
    placeCells(out, line1, W - line1.width - 2 * p, y1);
    if (!in.question.operatorChar.isNull())
        out.texts.append(
            {in.question.operatorChar, QPoint(W - D * (longest + 1) - 4 * p + saved2, y2)});
    placeCells(out, line2, W - line2.width - 2 * p, y2);

    const int ruleY = H - (3 * p) / 2;
    out.lines.append(QLine(W - widest - 2 * p, ruleY, W - 2 * p, ruleY));
}

void layoutPower(const QuestionLayoutInput& in, QuestionLayout& out)
{
    const int W = in.size.width();
    const int H = in.size.height();
    // -2^4 would read as -(2^4).
    const QString& L1 = in.question.firstOperand;
    const QString base =
        negativeSignLength(L1, in.negativeSign) > 0 ? QLatin1Char('(') + L1 + QLatin1Char(')') : L1;
    const int W1 = in.font.width(base);
    // The exponent is measured in the main font although it is painted small: keeps the
    // whole power centred the way it always has been.
    const int W2 = in.font.width(in.question.secondOperand);
    const int x = (W - (W1 + W2)) / 2;
    const int y = 2 * (H / 3);
    out.texts.append({base, QPoint(x, y)});
    out.texts.append({in.question.secondOperand, QPoint(x + W1, y - in.font.height / 2), true});
}

void layoutRoot(const QuestionLayoutInput& in, QuestionLayout& out)
{
    const int W = in.size.width();
    const int H = in.size.height();
    const int p = out.penWidth;
    const int W1 = in.font.width(in.question.firstOperand);
    const int A = in.font.ascent;
    const int W2 = in.smallFont.width(in.question.secondOperand);
    const int As = in.smallFont.ascent;
    const int total = W1 + W2 + in.smallFont.averageCharWidth / 2 + 1;
    const int m = (W - total) / 2;
    const int y = 2 * (H / 3);

    const int xr = W - m - W1;
    out.texts.append({in.question.firstOperand, QPoint(xr, y)});
    out.texts.append({in.question.secondOperand, QPoint(m, y - in.font.height / 2), true});

    const int top = y - A;
    const int a = in.font.averageCharWidth;
    out.lines.append(QLine(xr, top, xr + W1, top));
    out.lines.append(QLine(xr, top, xr - a / 2, y));
    out.lines.append(QLine(xr - a / 2, y, xr - a / 2 - a / 2, top + As + p));
}

void layoutFraction(const QuestionLayoutInput& in, QuestionLayout& out)
{
    const int W = in.size.width();
    const int H = in.size.height();
    const int p = out.penWidth;
    const int W1 = in.font.width(in.question.firstOperand);
    const int W2 = in.font.width(in.question.secondOperand);
    const int widest = std::max(W1, W2);
    out.texts.append({in.question.firstOperand, QPoint(W / 2 - W1 / 2, H / 2)});
    out.texts.append({in.question.secondOperand, QPoint(W / 2 - W2 / 2, H / 2 + in.font.ascent)});
    const int left = W / 2 - widest / 2;
    out.lines.append(QLine(left, H / 2 + p, left + widest, H / 2 + p));
}

} // namespace

bool parseQuestionText(const QString& text, ParsedQuestion& parsed)
{
    const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
    if (lineFeed <= 0)
        return false;

    parsed.firstOperand = text.left(lineFeed);
    qsizetype i = lineFeed + 1;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'+' || c == u'-' || c == u'/' || c == u'^' || c == u'|' || c == u'x') {
            parsed.operatorChar = c == u'x' ? multiplicationSign : c;
            ++i;
            break;
        }
    }
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    parsed.secondOperand = text.mid(i);
    return true;
}

TextMeasure TextMeasure::of(const QFont& font)
{
    const QFontMetrics metrics(font);
    TextMeasure measure;
    measure.width = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    measure.ascent = metrics.ascent();
    measure.height = metrics.height();
    measure.averageCharWidth = metrics.averageCharWidth();
    return measure;
}

bool isColumnQuestion(const ParsedQuestion& question)
{
    const QChar op = question.operatorChar;
    return op != u'^' && op != u'|' && op != u'/';
}

int questionPenWidth(int pointSize)
{
    return std::max(pointSize / 8, 1);
}

QFont smallQuestionFont(const QFont& font)
{
    QFont small(font);
    // A font sized in pixels has no point size to scale; scale its pixels instead.
    if (font.pointSize() > 0)
        small.setPointSize(std::max(int(font.pointSize() * 0.65), 1));
    else if (font.pixelSize() > 0)
        small.setPixelSize(std::max(int(font.pixelSize() * 0.65), 1));
    return small;
}

int questionDigitAdvance(const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QChar c : QStringView(u"-0123456789.,"))
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return widest;
}

qsizetype negativeSignLength(const QString& number, const QString& localeSign)
{
    if (!localeSign.isEmpty() && number.startsWith(localeSign))
        return localeSign.size();
    return number.startsWith(QLatin1Char('-')) ? 1 : 0;
}

QuestionLayout layoutQuestion(const QuestionLayoutInput& input)
{
    QuestionLayout layout;
    layout.penWidth = questionPenWidth(input.pointSize);
    // Until a question has been read there is nothing to show.
    if (input.question.firstOperand.isEmpty())
        return layout;

    const QChar op = input.question.operatorChar;
    if (isColumnQuestion(input.question))
        layoutColumn(input, layout);
    else if (op == u'^')
        layoutPower(input, layout);
    else if (op == u'|')
        layoutRoot(input, layout);
    else
        layoutFraction(input, layout);
    return layout;
}

QRectF questionMarkBounds(const QuestionLayout& layout, const QFont& font, const QFont& smallFont,
                          QList<qreal>* textEnds)
{
    const QFontMetricsF metrics(font);
    const QFontMetricsF smallMetrics(smallFont);
    QRectF bounds;
    if (textEnds)
        textEnds->reserve(layout.texts.size());
    for (const PositionedText& text : layout.texts) {
        const QFontMetricsF& m = text.small ? smallMetrics : metrics;
        const qreal width = m.horizontalAdvance(text.text);
        if (textEnds)
            textEnds->append(text.position.x() + width);
        if (!text.text.isEmpty())
            bounds |= QRectF(text.position.x(), text.position.y() - m.ascent(), width,
                             m.ascent() + m.descent());
    }
    // A square cap reaches half the pen beyond each end, half the pen to either side.
    const qreal half = layout.penWidth / 2.0;
    for (const QLine& line : layout.lines) {
        const QLineF stroke(line);
        const qreal length = stroke.length();
        // Multiplied before divided, so that a level or upright line gets exact ends.
        const QPointF along =
            length > 0 ? QPointF(stroke.dx(), stroke.dy()) * half / length : QPointF(half, 0);
        const QPointF across(-along.y(), along.x());
        const QPolygonF corners{stroke.p1() - along + across, stroke.p1() - along - across,
                                stroke.p2() + along + across, stroke.p2() + along - across};
        bounds |= corners.boundingRect();
    }
    return bounds;
}
