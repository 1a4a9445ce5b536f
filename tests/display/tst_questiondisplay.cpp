/*
 * Checks how a question text becomes a picture and a spoken name, in three stages. Parsing and
 * layout are tested with made-up font measures, so every coordinate can be worked out by hand. The
 * real display is then painted into a recording device, and what it drew is compared with a layout
 * made here for the same font and size; some tests compare pixels instead. Helpers build question
 * texts in the system locale's format. All tests share the one Preferences store, so init() puts
 * its question font back before each of them.
 */
#include "arithmotest.h"

#include "preferences.h"
#include "questiondisplayform.h"
#include "questionlayout.h"

#include <QAccessible>
#include <QImage>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPalette>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <memory>

namespace
{

// The multiplication sign, which the parser is expected to return for a plain x in the text.
const QChar times(0x00D7);
const QChar narrowNoBreakSpace(0x202F);

// Round numbers instead of a real font: a cell is 10 wide, separators 4, the small font 6.
TextMeasure fakeMeasure(int charWidth, int ascent, int height, int average)
{
    // The measure holds a function for widths and plain numbers for the rest. With a character
    // width of 10, "-2,5" comes to 10 + 10 + 4 + 10 = 34, which the fraction rows below rely on.
    TextMeasure m;
    m.width = [charWidth](const QString& text) {
        int width = 0;
        for (QChar c : text)
            width += (c == u',' || c == u'.' || c == narrowNoBreakSpace) ? 4 : charWidth;
        return width;
    };
    m.ascent = ascent;
    m.height = height;
    m.averageCharWidth = average;
    return m;
}

QuestionLayoutInput fakeInput(const QString& first, const QString& second, QChar op,
                              QSize size = QSize(200, 110), QString separator = QStringLiteral(","))
{
    QuestionLayoutInput in;
    in.question = {first, second, op};
    in.size = size;
    in.pointSize = 30;
    // Deliberately not the 10 a character measures in the main font. A column steps by 12 and the
    // other layouts add up tens, so an expected position shows which of the two measures was used.
    in.digitAdvance = 12;
    in.groupSeparator = separator;
    in.negativeSign = QStringLiteral("-");
    in.font = fakeMeasure(10, 30, 40, 12);
    in.smallFont = fakeMeasure(6, 18, 24, 7);
    return in;
}

// The texts of a layout as "text@x,y" (small ones marked), for readable comparisons.
QStringList describe(const QuestionLayout& layout)
{
    QStringList out;
    // Texts are listed in the order the layout holds them, so a comparison with an expected list
    // also checks that order. A small text ends in "s", as in "3@105,52s".
    for (const PositionedText& t : layout.texts)
        out << QStringLiteral("%1@%2,%3%4")
                   .arg(t.text)
                   .arg(t.position.x())
                   .arg(t.position.y())
                   .arg(t.small ? QStringLiteral("s") : QString());
    return out;
}

QStringList cellsAt(int y, const QuestionLayout& layout)
{
    // Picks the texts on one base line and drops y, which the caller has already fixed. A text at
    // an unexpected y is missing from the result, so callers must also compare the total count.
    QStringList out;
    for (const PositionedText& t : layout.texts)
        if (t.position.y() == y)
            out << QStringLiteral("%1@%2").arg(t.text).arg(t.position.x());
    return out;
}

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The objects whose accessible name changed, as assistive technology is told.
QList<QObject*>& nameChangesHeard()
{
    // Static because the accessibility update handler is a plain function pointer and cannot
    // capture a list of its own. It outlives each test, so a test must clear it before counting.
    static QList<QObject*> objects;
    return objects;
}

void hearNameChanges(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged)
        nameChangesHeard().append(event->object());
}

// One thing painted: a text, or any other stroke or fill, with the box it covers.
struct PaintedMark {
    // Stays empty for strokes and fills, whose font size is 0 as well, so they never influence
    // largestFontSize().
    QString text;
    QRectF box;
    qreal fontSize = 0;

    // QRectF compares its coordinates with a small tolerance, while the text and the font size
    // must match exactly.
    bool operator==(const PaintedMark&) const = default;
};

