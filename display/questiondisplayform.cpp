#include "questiondisplayform.h"
#include "ui_questiondisplayform.h"

#include "preferences.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QScrollBar>
#include <QVarLengthArray>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{

// No question is shrunk below this many points, or below the question font if that is smaller.
constexpr int legiblePointSize = 9;

// A scroll bar thinner than this is hard to hit; a tight display overlaps its question instead.
constexpr int thinnestScrollBar = 6;

// What places the cells of a column question: its text with each digit made the zero of its
// digits. `zeros` gets those zeros.
QString columnShape(const ParsedQuestion& question, QVarLengthArray<QChar, 2>& zeros)
{
    QString shape = QLocale::system().groupSeparator() + QChar(u'\n') + question.firstOperand +
                    QChar(u'\n') + question.operatorChar + question.secondOperand;
    for (QChar& c : shape) {
        if (!c.isDigit())
            continue;
        c = QChar(char16_t(c.unicode() - c.digitValue()));
        if (!zeros.contains(c))
            zeros.append(c);
    }
    return shape;
}

} // namespace

QuestionDisplayForm::QuestionDisplayForm(QWidget* parent)
    : QuestionDisplay(parent), ui(new Ui::QuestionDisplayForm),
      scrollBar(new QScrollBar(Qt::Horizontal, this))
{
    ui->setupUi(this);
    // Typing goes on in the answer field while the question is scrolled.
    scrollBar->setFocusPolicy(Qt::NoFocus);
    scrollBar->hide();
    connect(scrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    Preferences& preferences = Preferences::instance();
    font = preferences.getQuestionFont();
    preferences.addListener(this);
    preferencesChanged();
    question = tr("N/A");
}

QuestionDisplayForm::~QuestionDisplayForm()
{
    Preferences::instance().removeListener(this);
    delete ui;
}

void QuestionDisplayForm::setQuestion(QString text)
{
    question = text;
    // setAccessibleName() announces the name even when it is unchanged, which a question drawn
    // twice in a row needs: it is a new question all the same.
    if (parseQuestionText(question, parsed)) {
        setAccessibleName(questionInWords());
        previous = std::move(fitted);
        fitted.reset();
        showFit(true);
    }
    repaint();
}

void QuestionDisplayForm::preferencesChanged()
{
    font = Preferences::instance().getQuestionFont();
    digitAdvance = questionDigitAdvance(font);
    fitted.reset();
    lastSize = 0;
    lastShape.clear();
    setFixedHeight(2 * QFontMetrics(font).height() + 10);
    showFit(true);
    repaint();
}

QuestionLayout QuestionDisplayForm::currentLayout() const
{
    return fit().layout;
}

bool QuestionDisplayForm::Fit::fitsWidth() const
{
    return bounds.isNull() || (bounds.left() >= 0 && bounds.right() <= size.width());
}

const QuestionDisplayForm::Fit& QuestionDisplayForm::fit() const
{
    if (!fitted || fitted->size != size())
        fitted = fitQuestion();
    return *fitted;
}

QuestionDisplayForm::Fit QuestionDisplayForm::fitQuestion() const
{
    const QSize area = size();
    // Sizes in the question font's own unit, points or pixels: whole ones from the legible
    // floor up, and at the top the question font itself.
    const bool pixels = font.pointSizeF() <= 0;
    const qreal full = pixels ? font.pixelSize() : font.pointSizeF();
    const int legible = pixels ? qRound(legiblePointSize * logicalDpiY() / 72.0) : legiblePointSize;
    const int top = int(std::ceil(full));
    const int lowest = full > legible ? legible : top;
    const auto fontOf = [&](int size) {
        if (size == top)
            return font;
        QFont smaller(font);
        if (pixels)
            smaller.setPixelSize(size);
        else
            smaller.setPointSize(size);
        return smaller;
    };

    // Widths grow about in step with the size: each try aims at the answer, and the tries close
    // in on the largest size that fits. Questions in a row are mostly alike, so the first try
    // is the size the last one took.
    // A column's cells take the same places whatever their digits are. So when every digit is
    // as wide as the others, a question shaped like the last one is too wide one size up, as that
    // one was, and only the size it took needs laying out.
    const bool column = isColumnQuestion(parsed);
    QString shape;
    if (column) {
        QVarLengthArray<QChar, 2> zeros;
        shape = columnShape(parsed, zeros);
        const auto evenDigitsIn = [&](const QFont& font) {
            CellTexts::InFont texts = cells.in(font);
            return std::all_of(zeros.begin(), zeros.end(),
                               [&](QChar zero) { return texts.evenDigits(zero); });
        };
        if (shape == lastShape && area == lastArea && lastSize >= lowest && lastSize < top &&
            evenDigitsIn(fontOf(lastSize + 1))) {
            const QFont lastFont = fontOf(lastSize);
            // With even digits at that size too, the last question's cells are where this one's
            // go and cover the same area: only their digits change.
            if (previous && previous->shape == shape && previous->size == area &&
                previous->font == lastFont && previous->scrollBarHeight == 0 &&
                evenDigitsIn(lastFont)) {
                Fit same = *std::move(previous);
                previous.reset();
                relabelColumn(same.layout, parsed, QLocale::system().groupSeparator());
                return same;
            }
            Fit same = fitIn(parsed, lastFont, area);
            if (same.fitsWidth()) {
                same.shape = shape;
                return same;
            }
        }
    }

    int fitting = lowest - 1;
    int tooWide = top + 1;
    int size = lastSize >= lowest && lastSize <= top ? lastSize : top;
    std::optional<Fit> best;
    while (fitting + 1 < tooWide) {
        Fit tried = fitIn(parsed, fontOf(size), area);
        const int aim = int(size * area.width() / std::max(tried.bounds.width(), 1.0));
        if (tried.fitsWidth()) {
            fitting = size;
            best = std::move(tried);
        } else {
            tooWide = size;
        }
        size = std::clamp(aim, fitting + 1, std::max(fitting + 1, tooWide - 1));
    }
    lastArea = area;
    if (best) {
        lastSize = fitting;
        lastShape = column && tooWide == fitting + 1 && tooWide <= top ? shape : QString();
        best->shape = shape;
        return *std::move(best);
    }

    lastSize = lowest;
    lastShape.clear();
    const QFont legibleFont = fontOf(lowest);
    const int bar = scrollBarHeight(legibleFont);
    Fit scrolled = fitIn(parsed, legibleFont, QSize(area.width(), area.height() - bar), true);
    scrolled.size = area;
    scrolled.scrollBarHeight = bar;
    return scrolled;
}

QuestionDisplayForm::Fit QuestionDisplayForm::fitIn(const ParsedQuestion& question,
                                                    const QFont& paintFont, QSize area,
                                                    bool keepTextEnds) const
{
    const QFont small = smallQuestionFont(paintFont);
    // Held while laying out: the measures read their fonts' tables.
    CellTexts::InFont texts = cells.in(paintFont);
    CellTexts::InFont smallTexts = cells.in(small);
    QuestionLayoutInput input;
    input.question = question;
    input.size = area;
    input.pointSize = paintFont.pointSize();
    input.digitAdvance = paintFont == font ? digitAdvance : texts.digitAdvance();
    input.groupSeparator = QLocale::system().groupSeparator();
    input.negativeSign = QLocale::system().negativeSign();
    input.font = texts.measure();
    input.smallFont = smallTexts.measure();

    Fit result;
    result.size = area;
    result.font = paintFont;
    result.layout = layoutQuestion(input);
    result.bounds =
        markBounds(result.layout, paintFont, small, keepTextEnds ? &result.textEnds : nullptr);
    result.digitAdvance = input.digitAdvance;
    return result;
}

QRectF QuestionDisplayForm::markBounds(const QuestionLayout& layout, const QFont& paintFont,
                                       const QFont& small, QList<qreal>* textEnds) const
{
    struct Measure {
        CellTexts::InFont texts;
        qreal ascent;
        qreal height;
    };
    const QFontMetricsF metrics(paintFont);
    const QFontMetricsF smallMetrics(small);
    Measure measures[] = {
        {cells.in(paintFont), metrics.ascent(), metrics.ascent() + metrics.descent()},
        {cells.in(small), smallMetrics.ascent(), smallMetrics.ascent() + smallMetrics.descent()}};
    if (textEnds)
        textEnds->reserve(layout.texts.size());
    // Edges rather than a union of rectangles: a column has a hundred cells.
    qreal left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
    for (const PositionedText& text : layout.texts) {
        Measure& m = measures[text.small ? 1 : 0];
        const qreal width = m.texts.width(text.text);
        const qreal x = text.position.x();
        if (textEnds)
            textEnds->append(x + width);
        if (text.text.isEmpty())
            continue;
        const qreal y = text.position.y() - m.ascent;
        left = std::min(left, x);
        right = std::max(right, x + width);
        top = std::min(top, y);
        bottom = std::max(bottom, y + m.height);
    }
    QRectF bounds;
    if (left <= right)
        bounds = QRectF(QPointF(left, top), QPointF(right, bottom));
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

int QuestionDisplayForm::scrollBarHeight(const QFont& paintFont) const
{
    // Where the marks go up and down does not depend on the numbers, so a stand-in will do.
    const ParsedQuestion standIn{QStringLiteral("0"), QStringLiteral("0"), parsed.operatorChar};
    const int bar = scrollBar->sizeHint().height();
    for (int height = bar; height > thinnestScrollBar; --height) {
        const QRectF bounds =
            fitIn(standIn, paintFont, QSize(width(), this->height() - height)).bounds;
        if (bounds.top() >= 0 && bounds.bottom() <= this->height() - height)
            return height;
    }
    return std::min(bar, thinnestScrollBar);
}

void QuestionDisplayForm::showFit(bool newQuestion)
{
    const Fit& shown = fit();
    if (shown.scrollBarHeight == 0) {
        scrollBar->hide();
        return;
    }
    const bool opening = newQuestion || scrollBar->isHidden();
    const int W = width();
    scrollBar->setGeometry(0, height() - shown.scrollBarHeight, W, shown.scrollBarHeight);
    const int first = std::min(0, int(std::floor(shown.bounds.left())));
    const int last = std::max(0, int(std::ceil(shown.bounds.right())) - W);
    scrollBar->setRange(first, last);
    scrollBar->setPageStep(W);
    scrollBar->setSingleStep(shown.digitAdvance);
    // A column sum is read from its units, anything else from its start.
    if (opening)
        scrollBar->setValue(isColumnQuestion(parsed) ? last : first);
    scrollBar->show();
}

void QuestionDisplayForm::resizeEvent(QResizeEvent* /*event*/)
{
    showFit(false);
}

void QuestionDisplayForm::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls the question wherever the pointer is on it.
    if (scrollBar->isVisible())
        QCoreApplication::sendEvent(scrollBar, event);
    else
        event->ignore();
}

void QuestionDisplayForm::paintEvent(QPaintEvent* event)
{
    const Fit& shown = fit();
    const QuestionLayout& layout = shown.layout;
    const QFont small = smallQuestionFont(shown.font);

    QPainter painter(this);
    // Black under the light default palette the layout was made for; readable on dark themes.
    const QColor ink = palette().color(foregroundRole());
    painter.setPen(QPen(ink, layout.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    qreal viewLeft = -qInf();
    qreal viewRight = qInf();
    if (shown.scrollBarHeight > 0) {
        const int offset = scrollBar->value();
        painter.setClipRect(0, 0, width(), height() - shown.scrollBarHeight);
        painter.translate(-offset, 0);
        // A long question has thousands of cells; only those in view are drawn.
        viewLeft = event->rect().left() + offset;
        viewRight = event->rect().right() + 1 + offset;
    }
    {
        CellTexts::InFont texts = cells.in(shown.font);
        CellTexts::InFont smallTexts = cells.in(small);
        CellTexts::Batch batch(painter, layout.texts.size());
        for (qsizetype i = 0; i < layout.texts.size(); ++i) {
            const PositionedText& text = layout.texts[i];
            if (text.position.x() >= viewRight ||
                (!shown.textEnds.isEmpty() && shown.textEnds[i] <= viewLeft))
                continue;
            (text.small ? smallTexts : texts).draw(batch, text.position, text.text);
        }
    }
    // A one-pixel pen draws a level or upright line pixel by pixel, which is slow for the rule
    // of a long column. On a raster device the rectangle of those same pixels fills at once;
    // other devices, and wider pens, whose ends round differently, get the line itself.
    const bool raster = painter.paintEngine()->type() == QPaintEngine::Raster;
    for (const QLine& line : layout.lines) {
        if (raster && layout.penWidth == 1 && (line.dx() == 0 || line.dy() == 0)) {
            const QPoint topLeft(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()));
            const QPoint bottomRight(std::max(line.x1(), line.x2()),
                                     std::max(line.y1(), line.y2()));
            painter.fillRect(QRect(topLeft, bottomRight), ink);
        } else {
            painter.drawLine(line);
        }
    }
}

QString QuestionDisplayForm::questionInWords() const
{
    const QString first = numberInWords(parsed.firstOperand);
    const QString second = numberInWords(parsed.secondOperand);
    QString words;
    // In every text %1 and %2 are the numbers of line 1 and line 2, as the question shows them.
    switch (parsed.operatorChar.unicode()) {
    case u'+':
        words = tr("%1 plus %2").arg(first, second);
        break;
    case u'-':
        words = tr("%1 minus %2").arg(first, second);
        break;
    case 0x00D7:
        words = tr("%1 times %2").arg(first, second);
        break;
    case u'/':
        words = tr("%1 divided by %2").arg(first, second);
        break;
    case u'^':
        // As painted: "negative 2 to the power of 4" could be -(2^4).
        if (negativeSignLength(parsed.firstOperand, QLocale::system().negativeSign()) > 0)
            words =
                tr("open parenthesis %1 close parenthesis to the power of %2").arg(first, second);
        else
            words = tr("%1 to the power of %2").arg(first, second);
        break;
    case u'|':
        words = rootInWords(first, second);
        break;
    default:
        // Painted as a column without an operator.
        words = first + u' ' + second;
        break;
    }
    // A line 2 without an operand would leave a dangling space.
    return words.trimmed();
}

QString QuestionDisplayForm::numberInWords(const QString& number) const
{
    // "7 minus -3" would be read as "7 minus minus 3".
    if (const qsizetype sign = negativeSignLength(number, QLocale::system().negativeSign())) {
        //: %1 is a number without its minus sign.
        return tr("negative %1").arg(number.mid(sign));
    }
    return number;
}

QString QuestionDisplayForm::rootInWords(const QString& radicand, const QString& index) const
{
    // %1 is the number under the radical sign, %2 the degree of the root.
    bool whole = false;
    const int degree = QLocale::system().toInt(index, &whole);
    if (!whole || degree < 1)
        return tr("root of degree %2 of %1").arg(radicand, index);
    if (degree == 2)
        return tr("square root of %1").arg(radicand);
    if (degree == 3)
        return tr("cube root of %1").arg(radicand);
    // One text per English ordinal suffix, so that each language words them its own way.
    const int lastTwo = degree % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (degree % 10) {
        case 1:
            return tr("%2st root of %1").arg(radicand, index);
        case 2:
            return tr("%2nd root of %1").arg(radicand, index);
        case 3:
            return tr("%2rd root of %1").arg(radicand, index);
        }
    }
    return tr("%2th root of %1").arg(radicand, index);
}
