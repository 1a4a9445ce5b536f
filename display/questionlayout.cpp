#include "questionlayout.h"

#include <QFontMetrics>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <utility>

namespace
{

const QChar multiplicationSign(0x00D7);

// Walks the cells of one column line from the left, calling cell(text, left end) for each, and
// returns the width they take: a group separator takes its own width, anything else a full cell.
template <class Cell>
int walkCells(QStringView text, const QString& separator, int separatorWidth, int digitAdvance,
              Cell cell)
{
    int width = 0;
    qsizetype i = 0;
    // Most separators are one character, which a comparison of characters finds at once.
    const auto separatorAt = [&](qsizetype at) {
        if (separator.size() == 1)
            return text[at] == separator.front();
        return !separator.isEmpty() && text.sliced(at).startsWith(separator);
    };
    while (i < text.size()) {
        if (separatorAt(i)) {
            cell(QStringView(separator), width);
            width += separatorWidth;
            i += separator.size();
        } else {
            cell(text.sliced(i, 1), width);
            width += digitAdvance;
            ++i;
        }
    }
    return width;
}

// Every ASCII character, for texts of one character that point into it.
constexpr auto asciiCharacters = [] {
    std::array<char16_t, 128> characters{};
    for (char16_t c = 0; c < characters.size(); ++c)
        characters[c] = c;
    return characters;
}();

// The texts of a column's cells: a dozen characters in many cells, so each is made once and
// shared by its cells.
class CellStrings
{
public:
    QString operator()(QStringView text)
    {
        // Digits and most separators and signs. Texts over static characters are copied and
        // dropped without touching a reference count, which every cell would do twice.
        if (text.size() == 1 && text.front().unicode() < asciiCharacters.size()) {
            return QString::fromRawData(
                reinterpret_cast<const QChar*>(&asciiCharacters[text.front().unicode()]), 1);
        }
        for (const QString& known : made) {
            if (known.size() == text.size() && known.front() == text.front() && known == text)
                return known;
        }
        made.append(text.toString());
        return made.back();
    }

private:
    QVarLengthArray<QString, 16> made;
};

// A bidirectional mark in a locale's sign, say, is invisible but would take a whole cell.
QString withoutFormatCharacters(const QString& text)
{
    // No format character comes before the soft hyphen, U+00AD; the test of the others reads
    // the character tables.
    const auto invisible = [](QChar c) {
        return c.unicode() >= 0xad && c.category() == QChar::Other_Format;
    };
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

    const auto measure = [&](const QString& line) {
        return walkCells(line, in.groupSeparator, Sg, D, [](QStringView, int) {});
    };
    const int width1 = measure(L1);
    const int width2 = measure(L2);
    const int widest = std::max(width1, width2);
    const int longest = int(std::max(L1.size(), L2.size()));
    // What the separators of line 2 save against full cells shifts the operator right.
    const int saved2 = D * int(L2.size()) - width2;

    CellStrings strings;
    out.texts.reserve(L1.size() + L2.size() + 1);
    const auto place = [&](const QString& line, int left, int baseLine) {
        walkCells(line, in.groupSeparator, Sg, D, [&](QStringView text, int x) {
            out.texts.append({strings(text), QPoint(left + x, baseLine)});
        });
    };
    const int y1 = H - 3 * p - in.font.ascent;
    const int y2 = y1 + in.font.ascent;
    place(L1, W - width1 - 2 * p, y1);
    if (!in.question.operatorChar.isNull())
        out.texts.append(
            {in.question.operatorChar, QPoint(W - D * (longest + 1) - 4 * p + saved2, y2)});
    place(L2, W - width2 - 2 * p, y2);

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

void relabelColumn(QuestionLayout& layout, const ParsedQuestion& question,
                   const QString& groupSeparator)
{
    // The cells in the order layoutColumn() places them: line 1, the operator, line 2.
    CellStrings strings;
    PositionedText* const cells = layout.texts.data();
    const qsizetype count = layout.texts.size();
    qsizetype at = 0;
    const auto relabel = [&](QStringView text, int) {
        if (at >= count)
            return;
        QString& shown = cells[at++].text;
        // Most cells hold one character, and some keep their digit. Read through a view: a text
        // over static characters copies them at the first non-const access.
        const QStringView now(shown);
        if (now.size() != text.size() || now.front() != text.front() || now != text)
            shown = strings(text);
    };
    walkCells(withoutFormatCharacters(question.firstOperand), groupSeparator, 0, 0, relabel);
    if (!question.operatorChar.isNull())
        ++at;
    walkCells(withoutFormatCharacters(question.secondOperand), groupSeparator, 0, 0, relabel);
    Q_ASSERT(at == count);
}
