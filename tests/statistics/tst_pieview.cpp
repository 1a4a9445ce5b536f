/*
 * Tests PieView through painted pixels, hit tests, simulated input and its accessibility
 * interface. Chart sets up a model, with label and colour in column 0 and the value in column 1,
 * and a view of 600 x 300. This fixed size lets the tests state geometry as numbers: the pie is
 * centred on (150, 150) and reaches 142 pixels out, while the legend starts at (300, 8) with one
 * text line for each row that has a positive value. Slices run counter-clockwise from 3 o'clock in
 * row order. Scrolling tests shrink the view to 400 x 200 first.
 */
#include "arithmotest.h"
#include "pieview.h"

#include <QAccessible>

#include <QImage>
#include <QLineEdit>
#include <QRubberBand>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{

// One colour is given as text on purpose, so that the view meets both kinds of decoration.
const QList<QVariant> palette = {QColor("green"), QColor("red"), QStringLiteral("blue"),
                                 QColor("#ffa500"), QColor("purple")};

QColor colourOf(int row)
{
    // Colours repeat after five rows: row 6 is red like row 1. Row 2 holds the text "blue", which
    // is turned into a colour here for comparison with pixels.
    const QVariant colour = palette[row % palette.size()];
    return colour.typeId() == QMetaType::QColor ? colour.value<QColor>()
                                                : QColor(colour.toString());
}

// The view with its selection region in reach of the tests.
class ExposedPieView : public PieView
{
public:
    using PieView::visualRegionForSelection;
};

// A delegate that notes the state each legend entry is painted with.
class StateRecorder : public QStyledItemDelegate
{
public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // Flags such as enabled or active are masked out, so that tests can compare the states
        // exactly. A row painted again overwrites its earlier state.
        states[index.row()] = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, option, index);
    }

    // Mutable because paint() is const in the base class.
    mutable QMap<int, QStyle::State> states;
};

// A view over one model row per value, its viewport exactly 600 x 300 so that viewport and
// contents coordinates agree until a test scrolls.
struct Chart {
    // With attach false the view stays without a model, for a test that sets it later.
    explicit Chart(const QList<QVariant>& values, bool attach = true)
        : model(std::make_unique<QStandardItemModel>(int(values.size()), 2)),
          view(std::make_unique<ExposedPieView>())
    {
        for (int row = 0; row < values.size(); ++row) {
            if (!values[row].isValid())
                continue; // an empty row
            model->setData(model->index(row, 0), QStringLiteral("Row %1").arg(row));
            // Column 0 carries the colour for both the slice and the mark in the legend.
            model->setData(model->index(row, 0), palette[row % palette.size()], Qt::DecorationRole);
            model->setData(model->index(row, 1), values[row]);
        }
        // A frame or visible scroll bars would take space from the viewport. The hidden scroll
        // bars still keep their ranges and values, which the scrolling tests use.
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(600, 300);
        if (attach)
            view->setModel(model.get());
        view->show();
        // Only a warning, because QVERIFY would return from this constructor and let the test run
        // on.
        if (!QTest::qWaitForWindowExposed(view.get()))
            qWarning("view not exposed");
    }

    QModelIndex index(int row, int column) const { return model->index(row, column); }
    QModelIndex at(int x, int y) const { return view->indexAt(QPoint(x, y)); }
    // grab() renders the viewport at the time of the call, so a test need not wait for a paint
    // event after a change.
    QImage image() const { return view->viewport()->grab().toImage(); }
    QColor background() const { return view->palette().color(QPalette::Base); }
    int line() const { return QFontMetrics(view->font()).height(); }
    int legendY(int entry) const { return 8 + entry * line() + line() / 2; }

    // Declared before the view, so it is destroyed after the view that shows it.
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<ExposedPieView> view;
};

// Viewport point at a given angle (counter-clockwise from 3 o'clock) and distance from the
// centre of the pie.
QPoint polar(double degrees, double radius)
{
    // The sine is subtracted because y grows downwards on the screen: polar(90, 80) is (150, 70),
    // above the centre.
    const double rad = degrees * M_PI / 180.0;
    return QPoint(qRound(150 + radius * std::cos(rad)), qRound(150 - radius * std::sin(rad)));
}

bool allPixels(const QImage& image, const QRect& rect, const QColor& colour)
{
    // bottom() and right() are the last pixels inside a QRect, hence "<=". The rectangle must lie
    // within the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return true;
}

double share(const QImage& image, const QRect& rect, const QColor& colour)
{
    // The result runs from 0.0 to 1.0. The rectangle must not be empty, since its area is the
    // divisor.
    int hits = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            hits += image.pixelColor(x, y) == colour;
    return double(hits) / (rect.width() * rect.height());
}

// Pixels of two images of one size that differ by more than antialiasing does where a drawing
// lands at other device coordinates.
int differingPixels(const QImage& a, const QImage& b)
{
    // A difference in size gives -1, which fails a comparison with 0 just as differing pixels do.
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // A pixel counts once, as soon as one of its channels is off by more than 8 of 255.
            differing += std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8 ||
                         std::abs(p.blue() - q.blue()) > 8;
        }
    }
    return differing;
}

