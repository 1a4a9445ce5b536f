/*
 * Checks a statistics dialog from outside, through the model behind its pie view, the pixels it
 * paints, its hit testing, the way it closes and its accessibility tree. Each test builds its own
 * dialog and calls setStatistics before showing or executing it, so the dialogs share no state.
 * Tests that read pixels or accessible nodes first wait until the window is exposed. Expected
 * positions are fixed viewport coordinates: a disc centred on (150, 150) and a legend starting at
 * x = 300.
 */
#include "arithmotest.h"
#include "pieview.h"
#include "statisticsdialog.h"

#include <QAccessible>

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace
{

// Samples the chart at a polar position around the disc centre (150, 150). The sine is subtracted
// because image y grows downwards, so angles run anticlockwise from three o'clock. For example, 45
// degrees at radius 100 gives pixel (221, 79).
QColor pixelAt(const QImage& image, double degrees, double radius)
{
    const double rad = degrees * M_PI / 180.0;
    return image.pixelColor(qRound(150 + radius * std::cos(rad)),
                            qRound(150 - radius * std::sin(rad)));
}

} // namespace

class TestStatisticsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so an answer left over from
    // one modal test cannot reach the next.
    void init() { ArithmoTest::clearModalAnswers(); }

    void modelHoldsCountsTextsAndColours_data();
    void modelHoldsCountsTextsAndColours();
    void chartShowsCorrectThenWrong();
    void onlyCorrectAnswersFillTheDisc();
    void noAnswersShowOnlyBackground();
    void okAndEscapeClose_data();
    void okAndEscapeClose();
    void screenReaderHearsTheCounts_data();
    void screenReaderHearsTheCounts();
};

// Qt Test pairs this with the test of the same name without _data and runs that test once per row.
// The four- and five-digit row would fail if the texts were formatted with separators, as in
// 1,234.
void TestStatisticsDialog::modelHoldsCountsTextsAndColours_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("correctText");
    QTest::addColumn<QString>("wrongText");
    QTest::newRow("none") << 0 << 0 << "Correct - 0"
                          << "Wrong - 0";
    QTest::newRow("3 and 1") << 3 << 1 << "Correct - 3"
                             << "Wrong - 1";
    QTest::newRow("no digit grouping") << 1234 << 56789 << "Correct - 1234"
                                       << "Wrong - 56789";
}

void TestStatisticsDialog::modelHoldsCountsTextsAndColours()
{
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(QString, correctText);
    QFETCH(QString, wrongText);

    StatisticsDialog dialog;
    dialog.setStatistics(correct, wrong);
    auto* view = dialog.findChild<PieView*>();
    QVERIFY(view);
    QAbstractItemModel* model = view->model();
    QVERIFY(model);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Statistics"));
    // The model keeps ten rows whatever the counts are; only the first two carry data, and the
    // loop below requires the other eight to return invalid variants.
    QCOMPARE(model->rowCount(), 10);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Label"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Quantity"));

    QCOMPARE(model->index(0, 0).data().toString(), correctText);
    QCOMPARE(model->index(0, 0).data(Qt::DecorationRole).value<QColor>(), QColor("green"));
    // Comparing variants rather than strings checks that the quantity is stored as a number.
    QCOMPARE(model->index(0, 1).data(), QVariant(correct));
    QCOMPARE(model->index(1, 0).data().toString(), wrongText);
    QCOMPARE(model->index(1, 0).data(Qt::DecorationRole).value<QColor>(), QColor("red"));
    QCOMPARE(model->index(1, 1).data(), QVariant(wrong));
    for (int row = 2; row < 10; ++row) {
        QVERIFY(!model->index(row, 0).data().isValid());
        QVERIFY(!model->index(row, 1).data().isValid());
    }
}

void TestStatisticsDialog::chartShowsCorrectThenWrong()
{
    StatisticsDialog dialog;
    dialog.setStatistics(3, 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.findChild<PieView*>();

    // The dialog is sized to show the whole chart without scrolling.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    // With both scroll ranges at zero there is no scroll offset, so the fixed coordinates used
    // below apply directly to the viewport.
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);

    const QImage image = view->viewport()->grab().toImage();
    const QColor green("green"), red("red");
    // Three of four answers take 270 of 360 degrees, so green spans 0 to 270 and red the rest. The
    // samples stay five degrees or more away from the slice edges, where blended pixels could
    // spoil an exact colour match.
    for (double degrees : {5.0, 45.0, 135.0, 180.0, 225.0, 265.0})
        QCOMPARE(pixelAt(image, degrees, 100), green);
    for (double degrees : {275.0, 315.0, 355.0})
        QCOMPARE(pixelAt(image, degrees, 100), red);

    const QAbstractItemModel* model = view->model();
    const int h = QFontMetrics(view->font()).height();
    // Legend entries are stacked one font height apart, starting 8 pixels from the top, so the
    // expected rectangles follow the view's font.
    QCOMPARE(view->visualRect(model->index(0, 0)), QRect(300, 8, 292, h));
    QCOMPARE(view->visualRect(model->index(1, 0)), QRect(300, 8 + h, 292, h));
    // Slices map to column 1 and legend entries to column 0. Relative to the centre, (100, 250)
    // lies at about 243 degrees, in the green slice, and (250, 200) at about 333 degrees, in the
    // red one.
    QCOMPARE(view->indexAt(QPoint(100, 250)), model->index(0, 1));
    QCOMPARE(view->indexAt(QPoint(250, 200)), model->index(1, 1));
}

