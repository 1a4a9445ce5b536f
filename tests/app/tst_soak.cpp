#include "arithmotest.h"
#include "bigfixedpoint.h"
#include "helpdialog.h"
#include "mainwindow.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "questiondisplay.h"
#include "statisticsdialog.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

// One long session in one window, as a user who practises for days without restarting would
// have it: a long run of answers, module after module, with the dialogs opened now and then.
// What it guards against is slow accumulation (memory, listeners, widgets left behind by
// replaced modules) and counters that drift, which short tests cannot see. The window is shown
// and gets a turn of the event loop after every answer, so that every answer is painted as in
// real use: hidden widgets skip painting, and painting is much of what an answer costs.

namespace
{

constexpr int switches = 10000;
constexpr int answersPerModule = 10; // 100,000 answers in all
// Long enough for everything created once per process (font caches, the help engine's
// database driver, style and dialog resources) to be in place before the first measurement.
constexpr int warmUpSwitches = 1000;
// Measured from warm-up to the end: the resident set grows by about 0.3 MB (caches settling; it
// is flat after the first third), the live heap under AddressSanitizer moves by 0.2 MB either
// way. The answer field's undo history, which used to grow with every answer, added 18 MB. The
// bound leaves ten times the noise and still catches 50 bytes kept per answer.
constexpr qint64 maxGrowthKilobytes = 4096;
// Every write of the settings store syncs its file to disk, which costs more than a round of
// answers; the numbers change every tenth round of the six modules.
constexpr int presetInterval = 60;
// Widgets are counted after warm-up and at the end with the same module installed.
static_assert(warmUpSwitches % 6 == switches % 6);

// Resident set size of this process in kB.
qint64 residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 size = 0;
    qint64 resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARITHMO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ARITHMO_ASAN)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// Under AddressSanitizer freed blocks wait in a quarantine (256 MB by default) before their
// memory is used again, so the resident set grows with every allocation until that is full,
// whatever the program holds on to. The allocator's count of live bytes is what it holds.
qint64 heldKilobytes()
{
    return qint64(__sanitizer_get_current_allocated_bytes() / 1024);
}
constexpr bool sanitized = true;
#else
qint64 heldKilobytes()
{
    return residentKilobytes();
}
constexpr bool sanitized = false;
#endif

// A number as the settings store holds it, grouped in the system locale's way.
QString stored(const QString& typed)
{
    return BigFixedPoint(typed).toString();
}

QString stored(qint64 n)
{
    return BigFixedPoint(n).toString();
}

// Hundredths as "12.34", with the locale's decimal point, as a user types it.
QString hundredths(qint64 n)
{
    return QStringLiteral("%1%2%3")
        .arg(n / 100)
        .arg(QLocale::system().decimalPoint())
        .arg(n % 100, 2, 10, QLatin1Char('0'));
}

void storeRange(QSettings& settings, const char* minKey, const char* maxKey, const QString& value)
{
    settings.setValue(QLatin1String(minKey), value);
    settings.setValue(QLatin1String(maxKey), value);
}

// Fixes the questions of the module that the next switch creates and returns their answer.
// The operands change from one module to the next, so numbers of many sizes go through the
// program; each module has one question, so the test knows every right answer.
using Preset = std::function<QString(QSettings&, std::mt19937&)>;