using Cell = QPair<int, int>; // (row, column); (-1, -1) means no index

// Plain pairs can stand in data tables, where no model exists yet, and can be sorted. The parent
// index is lost, so this is of use for top-level rows only.
Cell cell(const QModelIndex& index)
{
    return index.isValid() ? Cell(index.row(), index.column()) : Cell(-1, -1);
}

} // namespace

class TestPieView : public QObject
{
    Q_OBJECT

private slots:
    void init() { ArithmoTest::clearModalAnswers(); }

    void withoutPositiveRowsOnlyBackground_data();
    void withoutPositiveRowsOnlyBackground();
    void singleRowFillsTheDisc();
    void pieHitsFollowTheAngle_data();
    void pieHitsFollowTheAngle();
    void legendHitsFollowTheLine_data();
    void legendHitsFollowTheLine();
    void emptyRowsTakeNoSliceButCountForKeys();
    void currentAndSelectedSlicesArePatterned();
    void scrollRangesAndScrolledGeometry();
    void scrolledPaintingMovesWithBothScrollBars();
    void scrollToBringsAnEntryIntoView_data();
    void scrollToBringsAnEntryIntoView();
    void legendEntriesShowStateAndSwatch();
    void selectionRegionCoversSlicesAndEntries();
    void rubberBandSelectsOneRange_data();
    void rubberBandSelectsOneRange();
    void rubberBandSelectsWhatIsUnderItWhenScrolled();
    void onlyLabelsAreEditedInPlace_data();
    void onlyLabelsAreEditedInPlace();
    void editedLabelChangesLegend();
    void totalsFollowModelChanges();
    void rowsInsertedWithValuesAreCounted();
    void screenReaderHearsEachSliceAndEntry_data();
    void screenReaderHearsEachSliceAndEntry();
};

void TestPieView::withoutPositiveRowsOnlyBackground_data()
{
    QTest::addColumn<QList<QVariant>>("values");
    QTest::newRow("no rows") << QList<QVariant>{};
    QTest::newRow("empty rows") << QList<QVariant>{QVariant(), QVariant()};
    // None of these is a finite positive number, so none may enter the total; a single infinity or
    // NaN in it would spoil the share of each slice.
    QTest::newRow("zero, negative, text, infinite, NaN")
        << QList<QVariant>{0, -4, QStringLiteral("many"), std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
}

void TestPieView::withoutPositiveRowsOnlyBackground()
{
    QFETCH(QList<QVariant>, values);
    Chart chart(values);

    const QImage image = chart.image();
    QVERIFY(allPixels(image, image.rect(), chart.background()));
    // The grid runs past the viewport at the top, right and bottom, where an index must not turn
    // up either.
    for (int x = 0; x < 700; x += 7)
        for (int y = -10; y < 320; y += 7)
            QVERIFY(!chart.at(x, y).isValid());
    for (int row = 0; row < values.size(); ++row) {
        QCOMPARE(chart.view->visualRect(chart.index(row, 0)), QRect(0, 0, 0, 0));
        QCOMPARE(chart.view->visualRect(chart.index(row, 1)), QRect(0, 0, 0, 0));
    }
}

void TestPieView::singleRowFillsTheDisc()
{
    // Only row 1 has a positive value, so its slice covers all 360 degrees.
    Chart chart({0, 5, -1});
    const QImage image = chart.image();
    const QColor colour = colourOf(1);

    // Off the 3 o'clock axis, where the outline of the slice runs from the centre.
    for (int degrees = 8; degrees < 360; degrees += 15) {
        // The radii are 20, 44, 68, 92, 116 and 140.
        for (int radius = 20; radius <= 140; radius += 24) {
            const QPoint p = polar(degrees, radius);
            QCOMPARE(cell(chart.at(p.x(), p.y())), Cell(1, 1));
            // At 140 the point still hits the slice but lies close to the outline, so its colour
            // is not compared.
            if (radius < 138)
                QCOMPARE(image.pixelColor(p), colour);
        }
    }
    // The centre itself belongs to no slice, even when there is only one.
    QVERIFY(!chart.at(150, 150).isValid());
    QCOMPARE(image.pixelColor(2, 2), chart.background());
    // A slice is drawn over the whole viewport's worth of chart.
    QCOMPARE(chart.view->visualRect(chart.index(1, 1)), QRect(0, 0, 600, 300));

    // One legend entry, on the first line.
    const int h = chart.line();
    // The entry starts at x 300 and ends 8 pixels short of the chart's right edge: 300 + 292 =
    // 592.
    QCOMPARE(chart.view->visualRect(chart.index(1, 0)), QRect(300, 8, 292, h));
    QVERIFY(!allPixels(image, QRect(300, 8, 292, h), chart.background()));
    // Rows 0 and 2 leave no gap and no line, so everything below the first line is background.
    QVERIFY(allPixels(image, QRect(300, 8 + h, 300, 300 - 8 - h), chart.background()));
}

void TestPieView::pieHitsFollowTheAngle_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Cell>("expected");
    // With two equal values row 0 covers 0 to 180 degrees and row 1 the rest. A slice includes its
    // first angle but not its last: 3 o'clock is in row 0, 9 o'clock already in row 1.
    QTest::newRow("straight above the centre") << QPoint(150, 50) << Cell(0, 1);
    QTest::newRow("3 o'clock") << QPoint(250, 150) << Cell(0, 1);
    QTest::newRow("just below 3 o'clock") << QPoint(250, 151) << Cell(1, 1);
    QTest::newRow("9 o'clock") << QPoint(50, 150) << Cell(1, 1);
    QTest::newRow("straight below the centre") << QPoint(150, 250) << Cell(1, 1);
    QTest::newRow("centre") << QPoint(150, 150) << Cell(-1, -1);
    // The radius is 142 and the circle itself still counts; one pixel further out is a miss.
    QTest::newRow("on the circle") << QPoint(292, 150) << Cell(0, 1);
    QTest::newRow("on the circle, bottom") << QPoint(150, 292) << Cell(1, 1);
    QTest::newRow("143 px right") << QPoint(293, 150) << Cell(-1, -1);
    QTest::newRow("143 px left") << QPoint(7, 150) << Cell(-1, -1);
    // 101 pixels right and 101 up make a distance of 142.8, just outside, though neither offset
    // alone exceeds the radius.
    QTest::newRow("diagonal beyond 142 px") << QPoint(251, 49) << Cell(-1, -1);
    QTest::newRow("chart corner") << QPoint(0, 0) << Cell(-1, -1);
}

