#include "questionlayout.h"

#include <QFontMetrics>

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

void layoutColumn(const QuestionLayoutInput& in, QuestionLayout& out)
{
    const int W = in.size.width();
    const int H = in.size.height();
    const int p = out.penWidth;
    const int D = in.digitAdvance;
    const QString& L1 = in.question.firstOperand;
    const QString& L2 = in.question.secondOperand;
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
    const int W1 = in.font.width(in.question.firstOperand);
    // The exponent is measured in the main font although it is painted small: keeps the
    // whole power centred the way it always has been.
    const int W2 = in.font.width(in.question.secondOperand);
    const int x = (W - (W1 + W2)) / 2;
    const int y = 2 * (H / 3);
    out.texts.append({in.question.firstOperand, QPoint(x, y)});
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

QuestionLayout layoutQuestion(const QuestionLayoutInput& input)
{
    QuestionLayout layout;
    layout.penWidth = questionPenWidth(input.pointSize);
    // Until a question has been read there is nothing to show.
    if (input.question.firstOperand.isEmpty())
        return layout;

    const QChar op = input.question.operatorChar;
    if (op == u'^')
        layoutPower(input, layout);
    else if (op == u'|')
        layoutRoot(input, layout);
    else if (op == u'/')
        layoutFraction(input, layout);
    else
        layoutColumn(input, layout);
    return layout;
}