void TestStatisticsDialog::onlyCorrectAnswersFillTheDisc()
{
    StatisticsDialog dialog;
    dialog.setStatistics(7, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.findChild<PieView*>();
    const QImage image = view->viewport()->grab().toImage();

    // Nine samples, from 10 to 330 degrees, cover the whole turn without touching the seam at 0
    // degrees.
    for (double degrees = 10; degrees < 360; degrees += 40)
        QCOMPARE(pixelAt(image, degrees, 100), QColor("green"));
    const int h = QFontMetrics(view->font()).height();
    const QColor base = view->palette().color(QPalette::Base);
    // A zero count must get no legend entry, so the strip where the second line would be has to
    // show plain background and hit no index.
    bool secondLineEmpty = true;
    for (int y = 8 + h; y < 8 + 2 * h; ++y)
        for (int x = 300; x < 600; ++x)
            secondLineEmpty = secondLineEmpty && image.pixelColor(x, y) == base;
    QVERIFY(secondLineEmpty);
    QVERIFY(!view->indexAt(QPoint(400, 8 + h)).isValid());
}

void TestStatisticsDialog::noAnswersShowOnlyBackground()
{
    StatisticsDialog dialog;
    dialog.setStatistics(0, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.findChild<PieView*>();
    const QImage image = view->viewport()->grab().toImage();
    const QColor base = view->palette().color(QPalette::Base);

    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y), base);
    // These points would fall inside the disc and on the first legend line if there were any
    // answers.
    QVERIFY(!view->indexAt(QPoint(150, 100)).isValid());
    QVERIFY(!view->indexAt(QPoint(400, 10)).isValid());
}

void TestStatisticsDialog::okAndEscapeClose_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << false << int(QDialog::Accepted);
    QTest::newRow("Escape") << true << int(QDialog::Rejected);
}

void TestStatisticsDialog::okAndEscapeClose()
{
    QFETCH(bool, escape);
    QFETCH(int, result);

    StatisticsDialog dialog;
    dialog.setStatistics(2, 2);
    bool answered = false;
    // The answer must be registered before exec(), which blocks in its own event loop until the
    // dialog closes. The captured flag proves that the callback ran and was given this very
    // dialog.
    ArithmoTest::answerNextModal([&](QWidget* modal) {
        answered = modal == &dialog;
        if (escape) {
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        auto* box = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QCOMPARE(box->buttons().size(), 1);
        box->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(answered);
    QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);
}

void TestStatisticsDialog::screenReaderHearsTheCounts_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("counts");
    // A zero count adds no name here, so 7 and 0 yield only the 100% slice and its legend entry,
    // and 0 and 0 yield an empty list.
    QTest::addColumn<QStringList>("chart"); // each slice's name, then each legend entry's

    QTest::newRow("3 and 1") << 3 << 1 << "Correct: 3   Wrong: 1"
                             << QStringList{"Correct: 3, 75%", "Wrong: 1, 25%", "Correct: 3, 75%",
                                            "Wrong: 1, 25%"};
    QTest::newRow("only correct") << 7 << 0 << "Correct: 7   Wrong: 0"
                                  << QStringList{"Correct: 7, 100%", "Correct: 7, 100%"};
    QTest::newRow("no answers yet") << 0 << 0 << "Correct: 0   Wrong: 0" << QStringList{};
}

// The counts are text a screen reader reads, and the chart names its slices and entries.
void TestStatisticsDialog::screenReaderHearsTheCounts()
{
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(QString, counts);
    QFETCH(QStringList, chart);

    StatisticsDialog dialog;
    dialog.setStatistics(correct, wrong);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QStringList heard;
    QStringList chartHeard;
    // Walks the accessibility tree breadth first: nodes are taken from the front and children
    // appended at the back. Children of the chart are therefore heard in their own order, which
    // the exact list comparison below relies on.
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&dialog)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        if (node->role() == QAccessible::StaticText)
            heard << node->text(QAccessible::Name);
        if (node->parent() && node->parent()->role() == QAccessible::Chart)
            chartHeard << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    QVERIFY2(heard.contains(counts), qPrintable(heard.join(" | ")));
    // The share with the locale's percent sign.
    chart.replaceInStrings(QStringLiteral("%"), QLocale::system().percent());
    QCOMPARE(chartHeard, chart);
    // The whole chart still shows without scrolling.
    auto* view = dialog.findChild<PieView*>();
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
}

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included here, after
// the class definition, for its meta-object code to be compiled.
ARITHMO_TEST_MAIN(TestStatisticsDialog)
#include "tst_statisticsdialog.moc"