void TestPieView::pieHitsFollowTheAngle()
{
    QFETCH(QPoint, point);
    QFETCH(Cell, expected);
    Chart chart({1, 1});
    QCOMPARE(cell(chart.view->indexAt(point)), expected);
}

void TestPieView::legendHitsFollowTheLine_data()
{
    // y = 8 + line * h + offset
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Cell>("expected");
    QTest::newRow("first entry, left edge") << 300 << 0 << 0 << Cell(0, 0);
    // x 900 is outside the chart: to the right of the legend's left edge only the height decides.
    QTest::newRow("first entry, right of the drawing") << 900 << 0 << 3 << Cell(0, 0);
    // An offset of -8 gives y 0. The strip above the first line counts as part of it.
    QTest::newRow("top inset") << 400 << 0 << -8 << Cell(0, 0);
    // One pixel above where a third line would start, so still row 2; the next row of the table is
    // that one pixel lower and hits nothing.
    QTest::newRow("second entry, last pixel") << 400 << 2 << -1 << Cell(2, 0);
    QTest::newRow("below the last entry") << 400 << 2 << 0 << Cell(-1, -1);
    QTest::newRow("far below") << 400 << 40 << 0 << Cell(-1, -1);
    QTest::newRow("far above") << 400 << -3 << 0 << Cell(-1, -1);
}

void TestPieView::legendHitsFollowTheLine()
{
    QFETCH(int, x);
    QFETCH(int, line);
    QFETCH(int, offset);
    QFETCH(Cell, expected);
    Chart chart({2, 0, 1});
    QCOMPARE(cell(chart.at(x, 8 + line * chart.line() + offset)), expected);
}

void TestPieView::emptyRowsTakeNoSliceButCountForKeys()
{
    Chart chart({2, 0, QVariant(), 2});
    const int h = chart.line();

    // Rows 1 and 2 have neither slice nor legend line: row 3 takes the lower half and line 1.
    QCOMPARE(cell(chart.at(150, 60)), Cell(0, 1));
    QCOMPARE(cell(chart.at(150, 240)), Cell(3, 1));
    QCOMPARE(chart.view->visualRect(chart.index(3, 0)), QRect(300, 8 + h, 292, h));
    QCOMPARE(cell(chart.at(400, chart.legendY(1))), Cell(3, 0));
    QCOMPARE(chart.view->visualRect(chart.index(2, 0)), QRect(0, 0, 0, 0));
    const QImage image = chart.image();
    QCOMPARE(image.pixelColor(polar(90, 80)), colourOf(0));
    QCOMPARE(image.pixelColor(polar(270, 80)), colourOf(3));

    chart.view->setCurrentIndex(chart.index(0, 1));
    // Each step starts where the one before ended, so the order matters. The keys stop at rows 1
    // and 2 although nothing is drawn for them, stay put at either end, and Page Down does not
    // move at all.
    const QList<QPair<Qt::Key, Cell>> moves = {
        {Qt::Key_Down, {1, 1}}, {Qt::Key_Right, {2, 1}}, {Qt::Key_Down, {3, 1}},
        {Qt::Key_Down, {3, 1}}, {Qt::Key_Up, {2, 1}},    {Qt::Key_Left, {1, 1}},
        {Qt::Key_Up, {0, 1}},   {Qt::Key_Up, {0, 1}},    {Qt::Key_PageDown, {0, 1}},
    };
    for (const auto& [key, expected] : moves) {
        QTest::keyClick(chart.view.get(), key);
        QCOMPARE(cell(chart.view->currentIndex()), expected);
    }
}

