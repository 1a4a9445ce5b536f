/*
 * Drives a real main window through practice answers on a clock moved by hand, then checks what
 * reached the journal file, the time field, the warning message and the History window. Practice
 * builds the window, swaps in a FakeClock and submits answers; the test and the clock share one
 * ClockHands, so elapsed time is exact and no test has to sleep for it. What was stored is read
 * back through a separate Journal on the same default path, not from the recorder's memory.
 * Settings and journal folder are therefore shared state, wiped before a test runs, and question
 * settings have to be stored before the window is built.
 */
#include "arithmotest.h"
#include "historywindow.h"
#include "journal.h"
#include "mainwindow.h"
#include "practicerecorder.h"

#include <QAction>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace
{

// Two hands that move separately: answer() advances both, while the pause tests push only the
// steady one, which is the hand answer times are measured with.
struct ClockHands {
    qint64 steady = 1000;
    qint64 utc = 1797000000000;
};

// The recorder owns its clock through a unique_ptr, so the test could not reach the clock's state
// after handing it over. The shared hands keep that state within reach.
class FakeClock : public PracticeClock
{
public:
    explicit FakeClock(std::shared_ptr<ClockHands> hands) : hands(std::move(hands)) {}
    qint64 steadyMs() const override { return hands->steady; }
    qint64 utcMs() const override { return hands->utc; }

private:
    std::shared_ptr<ClockHands> hands;
};

// Every question is 7 + 5.
void presetQuestion()
{
    // With minimum equal to maximum each operand has one possible value, so 12 is right and 13 is
    // wrong in every test below.
    QSettings settings;
    for (const char* key : {"additionmodule/firstmin", "additionmodule/firstmax"})
        settings.setValue(QLatin1String(key), QStringLiteral("7"));
    for (const char* key : {"additionmodule/lastmin", "additionmodule/lastmax"})
        settings.setValue(QLatin1String(key), QStringLiteral("5"));
}

// Holds the write lock of a journal file for a while from a thread of its own, as a second
// Arithmo in the middle of writing does.
class LockHolder
{
public:
    // Returns only after the thread has tried to take the lock, so a caller that finds held true
    // can start its own write at once and meet the lock. The time counts from that moment.
    LockHolder(const QString& path, std::chrono::milliseconds time)
    {
        std::promise<bool> taken;
        std::future<bool> wasTaken = taken.get_future();
        thread = std::thread([path, time, &taken] {
            // A Qt SQL connection may be used only in the thread that created it, so opening,
            // locking, rollback and removal all happen in here, under a connection name of its
            // own.
            const QString name = QStringLiteral("lock-holder");
            {
                // This inner block destroys the query and the database handle before
                // removeDatabase(), which would otherwise find the connection still in use.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                QSqlQuery query(db);
                // BEGIN IMMEDIATE takes SQLite's write lock straight away, where a plain BEGIN
                // would take none until the first write. If the file does not open, the statement
                // is skipped and held becomes false.
                taken.set_value(db.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE")));
                std::this_thread::sleep_for(time);
                query.exec(QStringLiteral("ROLLBACK"));
            }
            QSqlDatabase::removeDatabase(name);
        });
        held = wasTaken.get();
    }
    // Waits for the rollback, so once a LockHolder has gone out of scope the file is free again.
    ~LockHolder() { thread.join(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool held = false;

private:
    std::thread thread;
};

// One practice session in a shown, active window. The constructor's order matters: settings first,
// then the window that reads them, then the clock, then a fresh question.
struct Practice {
    Practice()
    {
        presetQuestion();
        window = std::make_unique<MainWindow>();
        recorder = window->findChild<PracticeRecorder*>();
        answerField = window->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        field = window->findChild<QLabel*>(QStringLiteral("answerTimeField"));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Times are differences between clock readings, so a question begun under the former clock
        // would give a meaningless first time. That is why nextQuestion() comes after the swap.
        recorder->setClock(std::make_unique<FakeClock>(hands));
        // A question shown under the test's clock.
        window->nextQuestion();
    }

    // Moves the hands before pressing Return, because the answer is judged at that key press.
    // Starting at 1000, an answer after 4200 ms is judged at 5200, and the next question's time
    // runs from there.
    void answer(const QString& text, qint64 afterMs)
    {
        hands->steady += afterMs;
        hands->utc += afterMs;
        answerField->setText(text);
        QTest::keyClick(answerField, Qt::Key_Return);
    }

    // Closing a dialog or another window may or may not give the focus back by itself, so
    // activation is requested only if it is missing, and then awaited.
    void activateAgain()
    {
        if (QApplication::activeWindow() != window.get())
            window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Reads the file as another program would, so it sees committed answers only. The result of
    // open() is not checked: where the journal folder cannot be made, troubleIsToldOnce() expects
    // an empty list from here.
    QList<JournalAnswer> kept() const
    {
        Journal journal(Journal::defaultPath(), 0);
        journal.open();
        return journal.answers();
    }

    std::shared_ptr<ClockHands> hands = std::make_shared<ClockHands>();
    std::unique_ptr<MainWindow> window;
    PracticeRecorder* recorder = nullptr;
    QLineEdit* answerField = nullptr;
    QTabWidget* tabs = nullptr;
    QLabel* field = nullptr;
};

} // namespace

class TestJournalWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ArithmoTest::clearSettings();
        QDir(QFileInfo(Journal::defaultPath()).absolutePath()).removeRecursively();
        // One row of troubleIsToldOnce() puts a plain file where the folder belongs. Removing a
        // directory tree does not delete that, so it is removed as a file too.
        QFile::remove(QFileInfo(Journal::defaultPath()).absolutePath());
    }

    // A modal answer queued by a test that failed before its dialog opened must not be left for
    // the next test.
    void cleanup() { ArithmoTest::clearModalAnswers(); }

    void answersAreKeptWithVerdictAndTime()
    {
        Practice p;
        QVERIFY(p.field);
        QVERIFY(p.field->text().isEmpty());
        p.answer(QStringLiteral("12"), 4200);
        p.answer(QStringLiteral(" 13"), 5100);
        p.answer(QStringLiteral("12"), 6000);
        // The median of 4.2, 5.1 and 6.0 is 5.1, the time of the wrong answer: wrong answers count
        // towards it as well.
        QCOMPARE(p.field->text(), QStringLiteral("6.0 s · median 5.1 s"));

        const QList<JournalAnswer> kept = p.kept();
        QCOMPARE(kept.size(), 3);
        const QList<bool> verdicts = {true, false, true};
        const QList<qint64> times = {4200, 5100, 6000};
        // Runs along with the UTC hand: the answers are judged 4200, 9300 and 15300 ms after the
        // start.
        qint64 utc = 1797000000000;
        for (int i = 0; i < 3; ++i) {
            utc += times[i];
            QCOMPARE(kept[i].right, verdicts[i]);
            QCOMPARE(kept[i].timeMs, times[i]);
            QVERIFY(kept[i].timeCounts);
            QCOMPARE(kept[i].judgedUtcMs, utc);
            QCOMPARE(kept[i].module, QStringLiteral("addition"));
            QCOMPARE(kept[i].question, QStringLiteral("7\n+ 5"));
            QVERIFY2(kept[i].solution.contains(QStringLiteral("12")), qPrintable(kept[i].solution));
        }
        // The text is kept as typed, leading blank included.
        QCOMPARE(kept[1].typed, QStringLiteral(" 13"));
    }

    void timeFieldShowsBesideTheScoreLine_data()
    {
        QTest::addColumn<int>("widerBy");
        QTest::newRow("size the window opens with") << 0;
        QTest::newRow("wider") << 300;
        QTest::newRow("as narrow as it goes") << -10000;
    }

    // The field shows whole, right of the score line, without pushing into it; where the score
    // line leaves too little room, it shows nothing rather than a part.
    void timeFieldShowsBesideTheScoreLine()
    {
        QFETCH(int, widerBy);
        Practice p;
        // The last row asks for a width far below zero. It is clamped to 0 here, and the window
        // then stops at its own least width.
        p.window->resize(std::max(0, p.window->width() + widerBy), p.window->height());
        p.answer(QStringLiteral("12"), 4200);
        p.answer(QStringLiteral("13"), 5000);
        // With an even number of answers the median is the mean of the middle two: (4.2 + 5.0) / 2
        // = 4.6.
        QCOMPARE(p.field->text(), QStringLiteral("5.0 s · median 4.6 s"));
        if (widerBy < 0) {
            QTRY_COMPARE(p.field->width(), 0);
            return;
        }
        const QStatusBar* statusBar = p.window->statusBar();
        // Visibility alone would not reveal a clipped text, so the width the text needs is
        // compared with the room inside the label.
        const int needed = p.field->fontMetrics().horizontalAdvance(p.field->text());
        QTRY_VERIFY2(p.field->isVisible() && p.field->contentsRect().width() >= needed,
                     qPrintable(QStringLiteral("%1 of %2 pixels in a window %3 wide")
                                    .arg(p.field->contentsRect().width())
                                    .arg(needed)
                                    .arg(p.window->width())));
        // Left of the field stays the room the window keeps for the score line of a long
        // session: the status bar's least width, less the 12 pixels or the size grip after it.
        const int scoreRoom = statusBar->minimumWidth() -
                              qMax(12, statusBar->style()->pixelMetric(QStyle::PM_SizeGripSize));
        QVERIFY2(p.field->x() >= scoreRoom, qPrintable(QString::number(p.field->x())));
        QVERIFY(p.field->geometry().right() < statusBar->width());
    }

    void pausedTimeDoesNotCount_data()
    {
        QTest::addColumn<QString>("pause");
        QTest::newRow("modal dialog") << "dialog";
        QTest::newRow("settings tab") << "settings";
        QTest::newRow("another window") << "window";
    }

    void pausedTimeDoesNotCount()
    {
        QFETCH(QString, pause);
        Practice p;
        p.answer(QStringLiteral("12"), 3000);
        // One second on the question before the pause. With the 500 ms after it the time has to be
        // 1500, the 60000 ms of the pause left out.
        p.hands->steady += 1000;
        if (pause == QLatin1String("dialog")) {
            // Queued before the action is triggered, since the dialog is answered while trigger()
            // is still running. The check for 0 pending answers afterwards proves that a dialog
            // did open.
            ArithmoTest::answerNextModal([&p](QWidget* dialog) {
                p.hands->steady += 60000;
                dialog->close();
            });
            p.window->findChild<QAction*>(QStringLiteral("actionStatistics"))->trigger();
            QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);
        } else if (pause == QLatin1String("settings")) {
            p.tabs->setCurrentIndex(1);
            p.hands->steady += 60000;
            p.tabs->setCurrentIndex(0);
        } else {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            // The clock moves only once the other window is active; earlier, the time would still
            // belong to the question.
            p.hands->steady += 60000;
        }
        p.activateAgain();
        p.answer(QStringLiteral("12"), 500);

        const QList<JournalAnswer> kept = p.kept();
        QCOMPARE(kept.size(), 2);
        QVERIFY(kept[0].timeCounts);
        // An interrupted answer is stored with its time but flagged. Were it counted, the median
        // below would be 2.25 s, not 3.0 s.
        QVERIFY(!kept[1].timeCounts);
        QCOMPARE(kept[1].timeMs, 1500);
        // The median is of the answers whose time counts.
        QCOMPARE(p.field->text(), QStringLiteral("1.5 s · median 3.0 s"));
    }

    void journalOffKeepsNothing()
    {
        Practice p;
        // Switched off after the window is up, so the missing file at the end also shows that
        // starting the window creates none.
        p.recorder->setKeeping(false);
        p.answer(QStringLiteral("12"), 2000);
        QCOMPARE(p.field->text(), QStringLiteral("2.0 s · median 2.0 s"));
        QVERIFY(!QFile::exists(Journal::defaultPath()));
        QCOMPARE(QSettings().value(QStringLiteral("journal/keep")).toBool(), false);
    }

    void troubleIsToldOnce_data()
    {
        const QString folder = QFileInfo(Journal::defaultPath()).absolutePath();
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("kept");
        // What the History window says, empty when the journal works.
        QTest::addColumn<QString>("why");
        QTest::newRow("damaged file")
            << "damaged" << Journal::defaultPath() + ".damaged-" << 2 << QString();
        QTest::newRow("folder cannot be made") << "folder"
                                               << "not kept" << 0 << folder;
        // Past the time an answer waits for a second Arithmo.
        QTest::newRow("file locked while writing") << "locked"
                                                   << "locked" << 0 << "locked";
    }

    void troubleIsToldOnce()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, told);
        QFETCH(int, kept);
        QFETCH(QString, why);
        const QString folder = QFileInfo(Journal::defaultPath()).absolutePath();
        // Makes only the parent, leaving the folder's own name free for the row that puts a file
        // there.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (trouble == QLatin1String("locked")) {
            // Leaves a working journal behind, so that the lock is the only trouble in this row.
            QVERIFY(Journal(Journal::defaultPath(), 0).open());
        } else {
            const bool damaged = trouble == QLatin1String("damaged");
            // Either the journal itself is filled with junk, or a plain file takes the folder's
            // name, which keeps the folder from being created.
            QFile file(damaged ? Journal::defaultPath() : folder);
            if (damaged)
                QDir().mkpath(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("no database here\n").repeated(100));
        }

        Practice p;
        QSignalSpy recorded(p.recorder, &PracticeRecorder::recorded);
        {
            // Filled only in the locked row. Leaving this block joins the thread, so the lock is
            // gone before the second answer is given.
            std::optional<LockHolder> other;
            if (trouble == QLatin1String("locked")) {
                other.emplace(Journal::defaultPath(), std::chrono::milliseconds(2500));
                QVERIFY(other->held);
            }
            p.answer(QStringLiteral("12"), 1000);
        }
        QTRY_COMPARE(p.window->findChildren<QMessageBox*>(QStringLiteral("journalMessage")).size(),
                     1);
        auto* box = p.window->findChild<QMessageBox*>(QStringLiteral("journalMessage"));
        QVERIFY(!box->isModal());
        QVERIFY2(box->text().contains(told), qPrintable(box->text()));
        box->close();
        // Lets events run so that the closed box can disappear; the later count of 0 would
        // otherwise still find it.
        QTest::qWait(10);
        p.activateAgain();
        p.answer(QStringLiteral("12"), 1000);
        QTest::qWait(10);
        QCOMPARE(p.window->findChildren<QMessageBox*>(QStringLiteral("journalMessage")).size(), 0);
        // A damaged file costs no answer, both are kept. In the locked row the second answer meets
        // no lock and is still not kept: after such trouble, keeping stays off.
        QCOMPARE(p.kept().size(), kept);
        QCOMPARE(recorded.count(), kept);

        p.recorder->showHistory();
        auto* state =
            p.recorder->historyWindow()->findChild<QLabel*>(QStringLiteral("journalState"));
        QCOMPARE(state->isVisible(), !why.isEmpty());
        QVERIFY2(state->text().contains(why), qPrintable(state->text()));
    }

    // While a second Arithmo holds the file, the answer waits for it, and its feedback waits for
    // the answer.
    void feedbackShowsOnceCommitted()
    {
        Practice p;
        // Puts one answer in the file first, so a paint that came before the second commit would
        // read 1 instead of 2.
        p.answer(QStringLiteral("12"), 1000);
        auto* feedback = p.window->findChild<QTextEdit*>(QStringLiteral("textEdit"));
        QVERIFY(feedback);
        struct PaintWatch : QObject {
            Practice* p;
            // -1 means no paint yet. Only the first paint is recorded, and if none comes while the
            // answer is handled, the final comparison fails too.
            qsizetype keptAtPaint = -1;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint && keptAtPaint < 0)
                    keptAtPaint = p->kept().size();
                return false;
            }
        } watch;
        watch.p = &p;
        // Short enough for the waiting answer to succeed. SQLite still allows reads while this
        // lock is held, so kept() can count from inside the paint event.
        LockHolder other(Journal::defaultPath(), std::chrono::milliseconds(300));
        QVERIFY(other.held);
        // A QTextEdit is a scroll area and paints its text on the viewport, so a filter on the
        // widget itself would miss those events.
        feedback->viewport()->installEventFilter(&watch);
        p.answer(QStringLiteral("13"), 1000);
        feedback->viewport()->removeEventFilter(&watch);
        QCOMPARE(watch.keptAtPaint, 2);
    }

    void historyWindowShowsTheSession()
    {
        Practice p;
        p.answer(QStringLiteral("12"), 2000);
        p.answer(QStringLiteral("1"), 4000);
        QAction* action = p.window->findChild<QAction*>(QStringLiteral("actionHistory"));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        action->trigger();
        HistoryWindow* history = p.recorder->historyWindow();
        QVERIFY(history && history->isVisible());
        QVERIFY(!history->isModal());

        auto* sessions = history->findChild<QTableWidget*>(QStringLiteral("sessionTable"));
        QCOMPARE(sessions->rowCount(), 1);
        QCOMPARE(sessions->item(0, 1)->text(), QStringLiteral("Addition"));
        QCOMPARE(sessions->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(sessions->item(0, 3)->text(), QStringLiteral("50%"));
        // The median of 2.0 and 4.0 s; the same value is expected in the time chart's description.
        QCOMPARE(sessions->item(0, 4)->text(), QStringLiteral("3.0 s"));
        auto* missed = history->findChild<QTableWidget*>(QStringLiteral("missedTable"));
        QCOMPARE(missed->rowCount(), 1);
        QCOMPARE(missed->item(0, 1)->text(), QStringLiteral("1"));
        // The drawing of a chart cannot be compared as text, so its accessible description is
        // checked in its place.
        const QString accuracy = history->findChild<QChartView*>(QStringLiteral("accuracyChart"))
                                     ->accessibleDescription();
        QVERIFY2(accuracy.startsWith(QStringLiteral("This session: 50% right of 2.")),
                 qPrintable(accuracy));
        const QString time =
            history->findChild<QChartView*>(QStringLiteral("timeChart"))->accessibleDescription();
        QVERIFY2(time.contains(QStringLiteral(": 3.0 s.")), qPrintable(time));

        // Clearing asks for confirmation in a modal message box, so the Yes has to be queued
        // before the button is clicked.
        ArithmoTest::answerNextModal([](QWidget* dialog) {
            static_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
        });
        history->findChild<QPushButton*>(QStringLiteral("clearButton"))->click();
        QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);
        // The open table empties at once, and the file is then read anew to show that the answers
        // are gone from disk as well.
        QCOMPARE(sessions->rowCount(), 0);
        QVERIFY(p.kept().isEmpty());
    }
};

ARITHMO_TEST_MAIN(TestJournalWindow)
#include "tst_journalwindow.moc"