int drawn(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

const std::array<Preset, 6>& presets()
{
    static const std::array<Preset, 6> table = {
        // Addition, with two decimal places.
        [](QSettings& s, std::mt19937& r) {
            const int a = drawn(r, 1, 999999);
            const int b = drawn(r, 1, 999999);
            s.beginGroup("additionmodule");
            storeRange(s, "firstmin", "firstmax", stored(hundredths(a)));
            storeRange(s, "lastmin", "lastmax", stored(hundredths(b)));
            s.endGroup();
            return hundredths(a + b);
        },
        [](QSettings& s, std::mt19937& r) {
            const int a = drawn(r, 2, 99999);
            const int b = drawn(r, 1, a - 1);
            s.beginGroup("subtractionmodule");
            storeRange(s, "firstmin", "firstmax", stored(a));
            storeRange(s, "lastmin", "lastmax", stored(b));
            s.endGroup();
            return QString::number(a - b);
        },
        [](QSettings& s, std::mt19937& r) {
            const int a = drawn(r, 2, 9999);
            const int b = drawn(r, 2, 9999);
            s.beginGroup("multiplicationmodule");
            storeRange(s, "firstmin", "firstmax", stored(a));
            storeRange(s, "lastmin", "lastmax", stored(b));
            s.setValue("decimalplaces", 0);
            s.setValue("roundingmode", false);
            s.endGroup();
            return QString::number(qint64(a) * b);
        },
        // Division alternates between its two modes: decimal numbers, and whole numbers with
        // the divisor search.
        [](QSettings& s, std::mt19937& r) {
            const bool integersOnly = drawn(r, 0, 1) == 1;
            const int a = drawn(r, 2, 999);
            const int b = drawn(r, 2, 999);
            // A square has its root as its only divisor up to that root.
            const qint64 first = integersOnly ? qint64(b) * b : qint64(a) * b;
            s.beginGroup("divisionmodule");
            storeRange(s, "firstmin", "firstmax", stored(first));
            storeRange(s, "lastmin", "lastmax", stored(b));
            s.setValue("integersonly", integersOnly);
            s.setValue("decimalplaces", 0);
            s.setValue("roundingmode", false);
            s.endGroup();
            return QString::number(integersOnly ? b : a);
        },
        [](QSettings& s, std::mt19937& r) {
            const int base = drawn(r, 2, 99);
            const int power = drawn(r, 2, 4);
            s.beginGroup("powersmodule");
            storeRange(s, "min", "max", stored(base));
            s.setValue("powermin", power);
            s.setValue("powermax", power);
            s.setValue("decimalplaces", 0);
            s.setValue("roundingmode", false);
            s.endGroup();
            qint64 value = 1;
            for (int i = 0; i < power; ++i)
                value *= base;
            return QString::number(value);
        },
        // A whole root k of degree n: the roots must lie in k..k^n.
        [](QSettings& s, std::mt19937& r) {
            const int root = drawn(r, 2, 99);
            const int degree = drawn(r, 2, 4);
            qint64 power = 1;
            for (int i = 0; i < degree; ++i)
                power *= root;
            s.beginGroup("rootsmodule");
            s.setValue("min", stored(root));
            s.setValue("max", stored(power));
            s.setValue("rootmin", degree);
            s.setValue("rootmax", degree);
            s.setValue("integersonly", true);
            s.setValue("decimalplaces", 0);
            s.setValue("roundingmode", false);
            s.endGroup();
            return QString::number(root);
        },
    };
    return table;
}

// What the user types for answer number i; the right answer three times in five. The wrong
// ones are a wrong number or text the pre-check turns away.
struct Answer {
    QString text;
    bool right;
};

Answer answerFor(int i, const QString& right)
{
    static const QStringList rejected = {"abc", "", "  ", "1-2", "+5", "1..2", "--3", "4x"};
    switch (i % 5) {
    case 1:
        // Another digit in front changes the value whatever the decimal places.
        return {QLatin1Char('1') + right, false};
    case 3:
        return {rejected.at((i / 5) % rejected.size()), false};
    case 4:
        return {QLatin1Char(' ') + right + QLatin1Char(' '), true};
    default:
        return {right, true};
    }
}

QString expectedScore(int total, int correct, int wrong)
{
    return QStringLiteral("Total: %1  Correct/Wrong: %2/%3  %4%5 success rate")
        .arg(QString::number(total), QString::number(correct), QString::number(wrong),
             QString::number(100.0 * correct / total, 'f', 2), QLocale::system().percent());
}

// The offscreen platform says so whenever a window's size limits change, which a module's
// display and form change on every switch: thousands of lines that would bury the log.
QtMessageHandler defaultHandler = nullptr;

void dropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    defaultHandler(type, context, message);
}

// One turn of the event loop, as the window gets between two user actions, including the
// deferred deletions a nested loop would run.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using ArithmoTest::answerNested;

struct Session {
    Session()
    {
        window = std::make_unique<MainWindow>();
        answerField = window->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        feedback = window->findChild<QTextEdit*>(QStringLiteral("textEdit"));
        statusBar = window->findChild<QStatusBar*>(QStringLiteral("statusBar"));
        settingsTab = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->widget(1);
        modules = window->findChild<QMenu*>(QStringLiteral("menuModules"))->actions();
    }