void TestPieView::currentAndSelectedSlicesArePatterned()
{
    Chart chart({1, 1});
    // Both squares lie about 90 pixels from the centre, one above and one below, well away from
    // the outlines. Their side of 16 holds whole repeats of Qt's 8 x 8 dense patterns, so the
    // covered share is exact.
    const QRect upper(142, 52, 16, 16);
    const QRect lower(142, 232, 16, 16);

    QCOMPARE(share(chart.image(), upper, colourOf(0)), 1.0);

    // NoUpdate makes row 0 current without selecting it, which keeps the two patterns apart: row 0
    // is only current, row 1 only selected.
    chart.view->selectionModel()->setCurrentIndex(chart.index(0, 1), QItemSelectionModel::NoUpdate);
    chart.view->selectionModel()->select(chart.index(1, 1), QItemSelectionModel::Select);
    const QImage image = chart.image();
    const double current = share(image, upper, colourOf(0));
    const double selected = share(image, lower, colourOf(1));
    // Dense4 covers half the pixels, Dense3 somewhat more; the rest shows the background.
    QCOMPARE(current, 0.5);
    QVERIFY2(selected > 0.5 && selected < 1.0, qPrintable(QString::number(selected)));
    // Each pixel is either the slice's colour or background, with no blended ones in between.
    QCOMPARE(share(image, upper, chart.background()) + current, 1.0);
}

void TestPieView::scrollRangesAndScrolledGeometry()
{
    Chart chart({1, 3});
    chart.view->resize(400, 200);
    QCOMPARE(chart.view->viewport()->size(), QSize(400, 200));
    QScrollBar* horizontal = chart.view->horizontalScrollBar();
    QScrollBar* vertical = chart.view->verticalScrollBar();
    // The range is the part of the chart that does not fit: 600 - 400 = 200 across and 300 - 200 =
    // 100 down.
    QCOMPARE(QPair(horizontal->minimum(), horizontal->maximum()), QPair(0, 200));
    QCOMPARE(QPair(vertical->minimum(), vertical->maximum()), QPair(0, 100));
    QCOMPARE(horizontal->pageStep(), 400);
    QCOMPARE(vertical->pageStep(), 200);

    // Row 0 spans 0..90 degrees, row 1 the rest.
    QCOMPARE(cell(chart.at(100, 50)), Cell(1, 1));
    horizontal->setValue(100);
    vertical->setValue(50);
    // The same viewport point is now 50 right of the centre and 50 above it, at 45 degrees.
    QCOMPARE(cell(chart.at(100, 50)), Cell(0, 1)); // contents (200, 100)
    // The legend's corner (300, 8) moves by the scroll values to (200, -42); a rectangle outside
    // the viewport is returned as it is, not clipped.
    QCOMPARE(chart.view->visualRect(chart.index(0, 0)), QRect(200, -42, 292, chart.line()));
    QCOMPARE(chart.image().pixelColor(100, 50), colourOf(0));

    // Bringing a legend entry into view scrolls only as far as needed.
    horizontal->setValue(0);
    vertical->setValue(0);
    chart.view->scrollTo(chart.index(1, 0));
    // The entry ends at x 592, so 592 - 400 = 192 brings its right edge to the viewport's. Its
    // height was in view already.
    QCOMPARE(horizontal->value(), 192);
    QCOMPARE(vertical->value(), 0);

    chart.view->resize(600, 300);
    QCOMPARE(QPair(horizontal->minimum(), horizontal->maximum()), QPair(0, 0));
    QCOMPARE(QPair(vertical->minimum(), vertical->maximum()), QPair(0, 0));
    // A viewport larger than the chart must not give a negative range.
    chart.view->resize(800, 500);
    QCOMPARE(horizontal->maximum(), 0);
    QCOMPARE(vertical->maximum(), 0);
}

void TestPieView::scrolledPaintingMovesWithBothScrollBars()
{
    Chart chart({1, 3, 2});
    // A selected entry puts the highlight of the legend into the comparison too.
    chart.view->selectionModel()->select(chart.index(2, 0), QItemSelectionModel::Select);
    // The unscrolled picture at full size is the reference; a scrolled view must look like a piece
    // cut out of it.
    const QImage whole = chart.image();

    chart.view->resize(400, 200);
    chart.view->horizontalScrollBar()->setValue(100);
    chart.view->verticalScrollBar()->setValue(50);
    // Pie, outline and legend entries all where the scroll bars put the contents.
    QCOMPARE(differingPixels(chart.image(), whole.copy(100, 50, 400, 200)), 0);

    // Here only the horizontal bar is moved from 0, and to its end, so that one direction is also
    // checked without the other.
    chart.view->horizontalScrollBar()->setValue(200);
    chart.view->verticalScrollBar()->setValue(0);
    QCOMPARE(differingPixels(chart.image(), whole.copy(200, 0, 400, 200)), 0);
}