// Keeps what a painter draws instead of drawing it.
class RecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating some of them itself, so texts, lines and
    // transforms reach the engine as they were asked for.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        // An update carries only the parts of the state that changed. Reading the transform or pen
        // without its flag would not give a value meant for the engine, so the last one received
        // is kept.
        if (state.state() & DirtyTransform)
            transform = state.transform();
        if (state.state() & DirtyPen)
            pen = state.pen();
    }

    // Across, a text takes its advance, as it does on a line; up and down only its ink.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QFont font = item.font();
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(item.text());
        // The item's position is on the base line and ink.top() is normally negative, so adding it
        // moves the box up to the top of the ink. The transform then turns the box into device
        // coordinates, which lets a scrolled painting be compared with an unscrolled one.
        const QRectF box(p.x(), p.y() + ink.top(), item.width(), ink.height());
        marks.append({item.text(), transform.mapRect(box),
                      font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize()});
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // A line has no area of its own. Stroking it with the current pen gives the box its
            // ink covers, including the width and the square caps, so a rule that sticks out of
            // the display by its cap alone is noticed.
            QPainterPath path(lines[i].p1());
            path.lineTo(lines[i].p2());
            QPainterPathStroker stroker(pen);
            addInk(stroker.createStroke(path).boundingRect());
        }
    }

    // Nothing else belongs on the display; should anything come, its box counts too.
    void drawPath(const QPainterPath& path) override { addInk(path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        addInk(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            addInk(rects[i]);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { addInk(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        addInk(r);
    }

    QList<PaintedMark> marks;

private:
    // Boxes arrive in the painter's coordinates and are stored in the device's, like those of the
    // texts.
    void addInk(const QRectF& box) { marks.append({QString(), transform.mapRect(box), 0}); }

    QTransform transform;
    QPen pen;
};

// A paint device without pixels that reports a size and resolution of its choice. Marks add up
// over its whole life, so each recording uses a new device.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(QSize size, int dpi) : size(size), dpi(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    QList<PaintedMark> marks() const { return engine.marks; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // QPainter and the fonts ask for these values. The resolution matters most: it decides how
        // many pixels a point is, so both recordings of a comparison need the same one. The size
        // in millimetres has to agree with it: 200 pixels at 96 dpi are 200 * 25.4 / 96 = 52.9,
        // rounded to 53.
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return qRound(size.width() * 25.4 / dpi);
        case PdmHeightMM:
            return qRound(size.height() * 25.4 / dpi);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by this scale, so the plain scale stands for a ratio
            // of 1.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size;
    int dpi;
    // Mutable because paintEngine() is const but has to hand out an engine that can be written to.
    mutable RecordingEngine engine;
};

// What the display paints now, itself only (no background, no scroll bar).
QList<PaintedMark> recordPainting(QWidget& form)
{
    // The form's own resolution makes point sizes come out in as many pixels as on the form
    // itself.
    RecordingDevice device(form.size(), form.logicalDpiY());
    form.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.marks();
}

// The layout of a question in `font` as the display has always made it: every measure comes
// from that one font.
QuestionLayout layoutIn(const QString& text, const QFont& font, QSize size)
{
    QuestionLayoutInput in;
    // Only the question is taken from the text. With a text that cannot be parsed the layout would
    // be made from whatever in.question started with, so callers pass texts of the known form.
    parseQuestionText(text, in.question);
    in.size = size;
    in.pointSize = font.pointSize();
    in.digitAdvance = questionDigitAdvance(font);
    in.groupSeparator = QLocale::system().groupSeparator();
    in.negativeSign = QLocale::system().negativeSign();
    in.font = TextMeasure::of(font);
    in.smallFont = TextMeasure::of(smallQuestionFont(font));
    return layoutQuestion(in);
}

// A layout painted the way the display has always painted one.
QList<PaintedMark> paintLayout(const QuestionLayout& layout, const QFont& font, int dpi)
{
    // Far larger than any display tested. Marks outside the display must still be recorded, since
    // allInside() needs them to find that a size does not fit.
    RecordingDevice device(QSize(100000, 1000), dpi);
    QPainter painter(&device);
    painter.setPen(QPen(Qt::black, layout.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    const QFont small = smallQuestionFont(font);
    for (const PositionedText& text : layout.texts) {
        // The font is set for each text because a layout mixes both sizes: an exponent or a degree
        // is small, the number beside it is not.
        painter.setFont(text.small ? small : font);
        painter.drawText(text.position, text.text);
    }
    for (const QLine& line : layout.lines)
        painter.drawLine(line);
    painter.end();
    return device.marks();
}

// A space has no ink: its box has no height, which QRectF::contains() would refuse.
bool allInside(const QList<PaintedMark>& marks, const QRectF& area)
{
    // Touching the edge counts as inside. An empty list passes too, so this alone does not prove
    // that anything was painted.
    return std::all_of(marks.cbegin(), marks.cend(), [&](const PaintedMark& mark) {
        return mark.box.left() >= area.left() && mark.box.right() <= area.right() &&
               mark.box.top() >= area.top() && mark.box.bottom() <= area.bottom();
    });
}

qreal largestFontSize(const QList<PaintedMark>& marks)
{
    // The exponent and the degree are smaller than the main number, so the largest size is the one
    // the display chose for the question. It is 0 if no text was painted.
    qreal largest = 0;
    for (const PaintedMark& mark : marks)
        largest = std::max(largest, mark.fontSize);
    return largest;
}

// A number of exactly `length` characters as the system locale writes it: grouped digits, a
// fraction once there is room, a sign if asked for and there is room.
QString numberText(int length, bool negative)
{
    const QLocale locale = QLocale::system();
    const QString separator = locale.groupSeparator();
    // A sign is used only if at least two characters remain beside it. With a sign of one
    // character, length 2 gives a plain number and length 3 a negative one.
    const QString sign =
        negative && length > locale.negativeSign().size() + 1 ? locale.negativeSign() : QString();
    // The fraction is reserved first and the whole part grows leftwards in the space left. With
    // one-character signs, length 8 keeps ".25", builds "321", then "," and "5", and returns
    // "5,321.25".
    QString fraction =
        length - sign.size() >= 6 ? locale.decimalPoint() + QStringLiteral("25") : QString();
    QString whole;
    int grouped = 0;
    while (sign.size() + whole.size() + fraction.size() < length) {
        const qsizetype room = length - sign.size() - whole.size() - fraction.size();
        // A separator goes in only if a digit still fits in front of it, so no number starts with
        // one.
        if (grouped == 3 && room > separator.size()) {
            whole.prepend(separator);
            grouped = 0;
        } else if (grouped == 3 && !fraction.isEmpty()) {
            // One place is left but a full group stands there. Length 7 has "321" and ".25" at
            // this point and becomes "321.255", because "4321.25" would lack its separator. The
            // group count stays at 3, so any further place goes to the fraction as well.
            fraction += u'5';
        } else {
            // Digits run from 1 to 9 by position, so a leading zero cannot occur. Without a
            // fraction this branch also takes the fourth digit when no separator fits: length 4
            // gives "4321".
            whole.prepend(QChar(char16_t(u'1' + whole.size() % 9)));
            ++grouped;
        }
    }
    return sign + whole + fraction;
}

// A question of the layout `op` whose first operand has `length` characters.
QString questionOf(QChar op, int length, bool otherWayRound)
{
    // About half as long, so the two operands of a column or fraction differ clearly in width.
    // Length 44 gives 23, and length 1 still gives 1.
    const int shorter = length / 2 + 1;
    switch (op.unicode()) {
    case u'^':
        // The base has the full length and the exponent is the length itself, as in a base of 12
        // characters to the power of 12. otherWayRound only asks for a negative base here.
        return QStringLiteral("%1\n^ %2").arg(numberText(length, otherWayRound)).arg(length);
    case u'|':
        // The remainder keeps the degree between 2 and 8: length 30 gives 30 % 7 + 2 = 4.
        // otherWayRound changes nothing for a root.
        return QStringLiteral("%1\n| %2").arg(numberText(length, false)).arg(length % 7 + 2);
    default:
        // otherWayRound moves the long number to the second line and the minus sign to the first,
        // so both lines take turns at being the widest and at being negative. Very short numbers
        // go without the sign.
        const QString first = numberText(otherWayRound ? shorter : length, otherWayRound);
        const QString second = numberText(otherWayRound ? length : shorter, !otherWayRound);
        return first + QStringLiteral("\n") + op + u' ' + second;
    }
}

} // namespace

class TestQuestionDisplay : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. Tests that set another
    // font in the shared store therefore leave nothing behind for the next one.
    void init() { Preferences::instance().setQuestionFont(QFont(QStringLiteral("Arial"), 30)); }

    void parsesQuestionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QChar>("op");

        // Starting state of every row: "9", "8", '^'.
        QTest::newRow("addition") << "12\n+ 34" << true << "12"
                                  << "34" << QChar(u'+');
        // The sign comes back as the multiplication sign, not as the letter in the text.
        QTest::newRow("multiplication") << "1.5\nx 2" << true << "1.5"
                                        << "2" << times;
        QTest::newRow("root") << "27\n| 3" << true << "27"
                              << "3" << QChar(u'|');
        QTest::newRow("slash and space") << "1,024\n/ 16" << true << "1,024"
                                         << "16" << QChar(u'/');
        QTest::newRow("slash glued") << "1,024\n/16" << true << "1,024"
                                     << "16" << QChar(u'/');
        QTest::newRow("minus minus") << "-5\n- -3.2" << true << "-5"
                                     << "-3.2" << QChar(u'-');
        QTest::newRow("noise before operator") << "7\n ab + \t 3" << true << "7"
                                               << "3" << QChar(u'+');
        QTest::newRow("only the first operator counts") << "7\n-x 3" << true << "7"
                                                        << "x 3" << QChar(u'-');
        QTest::newRow("operator alone") << "7\n+  " << true << "7"
                                        << "" << QChar(u'+');
        // The line feed is enough for the text to count as parsed. The second operand is then
        // emptied, and the operator stays what it was, here '^' from the starting state.
        QTest::newRow("no operator keeps the old one") << "7\n 3" << true << "7"
                                                       << "" << QChar(u'^');
        QTest::newRow("empty line 2") << "7\n"
                                      << true << "7"
                                      << "" << QChar(u'^');
        // Without a line feed, or with nothing in front of it, parsing is refused and all three
        // fields must keep their starting values.
        QTest::newRow("no line feed") << "12 + 34" << false << "9"
                                      << "8" << QChar(u'^');
        QTest::newRow("starts with line feed") << "\n+ 34" << false << "9"
                                               << "8" << QChar(u'^');
        QTest::newRow("empty") << "" << false << "9"
                               << "8" << QChar(u'^');
    }

    void parsesQuestionText()
    {
        QFETCH(QString, text);
        QFETCH(bool, parsed);
        // Values that no parsed row expects as operands, so a field the parser left alone can be
        // told from one it wrote.
        ParsedQuestion question{QStringLiteral("9"), QStringLiteral("8"), QChar(u'^')};
        QCOMPARE(parseQuestionText(text, question), parsed);
        QTEST(question.firstOperand, "first");
        QTEST(question.secondOperand, "second");
        QTEST(question.operatorChar, "op");
    }

    void penWidthAndSmallFont_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("smallPointSize");
        // The small sizes agree with 65 percent rounded down, but not below 1: 30 gives 19.5 and
        // so 19, 7 gives 4.55 and so 4, and 1 still gives 1. The rows for 15 and 16 stand on
        // either side of the step from pen width 1 to 2.
        QTest::newRow("30") << 30 << 3 << 19;
        QTest::newRow("20") << 20 << 2 << 13;
        QTest::newRow("16") << 16 << 2 << 10;
        QTest::newRow("15") << 15 << 1 << 9;
        QTest::newRow("7") << 7 << 1 << 4;
        QTest::newRow("1") << 1 << 1 << 1;
    }

    void penWidthAndSmallFont()
    {
        QFETCH(int, pointSize);
        QTEST(questionPenWidth(pointSize), "pen");
        QTEST(smallQuestionFont(QFont(QStringLiteral("Arial"), pointSize)).pointSize(),
              "smallPointSize");
    }

    void smallFontOfPixelSizedFont()
    {
        QFont pixels(QStringLiteral("Arial"));
        pixels.setPixelSize(40);
        // The small font must stay sized in pixels: 65 percent of 40 is 26. The point size of such
        // a font is -1, for which the pen still has to be 1 wide.
        QCOMPARE(smallQuestionFont(pixels).pixelSize(), 26);
        QCOMPARE(questionPenWidth(pixels.pointSize()), 1);
    }

    // W = 200, H = 110, D = 12, p = 3, ascent 30: line 1 at y 71, line 2 at y 101.
    void columnLayout_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QChar>("op");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("line1");
        QTest::addColumn<QStringList>("line2");
        QTest::addColumn<QLine>("rule");

        // Cells end at W - 2p = 194; the operator sits one cell and 2p left of the longer line.
        QTest::newRow("line 1 longer")
            << "123"
            << "45" << QChar(u'+') << "," << QStringList{"1@158", "2@170", "3@182"}
            << QStringList{"+@140", "4@170", "5@182"} << QLine(158, 106, 194, 106);
        QTest::newRow("line 2 longer")
            << "7"
            << "-123" << times << "," << QStringList{"7@182"}
            << QStringList{QString(times) + "@128", "-@146", "1@158", "2@170", "3@182"}
            << QLine(146, 106, 194, 106);
        // For the operator the longer first line counts as five full cells, separator included:
        // 200 - 12 * (5 + 1) - 12 = 116. The digits themselves use only 4 for the separator, so
        // "1" stands at 142 and not at 134.
        QTest::newRow("separator in line 1")
            << "1,234"
            << "5" << QChar(u'-') << "," << QStringList{"1@142", ",@154", "2@158", "3@170", "4@182"}
            << QStringList{"-@116", "5@182"} << QLine(142, 106, 194, 106);
        // The 8 pixels the separator saves move the operator right.
        QTest::newRow("separator in line 2")
            << "5"
            << "1,234" << QChar(u'-') << "," << QStringList{"5@182"}
            << QStringList{"-@124", "1@142", ",@154", "2@158", "3@170", "4@182"}
            << QLine(142, 106, 194, 106);
        // Only the locale's group separator is narrow. The dot takes 4, from 130 to 134, while the
        // comma takes a full cell from 170 to 182.
        QTest::newRow("decimal point is a full cell where the separator is a dot")
            << "1.234,5"
            << "2" << QChar(u'+') << "."
            << QStringList{"1@118", ".@130", "2@134", "3@146", "4@158", ",@170", "5@182"}
            << QStringList{"+@92", "2@182"} << QLine(118, 106, 194, 106);
        // ar_EG's sign is U+061C U+002D; the invisible mark takes no cell.
        QTest::newRow("format character")
            << "5" << QString(QChar(0x061C)) + "-1,000" << QChar(u'+') << ","
            << QStringList{"5@182"}
            << QStringList{"+@112", "-@130", "1@142", ",@154", "0@158", "0@170", "0@182"}
            << QLine(130, 106, 194, 106);
        // Some locales group digits with this space. It has to be treated like the comma above, so
        // the operator again ends up at 116 + 8 = 124.
        QTest::newRow("narrow no-break space")
            << "9" << QString("1") + narrowNoBreakSpace + "000" << QChar(u'+')
            << QString(narrowNoBreakSpace) << QStringList{"9@182"}
            << QStringList{"+@124", "1@142", QString(narrowNoBreakSpace) + "@154",
                           "0@158", "0@170", "0@182"}
            << QLine(142, 106, 194, 106);
    }

    void columnLayout()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QChar, op);
        QFETCH(QString, separator);
        const QuestionLayout layout =
            layoutQuestion(fakeInput(first, second, op, QSize(200, 110), separator));
        QCOMPARE(layout.penWidth, 3);
        QTEST(cellsAt(71, layout), "line1");
        QTEST(cellsAt(101, layout), "line2");
        // Both lines are compared by their y, so this count is what catches a text placed on any
        // other height.
        QCOMPARE(layout.texts.size(), cellsAt(71, layout).size() + cellsAt(101, layout).size());
        QCOMPARE(layout.lines.size(), 1);
        QTEST(layout.lines.first(), "rule");
    }

    void columnLayoutWithThinPen()
    {
        QuestionLayoutInput in = fakeInput("12", "3", QChar(u'+'), QSize(100, 50));
        // A point size of 12 gives a pen 1 wide, and all the margins shrink with it. Cells end at
        // 100 - 2 = 98, the second base line is at 50 - 3 = 47, and the operator is at 74 - 12 - 2
        // = 60. The rule is 3p / 2 above the bottom edge, truncated to 1, so at 49.
        in.pointSize = 12;
        const QuestionLayout layout = layoutQuestion(in);
        QCOMPARE(layout.penWidth, 1);
        QCOMPARE(describe(layout), (QStringList{"1@74,17", "2@86,17", "+@60,47", "3@86,47"}));
        QCOMPARE(layout.lines, (QList<QLine>{QLine(74, 49, 98, 49)}));
    }

    // Integer divisions truncate toward zero, also where the text is wider than the widget.
    void otherLayouts_data()
    {
        QTest::addColumn<QChar>("op");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QLine>>("lines");

        // The exponent is measured in the main font (10 a character) though painted small.
        QTest::newRow("power") << QChar(u'^') << "12"
                               << "3" << QSize(200, 110) << QStringList{"12@85,72", "3@105,52s"}
                               << QList<QLine>{};
        // Only a negative base gets parentheses, and the power stays centred with them.
        QTest::newRow("power, negative base")
            << QChar(u'^') << "-12"
            << "3" << QSize(200, 110) << QStringList{"(-12)@70,72", "3@120,52s"} << QList<QLine>{};
        QTest::newRow("power, negative exponent")
            << QChar(u'^') << "12"
            << "-3" << QSize(200, 110) << QStringList{"12@80,72", "-3@100,52s"} << QList<QLine>{};
        // Here (45 - 70) / 2 is -12.5, and truncation gives -12 where rounding down would give
        // -13.
        QTest::newRow("power wider than widget")
            << QChar(u'^') << "12345"
            << "67" << QSize(45, 110) << QStringList{"12345@-12,72", "67@38,52s"} << QList<QLine>{};
        // T = 20 + 6 + 7/2 + 1 = 30, m = 85, xr = 95, top = 42, a = 12.
        QTest::newRow("root") << QChar(u'|') << "27"
                              << "3" << QSize(200, 110) << QStringList{"27@95,72", "3@85,52s"}
                              << QList<QLine>{QLine(95, 42, 115, 42), QLine(95, 42, 89, 72),
                                              QLine(89, 72, 83, 63)};
        // The width T is 70 + 12 + 3 + 1 = 86. The degree starts at (51 - 86) / 2 = -17, and the
        // bar ends at (51 + 86) / 2 = 68. The number is placed back from that end, at 68 - 70 =
        // -2. Both divisions truncate, so working forward from -17 would be one pixel off.
        QTest::newRow("root wider than widget")
            << QChar(u'|') << "1234567"
            << "12" << QSize(51, 50) << QStringList{"1234567@-2,32", "12@-17,12s"}
            << QList<QLine>{QLine(-2, 2, 68, 2), QLine(-2, 2, -8, 32), QLine(-8, 32, -14, 23)};
        // Each number is centred by itself: (201 - 30) / 2 = 85 and (201 - 10) / 2 = 95. The bar
        // is as wide as the wider one and lies a pen width, 3, below the upper base line.
        QTest::newRow("fraction") << QChar(u'/') << "100"
                                  << "4" << QSize(201, 111) << QStringList{"100@85,55", "4@95,85"}
                                  << QList<QLine>{QLine(85, 58, 115, 58)};
        // The denominator measures 34 because its comma is narrow, so the bar runs from (200 - 34)
        // / 2 = 83 to 117.
        QTest::newRow("fraction, longer denominator")
            << QChar(u'/') << "1"
            << "-2,5" << QSize(200, 100) << QStringList{"1@95,50", "-2,5@83,80"}
            << QList<QLine>{QLine(83, 53, 117, 53)};
    }

    void otherLayouts()
    {
        QFETCH(QChar, op);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QSize, size);
        const QuestionLayout layout = layoutQuestion(fakeInput(first, second, op, size));
        QTEST(describe(layout), "texts");
        QTEST(layout.lines, "lines");
    }

    // Every layout with short to long operands, in small to large question fonts, on narrow to
    // wide displays. A question shows whole: as it always has where it fits, else in the largest
    // smaller font it fits in, and past the floor in that font, scrolled, every mark in reach.
    void questionShowsWhole_data()
    {
        QTest::addColumn<QChar>("op");
        QTest::newRow("column") << QChar(u'+');
        QTest::newRow("fraction") << QChar(u'/');
        QTest::newRow("power") << QChar(u'^');
        QTest::newRow("root") << QChar(u'|');
    }

    void questionShowsWhole()
    {
        QFETCH(QChar, op);
        // Each data row goes through 18 lengths, 11 widths and 3 font sizes, which makes 594
        // questions. Every second length uses questionOf() the other way round.
        const QList<int> lengths{1,  2,  3,  5,  8,  12, 17, 23,  30,
                                 38, 44, 52, 60, 70, 80, 90, 100, 120};
        for (const int points : {8, 30, 96}) {
            const QFont questionFont(QStringLiteral("Arial"), points);
            Preferences::instance().setQuestionFont(questionFont);
            QuestionDisplayForm form;
            auto* scrollBar = form.findChild<QScrollBar*>();
            QVERIFY(scrollBar);
            const int dpi = form.logicalDpiY();
            // The smallest size the display may shrink to: 9 points, or the chosen size if that is
            // already smaller. An 8 point font is therefore never reduced, only scrolled.
            const qreal legible = std::min(points, 9);
            for (int width = 200; width <= 1200; width += 100) {
                form.resize(width, form.height());
                const QRectF display(0, 0, width, form.height());
                for (qsizetype i = 0; i < lengths.size(); ++i) {
                    const QString text = questionOf(op, lengths[i], i % 2 == 1);
                    const QByteArray where = QStringLiteral("%1 pt, %2 px: %3")
                                                 .arg(points)
                                                 .arg(width)
                                                 .arg(text)
                                                 .toUtf8();
                    const auto fontOf = [&](qreal size) {
                        QFont font(questionFont);
                        font.setPointSizeF(size);
                        return font;
                    };
                    // The expected picture for any size, made without the form's own choice of
                    // size. The checks below ask whether the form chose the right size and then
                    // painted just this.
                    const auto paintedAt = [&](qreal size) {
                        return paintLayout(layoutIn(text, fontOf(size), display.size().toSize()),
                                           fontOf(size), dpi);
                    };
                    const auto fitsAt = [&](qreal size) {
                        return allInside(paintedAt(size), display);
                    };

                    form.setQuestion(text);
                    const QList<PaintedMark> painted = recordPainting(form);
                    const qreal size = largestFontSize(painted);
                    // If the question fits at the chosen size, the display must not shrink or move
                    // anything.
                    if (fitsAt(points))
                        QVERIFY2(painted == paintedAt(points), where);
                    // Not scrolled, so the question was either painted at full size or shrunk.
                    // isVisibleTo() is used because the form is never shown, which makes
                    // isVisible() false for its children.
                    if (!scrollBar->isVisibleTo(&form)) {
                        QVERIFY2(allInside(painted, display), where);
                        QVERIFY2(size >= legible && size <= points, where);
                        QVERIFY2(painted == paintedAt(size), where);
                        // One point more must not fit, which shows the display stopped shrinking
                        // as soon as it could. At the full size there is nothing larger to try.
                        QVERIFY2(size == points || !fitsAt(size + 1), where);
                        continue;
                    }

                    // Scrolling is allowed only as the last resort, at the smallest size and only
                    // if the question does not fit even there.
                    QVERIFY2(size == legible && !fitsAt(legible), where);
                    const int first = scrollBar->minimum();
                    const int last = scrollBar->maximum();
                    // A column sum opens at its units, anything else at its start.
                    QVERIFY2(scrollBar->value() == (op == u'+' ? last : first), where);
                    QList<PaintedMark> seen;
                    // Pages through the whole range a display width at a time, cutting the last
                    // step short so that the end is visited too. A range of 0 to 500 at width 200
                    // is painted at 0, 200, 400 and 500. The end test comes after the painting, so
                    // a range of a single value is painted once.
                    for (int value = first;; value = std::min(value + width, last)) {
                        scrollBar->setValue(value);
                        for (PaintedMark mark : recordPainting(form)) {
                            // Undoes the scrolling, so marks from different pages share the
                            // coordinates of the layout.
                            mark.box.translate(value, 0);
                            seen.append(mark);
                        }
                        if (value == last)
                            break;
                    }
                    // What the scroll range can bring into view: from its start to its end plus
                    // one display width, and only above the bar, which covers whatever lies
                    // beneath it.
                    const QRectF reachable(first, 0, last - first + width, scrollBar->y());
                    const QList<PaintedMark> whole =
                        paintLayout(form.currentLayout(), fontOf(legible), dpi);
                    QVERIFY2(allInside(whole, reachable), where);
                    for (const PaintedMark& mark : whole)
                        QVERIFY2(seen.contains(mark), where);
                }
            }
        }
    }

    // Questions in a row are often alike, and the display may take the size the last one was
    // fitted to; each must still get the largest size it fits in, whether it is shaped like the
    // last one or shorter.
    void questionsInARowTakeTheLargestSizeThatFits()
    {
        const int points = 30;
        const QFont questionFont(QStringLiteral("Arial"), points);
        Preferences::instance().setQuestionFont(questionFont);
        const auto sum = [](char16_t digit, int length) {
            const QString number(length, QChar(digit));
            return number + QStringLiteral("\n+ ") + number;
        };
        // Shaped alike down to the locale's separators and sign, with other digits.
        const auto otherDigits = [](QString text, int by) {
            // Only digits change, so the length, the separators and the sign stay as they were.
            // With by = 3 an 8 becomes (8 + 3) % 10 = 1.
            for (QChar& c : text) {
                if (c.isDigit())
                    c = QChar(char16_t(u'0' + (c.digitValue() + by) % 10));
            }
            return text;
        };
        const QString grouped = questionOf(u'-', 44, true);
        // The order matters, because one form shows them all. The same sum follows itself and its
        // look-alikes, and a short sum stands between two long ones: a size kept from the long one
        // would leave it too small, and a size kept from the short one would make the next
        // overflow.
        const QStringList questions{
            sum(u'8', 40), sum(u'1', 40),           sum(u'8', 40),
            sum(u'8', 40), sum(u'1', 12),           sum(u'8', 40),
            grouped,       otherDigits(grouped, 3), otherDigits(grouped, 7)};

        QuestionDisplayForm form;
        form.resize(500, form.height());
        const QRectF display(0, 0, form.width(), form.height());
        const int dpi = form.logicalDpiY();
        for (const QString& text : questions) {
            const QByteArray where = text.toUtf8();
            form.setQuestion(text);
            const QList<PaintedMark> painted = recordPainting(form);
            const qreal size = largestFontSize(painted);
            QFont font(questionFont);
            const auto paintedAt = [&](qreal at) {
                font.setPointSizeF(at);
                return paintLayout(layoutIn(text, font, display.size().toSize()), font, dpi);
            };
            QVERIFY2(!form.findChild<QScrollBar*>()->isVisibleTo(&form), where);
            QVERIFY2(allInside(painted, display), where);
            QVERIFY2(painted == paintedAt(size), where);
            // The neighbouring size is checked for every question, so a size carried over from the
            // question before is accepted only if it is also the largest for this one.
            QVERIFY2(size == points || !allInside(paintedAt(size + 1), display), where);
        }
    }

    // Shown whole or scrolled, the pixels are those QPainter::drawText() gives the same layout.
    void paintsThePixelsOfDrawText_data()
    {
        QTest::addColumn<QChar>("op");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("width");
        QTest::newRow("column") << QChar(u'+') << 20 << 30 << 600;
        QTest::newRow("column, shrunk") << QChar(u'+') << 44 << 30 << 600;
        // At 8 points the display scrolls without shrinking first. The test reads the end of each
        // row's name as its expectation, so a row that did both could not be named.
        QTest::newRow("column, scrolled") << QChar(u'+') << 120 << 8 << 300;
        QTest::newRow("fraction") << QChar(u'/') << 12 << 96 << 1000;
        QTest::newRow("fraction, shrunk") << QChar(u'/') << 40 << 30 << 300;
        QTest::newRow("power") << QChar(u'^') << 9 << 30 << 400;
        QTest::newRow("root, shrunk") << QChar(u'|') << 30 << 30 << 300;
    }

    void paintsThePixelsOfDrawText()
    {
        QFETCH(QChar, op);
        QFETCH(int, length);
        QFETCH(int, points);
        QFETCH(int, width);
        Preferences::instance().setQuestionFont(QFont(QStringLiteral("Arial"), points));
        QuestionDisplayForm form;
        form.resize(width, form.height());
        form.setQuestion(questionOf(op, length, true));
        QFont font(QStringLiteral("Arial"));
        // The form does not tell which size it chose, so it is read from a recording and used for
        // the comparison drawing.
        font.setPointSizeF(largestFontSize(recordPainting(form)));
        const auto* scrollBar = form.findChild<QScrollBar*>();
        const bool scrolled = scrollBar->isVisibleTo(&form);
        // The row names are part of the test: one ending in "scrolled" or "shrunk" must take that
        // path, and the others must not. This keeps a row from quietly testing another case when
        // font measures differ.
        QCOMPARE(scrolled, QByteArray(QTest::currentDataTag()).endsWith("scrolled"));
        QCOMPARE(font.pointSize() < points, QByteArray(QTest::currentDataTag()).endsWith("shrunk"));

        QImage shown(form.size(), QImage::Format_ARGB32_Premultiplied);
        // The form is rendered without its background, so both images need the same fill beneath
        // the antialiased edges.
        shown.fill(Qt::white);
        form.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());

        QImage drawn(shown.size(), shown.format());
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        const QuestionLayout layout = form.currentLayout();
        painter.setPen(QPen(form.palette().color(form.foregroundRole()), layout.penWidth,
                            Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        if (scrolled) {
            // The clip is set before the painter is moved, so it stays fixed to the display while
            // the question slides beneath it. It ends where the scroll bar begins.
            painter.setClipRect(0, 0, width, scrollBar->y());
            painter.translate(-scrollBar->value(), 0);
        }
        for (const PositionedText& text : layout.texts) {
            painter.setFont(text.small ? smallQuestionFont(font) : font);
            painter.drawText(text.position, text.text);
        }
        for (const QLine& line : layout.lines)
            painter.drawLine(line);
        painter.end();
        QVERIFY(shown == drawn);
    }

    // The display takes the room it is given and scrolls within it: however long the question,
    // no window grows, and the wheel scrolls from anywhere on the question.
    void longQuestionLeavesTheWindowAlone()
    {
        QWidget window;
        // The layout hands the form to the window as a child, so the window deletes it.
        auto* form = new QuestionDisplayForm;
        (new QVBoxLayout(&window))->addWidget(form);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // As low as it goes: nothing to spare for a display that grew.
        window.resize(300, window.minimumSizeHint().height());
        QCoreApplication::processEvents();
        const QSize before = window.size();
        // Taken before the question is set. A display that asked for more room would change this
        // hint even if the window had not been resized yet.
        const QSize smallest = window.minimumSizeHint();

        form->setQuestion(QString(120, u'9') + QStringLiteral("\n+ ") + QString(120, u'8'));
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), before);
        QCOMPARE(window.minimumSizeHint(), smallest);
        const auto* scrollBar = form->findChild<QScrollBar*>();
        QVERIFY(scrollBar->isVisible());
        QVERIFY(form->rect().contains(scrollBar->geometry()));
        // A column sum opens at its units, so the bar starts at its far end and the wheel event
        // below has room to move it back.
        QCOMPARE(scrollBar->value(), scrollBar->maximum());

        // Near the top edge and so away from the scroll bar. The event goes straight to the form,
        // which has to pass the movement on to the bar itself.
        const QPointF onTheQuestion(form->width() / 2, 5);
        QWheelEvent wheel(onTheQuestion, form->mapToGlobal(onTheQuestion), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form, &wheel);
        QVERIFY(scrollBar->value() < scrollBar->maximum());
    }

    // In the locale's own sign: (-12)^3, and said so that it cannot be heard as -(12^3).
    void negativePowerBaseInParentheses()
    {
        // Taken from the system locale, whose sign may be another character than the hyphen or
        // more than one, so the texts are put together instead of written out.
        const QString sign = QLocale::system().negativeSign();
        QuestionDisplayForm form;
        form.resize(400, form.height());
        form.setQuestion(sign + QStringLiteral("12\n^ 3"));
        QCOMPARE(form.currentLayout().texts.first().text, "(" + sign + "12)");
        QCOMPARE(
            accessibleName(&form),
            QStringLiteral("open parenthesis negative 12 close parenthesis to the power of 3"));

        // A negative exponent stays without parentheses, both on the display and when spoken,
        // since it cannot be misread.
        form.setQuestion(QStringLiteral("12\n^ ") + sign + QStringLiteral("3"));
        QCOMPARE(form.currentLayout().texts.first().text, QStringLiteral("12"));
        QCOMPARE(accessibleName(&form), QStringLiteral("12 to the power of negative 3"));
    }

    void formStartsEmpty()
    {
        QuestionDisplayForm form;
        QCOMPARE(form.objectName(), QStringLiteral("QuestionDisplayForm"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(form.width(), 203);
        // Until the first question arrives there must be no stray text and no rule to paint.
        const QuestionLayout layout = form.currentLayout();
        QVERIFY(layout.texts.isEmpty());
        QVERIFY(layout.lines.isEmpty());
    }

    void heightFollowsTheQuestionFont()
    {
        QuestionDisplayForm form;
        const int arialHeight = QFontMetrics(QFont(QStringLiteral("Arial"), 30)).height();
        // Two text lines and 10 pixels of margin. Equal minimum and maximum fix the height, so no
        // window layout can stretch or squeeze the display.
        QCOMPARE(form.minimumHeight(), 2 * arialHeight + 10);
        QCOMPARE(form.maximumHeight(), 2 * arialHeight + 10);
        QCOMPARE(form.height(), 2 * arialHeight + 10);

        const QFont small(QStringLiteral("DejaVu Sans"), 12);
        // The form already exists at this point. It has to take the new font from the store by
        // itself, without another question or a resize.
        Preferences::instance().setQuestionFont(small);
        QCOMPARE(form.height(), 2 * QFontMetrics(small).height() + 10);
        QVERIFY(form.height() < 2 * arialHeight + 10);
        QCOMPARE(form.minimumHeight(), form.maximumHeight());
    }

    // The real font and the system locale's group separator, in whatever locale the suite runs.
    void columnWithTheSystemSeparator()
    {
        QuestionDisplayForm form;
        form.resize(400, form.height());
        const QLocale locale = QLocale::system();
        const QString separator = locale.groupSeparator();
        // Grouped as the locale groups, in the digits 0 to 9 the program writes in every locale.
        QString big = locale.toString(1234567);
        for (QChar& c : big) {
            if (c.isDigit())
                c = QChar(u'0' + c.digitValue());
        }
        // Without a separator in the number the test would pass without testing anything.
        QVERIFY(big.contains(separator));
        form.setQuestion(QStringLiteral("%1\n+ 89").arg(big));

        const QFont font(QStringLiteral("Arial"), 30);
        const QFontMetrics metrics(font);
        const int D = questionDigitAdvance(font);
        // A cell must hold the widest of these characters, or neighbouring ones would overlap.
        for (QChar c : QStringLiteral("0123456789-.,"))
            QVERIFY(D >= metrics.horizontalAdvance(c));
        // Otherwise the separator's own width would go unnoticed.
        QVERIFY(metrics.horizontalAdvance(separator) < D);

        const QuestionLayout layout = form.currentLayout();
        QCOMPARE(layout.penWidth, 3);
        const int W = form.width();
        // Three times the pen width of 3 above the bottom edge. The first base line is one ascent
        // higher.
        const int y2 = form.height() - 9;
        const int y1 = y2 - metrics.ascent();

        QStringList line1;
        int x = W - 6;
        for (qsizetype i = big.size() - 1; i >= 0; --i) {
            const bool isSeparator = big.at(i) == separator.at(0);
            // Walks from the right edge towards the left, as the layout aligns its columns. After
            // the loop x is the left edge of the first digit, which is also where the rule must
            // start.
            x -= isSeparator ? metrics.horizontalAdvance(separator) : D;
            line1.prepend(QStringLiteral("%1@%2,%3").arg(big.at(i)).arg(x).arg(y1));
        }
        const QStringList expected =
            line1 +
            QStringList{QStringLiteral("+@%1,%2").arg(W - D * (big.size() + 1) - 12).arg(y2),
                        QStringLiteral("8@%1,%2").arg(W - 6 - 2 * D).arg(y2),
                        QStringLiteral("9@%1,%2").arg(W - 6 - D).arg(y2)};
        QCOMPARE(describe(layout), expected);
        QCOMPARE(layout.lines.first(), QLine(x, form.height() - 4, W - 6, form.height() - 4));
    }

    void unparsableTextKeepsTheQuestion()
    {
        QuestionDisplayForm form;
        form.setQuestion(QStringLiteral("12\n/ 4"));
        const QStringList before = describe(form.currentLayout());
        QVERIFY(!before.isEmpty());
        // Both ways in which a text can be refused are tried, no line feed and nothing in front of
        // it, and after each the old question must still be laid out.
        form.setQuestion(QStringLiteral("no line feed"));
        QCOMPARE(describe(form.currentLayout()), before);
        form.setQuestion(QStringLiteral("\n+ 5"));
        QCOMPARE(describe(form.currentLayout()), before);
    }

    void paintsTheRule()
    {
        QuestionDisplayForm form;
        form.resize(300, form.height());
        form.setQuestion(QStringLiteral("8888\n+ 8888"));
        const QImage image = form.grab().toImage();
        const QLine rule = form.currentLayout().lines.first();
        QCOMPARE(QColor(image.pixel(rule.center())), QColor(Qt::black));
        // With a pen of 3 the rule covers one pixel above and one below its y. Three pixels up is
        // clear of it and still under the second base line, so it must show the background, which
        // is sampled in the corner.
        QCOMPARE(QColor(image.pixel(rule.x2(), rule.y1() - 3)), QColor(image.pixel(1, 1)));
    }

    void darkPaletteGivesLightInk()
    {
        QuestionDisplayForm form;
        QPalette dark = form.palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        const QColor ink(0xf0, 0xf0, 0xf0);
        dark.setColor(QPalette::WindowText, ink);
        // The colours differ from the defaults in both roles, so neither black ink nor a light
        // background can pass by chance.
        form.setPalette(dark);
        form.resize(300, form.height());
        form.setQuestion(QStringLiteral("8888\n+ 8888"));

        const QImage image = form.grab().toImage();
        const QuestionLayout layout = form.currentLayout();
        QCOMPARE(QColor(image.pixel(1, 1)), QColor(0x20, 0x20, 0x20));
        QCOMPARE(QColor(image.pixel(layout.lines.first().center())), ink);
        // Above line 1's base line there is nothing but line 1's digits.
        const int baseLine1 = layout.texts.first().position.y();
        bool inkedDigit = false;
        // Looks for a single pixel in the exact ink colour. Antialiased edges are blends of ink
        // and background, so one fully covered pixel is what proves the digits took their colour
        // from the palette.
        for (int y = 0; y < baseLine1 && !inkedDigit; ++y)
            for (int x = 0; x < image.width() && !inkedDigit; ++x)
                inkedDigit = QColor(image.pixel(x, y)) == ink;
        QVERIFY(inkedDigit);
    }

    // Numbers are said as the text writes them; only a leading minus sign becomes a word.
    void accessibleNameSaysTheQuestion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::newRow("addition") << "7\n+ 5"
                                  << "7 plus 5";
        QTest::newRow("subtraction") << "7\n- 5"
                                     << "7 minus 5";
        QTest::newRow("multiplication") << "2.5\nx 3.5"
                                        << "2.5 times 3.5";
        QTest::newRow("division") << "12\n/ 4"
                                  << "12 divided by 4";
        QTest::newRow("division, slash glued") << "1,024\n/16"
                                               << "1,024 divided by 16";
        QTest::newRow("power") << "2\n^ 10"
                               << "2 to the power of 10";
        QTest::newRow("negative exponent") << "2\n^ -3"
                                           << "2 to the power of negative 3";
        QTest::newRow("negative operands") << "-5\n- -3.2"
                                           << "negative 5 minus negative 3.2";
        QTest::newRow("square root") << "49\n| 2"
                                     << "square root of 49";
        QTest::newRow("cube root") << "27\n| 3"
                                   << "cube root of 27";
        QTest::newRow("4th root") << "16\n| 4"
                                  << "4th root of 16";
        // 11, 12 and 13 take "th" although they end in 1, 2 and 3. The rows for 21, 22 and 103
        // make sure that the usual endings come back beyond them.
        QTest::newRow("11th root") << "1\n| 11"
                                   << "11th root of 1";
        QTest::newRow("12th root") << "1\n| 12"
                                   << "12th root of 1";
        QTest::newRow("13th root") << "1\n| 13"
                                   << "13th root of 1";
        QTest::newRow("21st root") << "1\n| 21"
                                   << "21st root of 1";
        QTest::newRow("22nd root") << "1\n| 22"
                                   << "22nd root of 1";
        QTest::newRow("103rd root") << "1\n| 103"
                                    << "103rd root of 1";
        // A degree that is not a number has no ordinal, so it is repeated as written in another
        // phrase.
        QTest::newRow("root of unreadable degree") << "8\n| n"
                                                   << "root of degree n of 8";
        // The missing operand must not leave a space at the end.
        QTest::newRow("operator without operand") << "7\n+"
                                                  << "7 plus";
    }

    void accessibleNameSaysTheQuestion()
    {
        QFETCH(QString, text);
        QuestionDisplayForm form;
        form.setQuestion(text);
        QTEST(accessibleName(&form), "words");
    }

    void everyQuestionIsAnnounced()
    {
        // Without a screen reader attached Qt tells nobody; pretend one is listening.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        nameChangesHeard().clear();
        const QAccessible::UpdateHandler previous =
            QAccessible::installUpdateHandler(hearNameChanges);
        // Runs also when a failed check leaves the function early, so the handler and the active
        // state do not reach later tests. The form is declared after it and is therefore destroyed
        // while the handler is still installed.
        const auto restore = qScopeGuard([&] {
            QAccessible::installUpdateHandler(previous);
            platform->setActive(false);
        });

        QuestionDisplayForm form;
        form.setQuestion(QStringLiteral("7\n+ 5"));
        QCOMPARE(accessibleName(&form), QStringLiteral("7 plus 5"));
        QCOMPARE(nameChangesHeard(), QList<QObject*>{&form});

        // The same question drawn again is still a new question.
        form.setQuestion(QStringLiteral("7\n+ 5"));
        QCOMPARE(nameChangesHeard().size(), 2);

        form.setQuestion(QStringLiteral("no line feed"));
        form.setQuestion(QStringLiteral("\n/ 4"));
        QCOMPARE(accessibleName(&form), QStringLiteral("7 plus 5"));
        // Neither refused text may be announced, because the question on the display has not
        // changed.
        QCOMPARE(nameChangesHeard().size(), 2);

        form.setQuestion(QStringLiteral("12\n/ 4"));
        QCOMPARE(accessibleName(&form), QStringLiteral("12 divided by 4"));
        QCOMPARE(nameChangesHeard(), (QList<QObject*>{&form, &form, &form}));
    }

    void destroyedDisplayLeavesTheStore()
    {
        auto form = std::make_unique<QuestionDisplayForm>();
        form.reset();
        // Notifying a destroyed display would be a use after free (caught by the sanitizers).
        Preferences::instance().setQuestionFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    }
};

// Provides main(), which hands one test object to ArithmoTest::run(). The moc output has to be
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
ARITHMO_TEST_MAIN(TestQuestionDisplay)
#include "tst_questiondisplay.moc"