    QuestionDisplay* display() const
    {
        const auto displays = window->findChildren<QuestionDisplay*>();
        return displays.size() == 1 ? displays.first() : nullptr;
    }

    QFrame* settingsForm() const
    {
        const auto forms = settingsTab->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
        return forms.size() == 1 ? forms.first() : nullptr;
    }

    QAction* action(const char* name) const
    {
        return window->findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    std::unique_ptr<MainWindow> window;
    QLineEdit* answerField;
    QTextEdit* feedback;
    QStatusBar* statusBar;
    QWidget* settingsTab;
    QList<QAction*> modules;
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ArithmoTest::clearSettings();
        defaultHandler = qInstallMessageHandler(dropSizeHintNotes);
    }
    void cleanupTestCase() { qInstallMessageHandler(defaultHandler); }

    void answerFieldForgetsEarlierAnswers();
    void longSession();

private:
    void switchModule(Session& s, QAction* action);
    void showStatistics(Session& s, int correct, int wrong);
    void changeQuestionFont(Session& s, int pointSize);
    void openAndCloseHelp(Session& s);
};

void TestSoak::switchModule(Session& s, QAction* action)
{
    const QPointer<QWidget> oldDisplay = s.display();
    const QPointer<QWidget> oldForm = s.settingsForm();
    QVERIFY(oldDisplay && oldForm);
    action->trigger();
    // The replaced module takes its form and display with it at once, and with them their
    // places in the preferences store.
    QVERIFY(!oldDisplay);
    QVERIFY(!oldForm);
    QVERIFY(s.display());
    QVERIFY(s.settingsForm());
    QCOMPARE(Preferences::instance().listenerCount(), 2);
}

void TestSoak::showStatistics(Session& s, int correct, int wrong)
{
    bool seen = false;
    QVariant seenCorrect;
    QVariant seenWrong;
    ArithmoTest::answerNextModal([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<StatisticsDialog*>(modal)) {
            seen = true;
            const auto* model = dialog->findChild<QStandardItemModel*>();
            seenCorrect = model->data(model->index(0, 1));
            seenWrong = model->data(model->index(1, 1));
        }
        modal->close();
    });
    s.action("actionStatistics")->trigger();
    QVERIFY(seen);
    QCOMPARE(seenCorrect, QVariant(correct));
    QCOMPARE(seenWrong, QVariant(wrong));
}

// Picks another question font in the preferences dialog and confirms it, so that the store
// notifies every listener it holds: one left behind by a deleted display would be called.
void TestSoak::changeQuestionFont(Session& s, int pointSize)
{
    bool done = false;
    ArithmoTest::answerNextModal([&](QWidget* modal) {
        auto* change = modal->findChild<QPushButton*>(QStringLiteral("questionFontButton"));
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        if (!qobject_cast<PreferencesDialog*>(modal) || !change || !buttons) {
            modal->close();
            return;
        }
        answerNested<QFontDialog>([pointSize](QFontDialog* fontDialog) {
            QFont font = fontDialog->currentFont();
            font.setPointSize(pointSize);
            fontDialog->setCurrentFont(font);
            fontDialog->accept();
        });
        change->click();
        buttons->button(QDialogButtonBox::Ok)->click();
        done = true;
    });
    s.action("actionPreferences")->trigger();
    QVERIFY(done);
    QCOMPARE(Preferences::instance().getQuestionFont().pointSize(), pointSize);
    QCOMPARE(s.display()->minimumHeight(), s.display()->maximumHeight());
}

void TestSoak::openAndCloseHelp(Session& s)
{
    s.action("actionContents")->trigger();
    const auto helpWindows = s.window->findChildren<HelpDialog*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(helpWindows.size(), 1);
    QPointer<HelpDialog> help = helpWindows.first();
    QVERIFY(help->isVisible());
    // The contents arrive from the help engine's own thread; read them all before closing.
    auto* contents = help->findChild<QTreeView*>();
    QVERIFY(contents);
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    help->close();
    delete help;
    settle();
    QVERIFY(!help);
}