void TestPieView::scrollToBringsAnEntryIntoView_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QPoint>("scrolledTo");
    QTest::addColumn<int>("entry");       // -1: the first one below a viewport 200 pixels high
    QTest::addColumn<QPoint>("expected"); // -1: the entry's bottom line at the viewport's bottom
    // The entry's top is at y 8, so scrolling up ends at 8 rather than at 0, and x 192 shows its
    // right edge.
    QTest::newRow("above and right of the viewport") << 2 << QPoint(0, 100) << 0 << QPoint(192, 8);
    QTest::newRow("below the viewport") << 20 << QPoint(192, 0) << -1 << QPoint(192, -1);
    QTest::newRow("in view") << 2 << QPoint(200, 0) << 1 << QPoint(200, 0);
}

void TestPieView::scrollToBringsAnEntryIntoView()
{
    QFETCH(int, entries);
    QFETCH(QPoint, scrolledTo);
    QFETCH(int, entry);
    QFETCH(QPoint, expected);
    Chart chart(QList<QVariant>(entries, 1));
    if (entry < 0)
        entry = (200 - 8) / chart.line();
    // Continuing with 16 pixels, entry 12 ends at 8 + 13 * 16 = 216, so the view has to scroll
    // down by 16.
    if (expected.y() < 0)
        expected.setY(8 + (entry + 1) * chart.line() - 200);
    chart.view->resize(400, 200);
    // The scroll bar would cut off a value beyond its range, and the test would then fail for a
    // wrong reason.
    QVERIFY(expected.y() <= chart.view->verticalScrollBar()->maximum());
    chart.view->horizontalScrollBar()->setValue(scrolledTo.x());
    chart.view->verticalScrollBar()->setValue(scrolledTo.y());

    chart.view->scrollTo(chart.index(entry, 0));
    QCOMPARE(QPoint(chart.view->horizontalScrollBar()->value(),
                    chart.view->verticalScrollBar()->value()),
             expected);
    QVERIFY(chart.view->viewport()->rect().contains(chart.view->visualRect(chart.index(entry, 0))));
}

void TestPieView::legendEntriesShowStateAndSwatch()
{
    Chart chart({1, 1, 1});
    // Each entry holds a mark in its row's colour (a name given as text draws none).
    const QImage unselected = chart.image();
    // Row 2 is left out because its colour is the text "blue". The limit is one percent since the
    // mark is small against an entry 292 pixels wide.
    for (int row : {0, 1}) {
        const QRect entry = chart.view->visualRect(chart.index(row, 0));
        QVERIFY2(share(unselected, entry, colourOf(row)) > 0.01, qPrintable(QString::number(row)));
    }

    StateRecorder recorder;
    chart.view->setItemDelegate(&recorder);
    // Row 1 becomes current and is selected below, row 0 is only selected and row 2 is neither,
    // which gives three different states.
    chart.view->selectionModel()->setCurrentIndex(chart.index(1, 0), QItemSelectionModel::NoUpdate);
    chart.view->selectionModel()->select(chart.index(0, 0), QItemSelectionModel::Select);
    chart.view->selectionModel()->select(chart.index(1, 0), QItemSelectionModel::Select);
    chart.image(); // paints the legend through the recorder

    const QMap<int, QStyle::State> expected = {
        {0, QStyle::State_Selected},
        {1, QStyle::State_Selected | QStyle::State_HasFocus},
        {2, QStyle::State_None},
    };
    QCOMPARE(recorder.states, expected);
    // The view does not own its delegate, and the recorder is destroyed before the chart, so it is
    // taken out of the view first.
    chart.view->setItemDelegate(nullptr);
}

void TestPieView::selectionRegionCoversSlicesAndEntries()
{
    Chart chart({1, 0, 2, 3});
    chart.view->resize(400, 200);
    // Both scroll values differ from 0 and from each other, so a missing or swapped one shows up
    // in the rectangles.
    chart.view->horizontalScrollBar()->setValue(150);
    chart.view->verticalScrollBar()->setValue(4);
    const auto region = [&](int top, int left, int bottom, int right) {
        return chart.view->visualRegionForSelection(
            QItemSelection(chart.index(top, left), chart.index(bottom, right)));
    };
    const auto entry = [&](int row) { return chart.view->visualRect(chart.index(row, 0)); };

    QCOMPARE(entry(2), QRect(150, 4 + chart.line(), 292, chart.line()));
    // The selection spans rows 0 to 3, but row 1 adds nothing to the region.
    QCOMPARE(region(0, 0, 3, 0), QRegion(entry(0)) + entry(2) + entry(3));
    QCOMPARE(region(2, 0, 2, 0), QRegion(entry(2)));
    // A slice stands for the chart seen through the viewport.
    QCOMPARE(region(2, 1, 2, 1), QRegion(-150, -4, 400, 200));
    QVERIFY(region(1, 0, 1, 1).isEmpty()); // a row without value has no place
    QVERIFY(chart.view->visualRegionForSelection(QItemSelection()).isEmpty());
}

void TestPieView::rubberBandSelectsOneRange_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<Cell>>("selected");
    // The expected cells are listed by row, then column, as the result is sorted before it is
    // compared.
    QTest::newRow("both slices") << QPoint(150, 60) << QPoint(150, 240)
                                 << QList<Cell>{{0, 1}, {1, 1}};
    // The band starts inside the upper slice, 138 pixels from the centre, and ends in the legend
    // line of the same row.
    QTest::newRow("upper slice and its legend line")
        << QPoint(160, 12) << QPoint(320, -1) << QList<Cell>{{0, 0}, {0, 1}};
    // The band touches only (0, 1) and (1, 0). The selection is the smallest block that holds
    // both, hence all four cells.
    QTest::newRow("a slice and the other legend line spans the block")
        << QPoint(150, 60) << QPoint(320, -2) << QList<Cell>{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
}

void TestPieView::rubberBandSelectsOneRange()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<Cell>, selected);
    Chart chart({1, 1});
    // A negative y names a legend line: -1 the first, -2 the second.
    if (to.y() < 0)
        to.setY(chart.legendY(-to.y() - 1));
    // In single selection mode a band could not select more than one cell, and the expected lists
    // would be out of reach.
    QVERIFY(chart.view->selectionMode() != QAbstractItemView::SingleSelection);

    QWidget* viewport = chart.view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The band is a child of the viewport and already shown on the press, before the mouse has
    // moved.
    auto* band = viewport->findChild<QRubberBand*>();
    QVERIFY(band);
    QVERIFY(band->isVisible());
    QTest::mouseMove(viewport, to);
    // Normalized because a drag may go upwards, as in the row that ends on the second legend line.
    QCOMPARE(band->geometry(), QRect(from, to).normalized());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QVERIFY(!band->isVisible());

    QList<Cell> actual;
    for (const QModelIndex& index : chart.view->selectionModel()->selectedIndexes())
        actual.append(cell(index));
    // The selection model promises no order.
    std::sort(actual.begin(), actual.end());
    QCOMPARE(actual, selected);
}

void TestPieView::rubberBandSelectsWhatIsUnderItWhenScrolled()
{
    // Quarters counter-clockwise from 3 o'clock. Scrolled by (100, 100), the band around
    // viewport point (120, 100) lies at contents point (220, 200), in the last quarter; with
    // either scroll value left out it would lie in another one.
    Chart chart({1, 1, 1, 1});
    chart.view->resize(400, 200);
    chart.view->horizontalScrollBar()->setValue(100);
    chart.view->verticalScrollBar()->setValue(100);

    QWidget* viewport = chart.view->viewport();
    // The band covers contents (218, 198) to (222, 202), right of the centre and below it. Without
    // the vertical scroll value it would be in the first quarter, without the horizontal one in
    // the third.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(118, 98));
    QTest::mouseMove(viewport, QPoint(122, 102));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(122, 102));

    QList<Cell> selected;
    for (const QModelIndex& index : chart.view->selectionModel()->selectedIndexes())
        selected.append(cell(index));
    QCOMPARE(selected, QList<Cell>{Cell(3, 1)});
}

void TestPieView::onlyLabelsAreEditedInPlace_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Cell>("target");
    QTest::addColumn<bool>("editable");
    // A y of -1 stands for the middle of the first legend line, which depends on the font and is
    // filled in by the test.
    QTest::newRow("legend label") << QPoint(400, -1) << Cell(0, 0) << true;
    QTest::newRow("slice value") << QPoint(150, 60) << Cell(0, 1) << false;
}

void TestPieView::onlyLabelsAreEditedInPlace()
{
    QFETCH(QPoint, point);
    QFETCH(Cell, target);
    QFETCH(bool, editable);
    Chart chart({4, 1});
    if (point.y() < 0)
        point.setY(chart.legendY(0));
    const QModelIndex index = chart.index(target.first, target.second);

    QWidget* viewport = chart.view->viewport();
    // A double click begins with an ordinary click, which makes the target current; the second
    // half is sent as an event of its own.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, point, viewport->mapToGlobal(point),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &doubleClick);
    QCOMPARE(chart.view->indexWidget(index) != nullptr, editable);
    // Looks for an editor anywhere in the viewport, so one opened for the wrong index is noticed
    // as well.
    QCOMPARE(chart.view->viewport()->findChild<QLineEdit*>() != nullptr, editable);

    // The keyboard trigger is refused for values too.
    if (!editable) {
        chart.view->setCurrentIndex(index);
        QTest::keyClick(chart.view.get(), Qt::Key_F2);
        QVERIFY(!chart.view->indexWidget(index));
        // The value is still the one the chart was made with.
        QCOMPARE(chart.model->data(index).toInt(), 4);
    }
}