// Each question starts with a fresh field: undo cannot bring back an earlier answer, and the
// field's undo history does not pile up over a long session.
void TestSoak::answerFieldForgetsEarlierAnswers()
{
    Session s;
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    for (const char* text : {"123", "abc", "4"}) {
        QTest::keyClicks(s.answerField, QLatin1String(text));
        QVERIFY(s.answerField->isUndoAvailable());
        QTest::keyClick(s.answerField, Qt::Key_Return);
        QCOMPARE(s.answerField->text(), QString());
        QVERIFY(!s.answerField->isUndoAvailable());
        QTest::keyClick(s.answerField, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.answerField->text(), QString());
    }
}

void TestSoak::longSession()
{
    Session s;
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    QCOMPARE(s.modules.size(), 6);
    QCOMPARE(Preferences::instance().listenerCount(), 2);

    std::mt19937 random(20240601);
    std::array<QString, 6> rights;
    int total = 0;
    int correct = 0;
    int wrong = 0;
    qint64 warmResident = 0;
    qint64 warmHeld = 0;
    qsizetype warmWidgets = 0;
    qsizetype warmObjects = 0;

    for (int turn = 0; turn < switches; ++turn) {
        if (turn % presetInterval == 0) {
            QSettings settings;
            for (std::size_t kind = 0; kind < rights.size(); ++kind)
                rights[kind] = presets()[kind](settings, random);
        }
        const int kind = turn % 6;
        const QString& right = rights[kind];
        switchModule(s, s.modules[kind]);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at module switch %1").arg(turn)));

        for (int i = 0; i < answersPerModule; ++i) {
            const Answer answer = answerFor(total, right);
            QTest::keyClicks(s.answerField, answer.text);
            QTest::keyClick(s.answerField, Qt::Key_Return);
            ++total;
            ++(answer.right ? correct : wrong);
            const QString shown = s.feedback->toPlainText();
            if (shown.startsWith(QLatin1String("Correct!")) != answer.right)
                QFAIL(qPrintable(QStringLiteral("answer %1 \"%2\" (right: %3) judged: %4")
                                     .arg(total)
                                     .arg(answer.text, right, shown)));
            if (s.statusBar->currentMessage() != expectedScore(total, correct, wrong))
                QFAIL(qPrintable(QStringLiteral("after answer %1 the score line reads \"%2\"")
                                     .arg(total)
                                     .arg(s.statusBar->currentMessage())));
            if (!s.answerField->text().isEmpty())
                QFAIL("the answer field was not cleared");
            settle();
        }

        switch (turn % 1000) {
        case 100:
        case 600:
            showStatistics(s, correct, wrong);
            break;
        case 300:
        case 800:
            // Back and forth between two sizes, so that every visit is a real change.
            changeQuestionFont(s, turn % 1000 == 300 ? 24 : 30);
            break;
        case 700:
            openAndCloseHelp(s);
            break;
        default:
            break;
        }
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after module switch %1").arg(turn)));

        if (turn + 1 == warmUpSwitches) {
            settle();
            warmResident = residentKilobytes();
            warmHeld = heldKilobytes();
            warmWidgets = QApplication::allWidgets().size();
            warmObjects = s.window->findChildren<QObject*>().size();
        }
    }

    settle();
    const qint64 endResident = residentKilobytes();
    const qint64 endHeld = heldKilobytes();
    qInfo("Resident set after %d answers: %lld kB; after %d: %lld kB (%+lld kB)",
          warmUpSwitches * answersPerModule, warmResident, total, endResident,
          endResident - warmResident);
    if (sanitized)
        qInfo("Live heap after %d answers: %lld kB; after %d: %lld kB (%+lld kB)",
              warmUpSwitches * answersPerModule, warmHeld, total, endHeld, endHeld - warmHeld);

    QCOMPARE(total, switches * answersPerModule);
    QCOMPARE(s.statusBar->currentMessage(), expectedScore(total, correct, wrong));
    showStatistics(s, correct, wrong);
    QCOMPARE(QApplication::allWidgets().size(), warmWidgets);
    QCOMPARE(s.window->findChildren<QObject*>().size(), warmObjects);
    QCOMPARE(Preferences::instance().listenerCount(), 2);
    QVERIFY2(endHeld - warmHeld <= maxGrowthKilobytes,
             qPrintable(QStringLiteral("grew by %1 kB").arg(endHeld - warmHeld)));

    s.window.reset();
    QCOMPARE(Preferences::instance().listenerCount(), 0);
}

ARITHMO_TEST_MAIN(TestSoak)

#include "tst_soak.moc"