void TestPieView::editedLabelChangesLegend()
{
    Chart chart({4, 1});
    const QRect entry = chart.view->visualRect(chart.index(1, 0));
    // The chart is not scrolled, so the entry's rectangle can be used on the image directly.
    const QImage before = chart.image().copy(entry);

    chart.view->edit(chart.index(1, 0));
    // For an open editor indexWidget() returns the editor; it is a line edit as the label is text.
    auto* editor = qobject_cast<QLineEdit*>(chart.view->indexWidget(chart.index(1, 0)));
    QVERIFY(editor);
    editor->setText(QStringLiteral("Renamed entry"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits through a queued call

    QCOMPARE(chart.model->data(chart.index(1, 0)).toString(), QStringLiteral("Renamed entry"));
    QVERIFY(!chart.view->indexWidget(chart.index(1, 0)));
    QVERIFY(chart.image().copy(entry) != before);
    // The chart itself is unchanged.
    QCOMPARE(cell(chart.at(150, 60)), Cell(0, 1));
}

void TestPieView::totalsFollowModelChanges()
{
    // A model filled before it is given to the view.
    Chart chart({1, 3}, false);
    QVERIFY(!chart.at(150, 240).isValid());
    chart.view->setModel(chart.model.get());
    // With 1 and 3 row 0 ends at 90 degrees. The point is at about 117 degrees, so it tells in the
    // steps below how far row 0 reaches.
    QCOMPARE(cell(chart.at(100, 50)), Cell(1, 1));
    QCOMPARE(chart.image().pixelColor(polar(45, 80)), colourOf(0));

    // A changed value: now 1 and 1.
    chart.model->setData(chart.index(1, 1), 1);
    // Row 0 now ends at 180 degrees and takes in the point.
    QCOMPARE(cell(chart.at(100, 50)), Cell(0, 1));

    // Removing a row leaves the other one as a full disc.
    chart.model->removeRow(0);
    // The remaining row has moved up to index 0 and covers both halves.
    QCOMPARE(cell(chart.at(100, 50)), Cell(0, 1));
    QCOMPARE(cell(chart.at(150, 240)), Cell(0, 1));
    QVERIFY(!chart.at(400, chart.legendY(1)).isValid());

    // Inserted rows count once they carry a value.
    chart.model->insertRow(0);
    QVERIFY(!chart.at(400, chart.legendY(1)).isValid());
    chart.model->setData(chart.index(0, 1), 3.0);
    // With 3 and 1 row 0 covers 0 to 270 degrees and row 1 the last quarter. The point (100, 240)
    // is at about 241 degrees, (250, 151) just short of 360.
    QCOMPARE(cell(chart.at(400, chart.legendY(1))), Cell(1, 0));
    QCOMPARE(cell(chart.at(100, 50)), Cell(0, 1));
    QCOMPARE(cell(chart.at(100, 240)), Cell(0, 1));
    QCOMPARE(cell(chart.at(250, 151)), Cell(1, 1));

    // Child rows of a tree are not part of the chart.
    QStandardItem* parent = chart.model->item(1, 0);
    // The empty row goes in front of the one with the 9, which thus ends up as child row 1.
    // Counted by mistake, the 9 would raise the total from 4 to 13.
    parent->appendRow({new QStandardItem(), new QStandardItem(QStringLiteral("9"))});
    parent->insertRow(0, {new QStandardItem(), new QStandardItem()});
    QCOMPARE(cell(chart.at(250, 151)), Cell(1, 1));

    // Another root shows its own rows: one positive child.
    chart.view->setRootIndex(parent->index());
    const QModelIndex child = chart.model->index(1, 1, parent->index());
    // Whole indexes are compared, since cell() would give (1, 1) for the child and for the
    // top-level cell alike.
    QCOMPARE(chart.at(250, 151), child);
    QCOMPARE(chart.at(100, 50), child);
    chart.view->setRootIndex(QModelIndex());
    QCOMPARE(cell(chart.at(250, 151)), Cell(1, 1));

    // A reset empties the chart.
    chart.model->clear();
    // clear() removes the columns along with the rows, and the view has to cope with both being
    // gone.
    QVERIFY(!chart.at(100, 50).isValid());
    QVERIFY(allPixels(chart.image(), QRect(0, 0, 600, 300), chart.background()));
}

void TestPieView::rowsInsertedWithValuesAreCounted()
{
    Chart chart({1});
    // Builds one row with its colour and value already set; the model takes over the items when
    // the row is inserted.
    const auto row = [](const QString& label, const QColor& colour, double value) {
        auto* labelItem = new QStandardItem(label);
        labelItem->setData(colour, Qt::DecorationRole);
        auto* valueItem = new QStandardItem;
        valueItem->setData(value, Qt::DisplayRole);
        return QList<QStandardItem*>{labelItem, valueItem};
    };
    // Records the change signals in order to show that there are none: the values arrive with the
    // inserted rows, so a view that waits for dataChanged would miss them.
    QSignalSpy changes(chart.model.get(), &QAbstractItemModel::dataChanged);

    // Values 2, 1, 1: quarters at 0..180, 180..270 and 270..360 degrees.
    chart.model->insertRow(0, row(QStringLiteral("Two"), Qt::cyan, 2));
    chart.model->appendRow(row(QStringLiteral("Last"), Qt::magenta, 1));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(cell(chart.at(150, 60)), Cell(0, 1));
    // These two points are at about 209 and 331 degrees, in the third and the fourth quarter.
    QCOMPARE(cell(chart.at(60, 200)), Cell(1, 1));
    QCOMPARE(cell(chart.at(240, 200)), Cell(2, 1));
    QCOMPARE(cell(chart.at(400, chart.legendY(2))), Cell(2, 0));
    const QImage image = chart.image();
    // The new rows bring colours of their own, outside the palette, so the slices must have been
    // painted from the inserted items.
    QCOMPARE(image.pixelColor(polar(100, 80)), QColor(Qt::cyan));
    QCOMPARE(image.pixelColor(polar(300, 80)), QColor(Qt::magenta));
}

void TestPieView::screenReaderHearsEachSliceAndEntry_data()
{
    QTest::addColumn<QList<QVariant>>("values");
    QTest::addColumn<QStringList>("named");  // accessible texts of the labels; empty: none
    QTest::addColumn<QStringList>("spoken"); // the slices' names, as the legend's

    // The name is the label, the value and the rounded share: 3 of 4 is 75%.
    QTest::newRow("three right, one wrong")
        << QList<QVariant>{3, 1} << QStringList{"Correct", "Wrong"}
        << QStringList{"Correct: 3, 75%", "Wrong: 1, 25%"};
    QTest::newRow("the label as shown, without an accessible text")
        << QList<QVariant>{2} << QStringList{} << QStringList{"Row 0: 2, 100%"};
    // The shares are rounded to whole percent, 33.3 to 33 and 66.7 to 67. The labels keep their
    // model rows 1 and 3, although these are the first and second slice.
    QTest::newRow("rows without a value left out")
        << QList<QVariant>{0, 1, QVariant(), 2} << QStringList{}
        << QStringList{"Row 1: 1, 33%", "Row 3: 2, 67%"};
    QTest::newRow("nothing to chart") << QList<QVariant>{0, 0} << QStringList{} << QStringList{};
}

void TestPieView::screenReaderHearsEachSliceAndEntry()
{
    QFETCH(QList<QVariant>, values);
    QFETCH(QStringList, named);
    QFETCH(QStringList, spoken);

    Chart chart(values);
    // An empty list leaves the accessible texts unset, so the shown label has to serve as the
    // name.
    for (int row = 0; row < named.size(); ++row)
        chart.model->setData(chart.index(row, 0), named[row], Qt::AccessibleTextRole);
    QAccessibleInterface* pie = QAccessible::queryAccessibleInterface(chart.view.get());
    QVERIFY(pie);
    QCOMPARE(pie->role(), QAccessible::Chart);
    // Each row with a value has two children: the slices come first, then the legend entries, both
    // in row order.
    QCOMPARE(pie->childCount(), 2 * spoken.size());

    // Accessible rectangles are in screen coordinates, so the viewport's own is moved there for
    // the comparison.
    const QRect shown(chart.view->viewport()->mapToGlobal(QPoint()), QSize(600, 300));
    for (int i = 0; i < pie->childCount(); ++i) {
        QAccessibleInterface* item = pie->child(i);
        QVERIFY(item && item->isValid());
        // Asked again, the same object: screen readers keep hold of what they were given.
        QCOMPARE(pie->child(i), item);
        QCOMPARE(pie->indexOfChild(item), i);
        QCOMPARE(item->parent(), pie);
        const bool legend = i >= spoken.size();
        QCOMPARE(item->role(), legend ? QAccessible::ListItem : QAccessible::Graphic);
        // With two rows, children 0 and 2 are slice and legend entry of the first and share its
        // name. The loop does not run for an empty list, so the divisor is not 0.
        QCOMPARE(item->text(QAccessible::Name), spoken[i % spoken.size()]);
        // toInt() gives 0 for text that is not a whole number, so this also checks the form of the
        // value.
        QVERIFY(item->text(QAccessible::Value).toInt() > 0);
        QVERIFY(!item->rect().isEmpty() && shown.contains(item->rect()));
        // A legend entry is found where it is drawn.
        if (legend)
            QCOMPARE(pie->childAt(item->rect().center().x(), item->rect().center().y()), item);
    }
    if (!spoken.isEmpty()) {
        // Just off 3 o'clock lies the first slice.
        const QPoint first = chart.view->viewport()->mapToGlobal(polar(5, 100));
        QCOMPARE(pie->childAt(first.x(), first.y()), pie->child(0));
    }
}

ARITHMO_TEST_MAIN(TestPieView)
#include "tst_pieview.moc"
