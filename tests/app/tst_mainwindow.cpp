/*
 * Drives the main window as a user would, with key presses, clicks, menu actions and dialogs, and
 * checks what the widgets, the settings store and the accessibility interfaces then show.
 * Typically a test presets the store so that one question is possible, builds a Window, which
 * looks up the widgets by object name, and types answers into it. Modules read their settings when
 * they are created, so a preset has to be written before the window is built or before the action
 * that brings a new module. Numbers in the tables are in C notation and are converted to the
 * system locale on the way in. Modal dialogs block the call that opens them, so their handlers are
 * queued beforehand.
 */
#include "additionmodule.h"
#include "arithmotest.h"
#include "bigfixedpoint.h"
#include "helpdialog.h"
#include "mainwindow.h"
#include "numericlocale.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "questiondisplay.h"
#include "questiondisplayform.h"
#include "statisticsdialog.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDialog>
#include <QFrame>
#include <QGlyphRun>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace
{

// A number in C notation ("-1,234.5") as a user of the system locale types it into the answer
// field: the locale's decimal point and group separator, and an ASCII '-'.
QString typed(const QString& c)
{
    // Goes character by character because two replacements in a row would undo each other: in a
    // German locale '.' would first become ',' and then, with the real group separators, '.'
    // again. Here "-1,234.5" becomes "-1.234,5", with the '-' passed through untouched.
    const QLocale locale = QLocale::system();
    QString out;
    for (QChar ch : c) {
        if (ch == QLatin1Char('.'))
            out += locale.decimalPoint();
        else if (ch == QLatin1Char(','))
            out += locale.groupSeparator();
        else
            out += ch;
    }
    return out;
}

// The same with the locale's own negative sign, as the settings fields want it.
QString written(const QString& c)
{
    // Just a leading '-' is exchanged. The sign of some locales is more than one character long, a
    // direction mark followed by the minus, so the result can be longer than the input.
    QString text = typed(c);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QLocale::system().negativeSign());
    return text;
}

// Reads a C literal by way of the locale's notation, since the text given to BigFixedPoint is
// expected in that notation. The places written are kept apart: "100" and "100.0" are equal in
// value but differ in decimal places.
BigFixedPoint number(const QString& c)
{
    return BigFixedPoint(written(c));
}

using ArithmoTest::typeInto;

// What a reader sees and hears of a text: without the invisible marks that keep numbers whole
// and in their order.
QString words(QString text)
{
    // Drops the zero-width space, the bidirectional embeddings and overrides, and the isolates.
    // Direction marks such as U+200E stay, because they can be part of a locale's negative sign,
    // and then the expected text built with toString() contains them too.
    text.removeIf([](QChar ch) {
        const char16_t c = ch.unicode();
        return c == 0x200b || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    });
    return text;
}

// Makes every addition question first + last.
void presetQuestion(const QString& first, const QString& last)
{
    // A range whose minimum equals its maximum leaves the module one number to pick, which makes
    // the question predictable: presetQuestion("7", "7") gives 7 + 7, so 14 is right and 15 is
    // wrong. A module that is already running does not notice the change.
    QSettings settings;
    settings.setValue("additionmodule/firstmin", number(first).toString());
    settings.setValue("additionmodule/firstmax", number(first).toString());
    settings.setValue("additionmodule/lastmin", number(last).toString());
    settings.setValue("additionmodule/lastmax", number(last).toString());
}

QString solutionOf(const QString& first, const QString& last)
{
    BigFixedPoint a = number(first);
    BigFixedPoint b = number(last);
    const int places = std::max(a.getDecimalPlaces(), b.getDecimalPlaces());
    a.setDecimalPlaces(places);
    b.setDecimalPlaces(places);
    return QStringLiteral("%1 + %2 = %3").arg(a.toString(), b.toString(), (a + b).toString());
}

// Lists what a module has stored, read from the settings file by its path. The names come without
// the group, "firstmax" rather than "additionmodule/firstmax", and an empty list means that
// nothing was stored for the module.
QStringList moduleKeys(const QString& group = QStringLiteral("additionmodule"))
{
    QSettings store(ArithmoTest::settingsFilePath(), QSettings::IniFormat);
    store.beginGroup(group);
    return store.allKeys();
}

// The window with handles on the widgets a user works with.
struct Window {
    Window()
    {
        window = std::make_unique<MainWindow>();
        // The lookups depend on the object names the window gives its widgets. After a rename
        // findChild() returns null here, and the tests then fail where the pointer is used, not
        // where it was set.
        answerField = window->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        feedback = window->findChild<QTextEdit*>(QStringLiteral("textEdit"));
        tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        statusBar = window->findChild<QStatusBar*>(QStringLiteral("statusBar"));
    }

    // Not part of the constructor, because several tests check the window before or without
    // showing it. A QVERIFY that fails in a helper like this one returns from the helper; the test
    // is marked as failed but carries on after the call.
    void show()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Sends the keys straight to the answer field, wherever the focus is, and so works on a window
    // that is not shown. Use typeWhereFocused() when the test is about where the user's typing
    // ends up. An empty text submits an empty field.
    void answer(const QString& text)
    {
        answerField->clear();
        typeInto(answerField, text);
        QTest::keyClick(answerField, Qt::Key_Return);
    }

    // Searches below the second tab, where the form of the current module sits. The form is
    // deleted when the module changes, so a pointer from here must be fetched again after a module
    // action.
    QLineEdit* settingsField(const char* name)
    {
        return tabs->widget(1)->findChild<QLineEdit*>(QLatin1String(name));
    }

    // The final comparison catches a field that swallows or alters a character. Without it a test
    // would go on with other input than its table says and might fail much later for no visible
    // reason.
    void retype(const char* field, const QString& text)
    {
        QLineEdit* edit = settingsField(field);
        edit->clear();
        typeInto(edit, text);
        QCOMPARE(edit->text(), text);
    }

    // The question is compared as a picture: two images that are equal mean that nothing visible
    // has changed, neither the numbers nor their font.
    QImage question() const { return window->findChild<QuestionDisplay*>()->grab().toImage(); }

    QString feedbackWords() const { return words(feedback->toPlainText()); }

    // What a window manager does when a dialog closes: the window gets the keyboard back, and
    // the focus goes to the widget the window had last given it to.
    void activateAfterDialog()
    {
        // Activation is requested from the window system and arrives later, hence the wait. Keys
        // sent through the focus widget before that could find no widget at all.
        if (QApplication::activeWindow() != window.get())
            window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Types as on the keyboard, into whatever has the focus; "\n" is Return.
    void typeWhereFocused(const QString& text)
    {
        // The focus is looked up again for each character, since a key may move it. "12\n" thus
        // reaches the answer field as a whole only if the focus stays there while it is typed.
        for (QChar ch : text) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused, "nothing has the focus");
            if (ch == QLatin1Char('\n'))
                QTest::keyClick(focused, Qt::Key_Return);
            else
                typeInto(focused, QString(ch));
        }
    }
    QString score() const { return words(statusBar->currentMessage()); }

    QAction* action(const QString& name) const
    {
        // A missing action ends the program with its name in the message, so callers can chain
        // ->trigger() without a null check. The search covers direct children of the window and
        // leaves out actions that belong to its inner widgets.
        auto* action = window->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
        if (!action)
            qFatal("no action %s", qPrintable(name));
        return action;
    }

    // The current module's settings form; the tab must hold exactly one.
    QFrame* settingsForm() const
    {
        // Looks at direct children alone because QLabel is a QFrame as well, and a deep search
        // would count the labels of the form. With no form, or with an old one left beside the
        // new, the result is null, which the tests check with QVERIFY.
        const auto forms = tabs->widget(1)->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
        return forms.size() == 1 ? forms.first() : nullptr;
    }

    // Owns the window and with it the widgets behind the raw pointers below, which must not be
    // used once it is gone. Leaving the scope of a Window destroys the main window, and some tests
    // rely on that to have the geometry stored.
    std::unique_ptr<MainWindow> window;
    QLineEdit* answerField;
    QTextEdit* feedback;
    QTabWidget* tabs;
    QStatusBar* statusBar;
};

// Object names of a menu's or tool bar's actions, a separator as "|".
QStringList actionNames(const QWidget* widget)
{
    // Keeps the order of the actions, so comparing the list checks the position of entries and
    // separators as well as their presence.
    QStringList names;
    for (const QAction* action : widget->actions())
        names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return names;
}

using ArithmoTest::answerNested;

// Counts the top-level widgets of one class that still exist, hidden ones included. A result of 0
// after a dialog has closed therefore shows that it was destroyed and not merely hidden.
template <class Dialog> int liveTopLevels()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<Dialog*>(widget) ? 1 : 0;
    return count;
}

// The score line as the status bar should show it. The rate is passed as text, such as "66.67", to
// fix its two decimals. All values go into one arg() call, which fills the markers in a single
// pass, so the percent sign put in for %5 is not taken for the start of another marker.
QString expectedScore(int total, int correct, int wrong, const QString& rate)
{
    return QStringLiteral("Total: %1  Correct/Wrong: %2/%3  %4%5 success rate")
        .arg(QString::number(total), QString::number(correct), QString::number(wrong), rate,
             QLocale::system().percent());
}

} // namespace

// Holds one slot for each test. Qt Test runs the private slots in the order of their declaration
// and calls a slot ending in _data first, to fill the table for the slot of the same name without
// that ending. A new test needs its declaration here to be run.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a table, so a row
    // starts without the settings that the row before it stored.
    void init()
    {
        ArithmoTest::clearSettings();
        ArithmoTest::clearModalAnswers(); // those a failed test left behind
    }

    void startsOnTheMainTab();
    void answersAreJudged_data();
    void answersAreJudged();
    void answersFollowTheNumberLocale();
    void scoreLine_data();
    void scoreLine();
    void invalidSettingsKeepTheSettingsTab_data();
    void invalidSettingsKeepTheSettingsTab();
    void formOfAModuleChosenOnTheSettingsTabIsChecked();
    void unchangedSettingsKeepTheQuestion_data();
    void unchangedSettingsKeepTheQuestion();
    void changedSettingsAreStoredAndAsked();
    void garbageStoreStartsCleanly();
    void geometryIsRestoredAndStored();
    void answerFontFollowsPreferences();

    void actions_data();
    void actions();
    void menusAndToolBar();
    void moduleActionsKeepTheScore_data();
    void moduleActionsKeepTheScore();
    void activeModuleActionBringsAFreshModule();
    void statisticsShowTheCounters_data();
    void statisticsShowTheCounters();
    void cancelledPreferencesChangeNothing();
    void appliedAnswerFontOutlivesCancel();
    void eachContentsOpensAHelpWindow();
    void aboutBoxes_data();
    void aboutBoxes();
    void exitClosesAndStoresTheGeometry();

    void screenReaderReadsFeedbackAndScore();
    void tabVisitsEveryControlWithVisibleFocus();
    void hugeSolutionShowsItsEnds();
    // Borrows the table that has one row for each module. The test fetches the "action" column and
    // leaves the other two unread.
    void settingsFieldsAreNamed_data() { moduleActionsKeepTheScore_data(); }
    void settingsFieldsAreNamed();
    void scoreLineOutlivesTheMenus();
    void negativePowerBaseHasParentheses();

    void typedAnswerIsJudgedAfterEveryRoute_data();
    void typedAnswerIsJudgedAfterEveryRoute();
    void solutionLinesEndBetweenWords_data();
    void solutionLinesEndBetweenWords();
    void solutionReadsInTheQuestionsOrder_data();
    void solutionReadsInTheQuestionsOrder();
    void windowsStayOnTheScreen();
};

void TestMainWindow::startsOnTheMainTab()
{
    // Has to come before the window is built, as the message is written during construction. Qt
    // Test also fails the test if the announced message does not appear, so this line checks the
    // path as well as silencing the output.
    QTest::ignoreMessage(QtDebugMsg,
                         ("Settings file: " + ArithmoTest::settingsFilePath()).toUtf8());
    Window w;
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Arithmo v0.9.0"));
    QCOMPARE(w.tabs->currentIndex(), 0);
    QCOMPARE(w.tabs->tabText(0), QStringLiteral("Main"));
    QCOMPARE(w.tabs->tabText(1), QStringLiteral("Settings"));
    QCOMPARE(w.feedbackWords(), QStringLiteral("Welcome!"));
    // Lines break between words; inside a number only when it is wider than the area.
    QCOMPARE(w.feedback->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVERIFY(w.answerField->text().isEmpty());
    QVERIFY(w.settingsField("minNumberLineEdit"));
    // With nothing stored the window opens at its size hint.
    QCOMPARE(w.window->size(), w.window->sizeHint());
}

void TestMainWindow::answersAreJudged_data()
{
    // The two operands are stored as fixed ranges, and "answer" is what gets typed. The rows with
    // 1,000 and 234.5 have 1,234.5 as their sum, with one decimal place.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("answer"); // C notation, see typed()
    QTest::addColumn<bool>("correct");

    QTest::newRow("plain") << "1,000"
                           << "234.5"
                           << "1234.5" << true;
    QTest::newRow("grouped") << "1,000"
                             << "234.5"
                             << "1,234.5" << true;
    // Group separators carry no meaning of their own: with them taken out, "1,2,3,4.5" is 1234.5,
    // wherever they stood.
    QTest::newRow("separators anywhere") << "1,000"
                                         << "234.5"
                                         << "1,2,3,4.5" << true;
    QTest::newRow("spaces around") << "1,000"
                                   << "234.5"
                                   << "  1234.5 " << true;
    QTest::newRow("trailing zero") << "1,000"
                                   << "234.5"
                                   << "1234.50" << true;
    // The answer is cut to the one decimal place of the solution, not rounded: 1234.59 becomes
    // 1234.5 and is right, while rounding would make it 1234.6 and wrong.
    QTest::newRow("extra digit truncated") << "1,000"
                                           << "234.5"
                                           << "1234.59" << true;
    QTest::newRow("wrong number") << "1,000"
                                  << "234.5"
                                  << "1234.4" << false;
    QTest::newRow("two decimal points") << "1,000"
                                        << "234.5"
                                        << "1234.5.0" << false;
    QTest::newRow("plus sign") << "1,000"
                               << "234.5"
                               << "+1234.5" << false;
    QTest::newRow("minus behind") << "1,000"
                                  << "234.5"
                                  << "1234.5-" << false;
    QTest::newRow("minus inside") << "1,000"
                                  << "234.5"
                                  << "12-34.5" << false;
    // The number reader would skip the space; the pre-check refuses it first, except where it
    // is what keyboards type for the group separator (U+202F in fr_FR, U+00A0 in sv_SE).
    const QString group = QLocale::system().groupSeparator();
    const bool spaceGroups = group == QStringLiteral("\u202f") || group == QStringLiteral("\u00a0");
    QTest::newRow("space inside") << "1,000"
                                  << "234.5"
                                  << "1 234.5" << spaceGroups;
    // The solution is 0 here on purpose. A reader that took the lone point for zero would call the
    // answer right, so the row can tell a refusal from a lenient reading. The "lone minus" row
    // works the same way.
    QTest::newRow("lone point") << "0"
                                << "0"
                                << "." << false;
    QTest::newRow("letters") << "1,000"
                             << "234.5"
                             << "1234.5a" << false;
    QTest::newRow("leading minus") << "-3"
                                   << "-4"
                                   << "-7" << true;
    QTest::newRow("doubled minus") << "-3"
                                   << "-4"
                                   << "--7" << false;
    // Nothing typed counts as the number 0, which is right for 0 + 0. The row "empty is not 1" is
    // its counterpart and shows that an empty field is judged by value rather than accepted for
    // any question.
    QTest::newRow("empty is 0") << "0"
                                << "0"
                                << "" << true;
    QTest::newRow("spaces are 0") << "0"
                                  << "0"
                                  << "   " << true;
    QTest::newRow("empty is not 1") << "0"
                                    << "1"
                                    << "" << false;
    QTest::newRow("lone minus") << "0"
                                << "0"
                                << "-" << false;
    // U+0969 is the Devanagari digit three, so the value would be right for 1 + 2. The row expects
    // it to be judged wrong all the same.
    QTest::newRow("digit of another script") << "1"
                                             << "2" << QString(QChar(0x0969)) << false;
}

void TestMainWindow::answersAreJudged()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, answer);
    QFETCH(bool, correct);

    // The order matters: the first module is created with the window and reads its ranges then, so
    // a preset written later would leave it with random questions.
    presetQuestion(first, last);
    Window w;
    w.answer(typed(answer));
    QCOMPARE(w.feedbackWords(),
             correct ? QStringLiteral("Correct!") : "Wrong! " + solutionOf(first, last));
    // Input that is not a number counts as a wrong answer and is not passed over: in each row the
    // total goes to 1. The field is emptied in both cases, ready for the next question.
    QCOMPARE(w.score(),
             correct ? expectedScore(1, 1, 0, "100.00") : expectedScore(1, 0, 1, "0.00"));
    QVERIFY(w.answerField->text().isEmpty());
}

void TestMainWindow::answersFollowTheNumberLocale()
{
    // The notation a test sets for numbers reaches the answer field as it reaches the module:
    // a French grouping is read wherever the suite runs.
    const NumericLocale::ScopedOverride french{QLocale(QStringLiteral("fr_FR"))};
    QSettings settings;
    // The texts are stored as they stand, without number(), because that helper writes in the
    // notation of the system locale and not in that of the override. The question is then 1 234 +
    // 0,5, and the French "1 234,5" is its answer.
    for (const char* key : {"additionmodule/firstmin", "additionmodule/firstmax"})
        settings.setValue(key, QStringLiteral("1\u202f234"));
    for (const char* key : {"additionmodule/lastmin", "additionmodule/lastmax"})
        settings.setValue(key, QStringLiteral("0,5"));
    Window w;
    w.answer(QStringLiteral("1\u202f234,5"));
    QCOMPARE(w.feedbackWords(), QStringLiteral("Correct!"));
}

void TestMainWindow::scoreLine_data()
{
    QTest::addColumn<QString>("answers"); // c = correct, w = wrong
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("rateAfterOneMore"); // and one more right answer

    QTest::newRow("one right") << "c"
                               << "100.00"
                               << "100.00";
    // Two of three is 66.666..., shown rounded as 66.67. One more right answer makes it three of
    // four, 75.00.
    QTest::newRow("two of three") << "cwc"
                                  << "66.67"
                                  << "75.00";
    QTest::newRow("one of three") << "wcw"
                                  << "33.33"
                                  << "50.00";
}

void TestMainWindow::scoreLine()
{
    QFETCH(QString, answers);
    QFETCH(QString, rate);
    QFETCH(QString, rateAfterOneMore);

    // Each question is 7 + 7, so a 'c' in the table is typed as 14 and a 'w' as 15.
    presetQuestion("7", "7");
    Window w;
    for (QChar a : answers)
        w.answer(a == QLatin1Char('c') ? "14" : "15");
    const int correct = int(answers.count(QLatin1Char('c')));
    const int wrong = int(answers.size()) - correct;
    const int total = int(answers.size());
    QCOMPARE(w.score(), expectedScore(total, correct, wrong, rate));

    // Another module keeps the score.
    w.window->moduleChange(new AdditionModule(w.window.get()));
    QCOMPARE(w.score(), expectedScore(total, correct, wrong, rate));
    // The preset is still in the store, so the new module asks 7 + 7 too and 14 remains the right
    // answer. The new total shows that counting goes on from the old score instead of starting
    // again.
    w.answer("14");
    QCOMPARE(w.score(), expectedScore(total + 1, correct + 1, wrong, rateAfterOneMore));
}

void TestMainWindow::invalidSettingsKeepTheSettingsTab_data()
{
    // "field" is the one the user changes and "refused" the one the warning sends them to; the two
    // can differ. "mended" is a text for the refused field with which the form becomes valid.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text"); // C notation
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("refused"); // the field to mend
    QTest::addColumn<QString>("mended");

    // The minimum of the first number is 2 when nothing is stored, so a maximum of 1.5 lies just
    // below it. The decimal place also takes the locale's notation through the form.
    QTest::newRow("inverted") << "actionAddition"
                              << "maxNumberLineEdit"
                              << "1.5"
                              << "Maximum of first number is smaller than the minimum."
                              << "maxNumberLineEdit"
                              << "50";
    // The user raises the minimum to 500 while the maximum is still 100, and the warning points at
    // the maximum, not at the field just edited. Mending it with 1,000 puts the range in order
    // again.
    QTest::newRow("inverted by its minimum")
        << "actionAddition"
        << "secondMinLineEdit"
        << "500"
        << "Maximum of last number is smaller than the minimum."
        << "secondMaxLineEdit"
        << "1,000";
    // A minus sign is a natural stage of typing a negative number, so the field lets it through
    // and the check falls to the moment of leaving the form.
    QTest::newRow("lone minus sign")
        << "actionAddition"
        << "secondMinLineEdit"
        << "-"
        << "Every range needs a complete number: a minus sign alone is not one."
        << "secondMinLineEdit"
        << "50";
    QTest::newRow("decimal places") << "actionMultiplication"
                                    << "decimalPlacesLineEdit"
                                    << "999"
                                    << "Decimal places must be a whole number from 0 to 100."
                                    << "decimalPlacesLineEdit"
                                    << "2";
    QTest::newRow("powers") << "actionPowers"
                            << "maxPowerLineEdit"
                            << "1"
                            << "Maximum power is smaller than the minimum."
                            << "maxPowerLineEdit"
                            << "3";
    QTest::newRow("root of degree 0") << "actionRoots"
                                      << "minRootLineEdit"
                                      << "0"
                                      << "Minimum of root must be greater than zero."
                                      << "minRootLineEdit"
                                      << "2";
    QTest::newRow("division, inverted") << "actionDivision"
                                        << "secondMaxLineEdit"
                                        << "0"
                                        << "Maximum of last number is smaller than the minimum."
                                        << "secondMaxLineEdit"
                                        << "7";
}

// The user types the way out of a refused form: the warning leaves the focus on the field to
// mend with its text selected, so the new text replaces it, and Ctrl+Tab then leads back to the
// answer field.
void TestMainWindow::invalidSettingsKeepTheSettingsTab()
{
    QFETCH(QString, action);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, refused);
    QFETCH(QString, mended);

    Window w;
    w.show();
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    w.action(action)->trigger();
    // One wrong answer gives the score a value that a reset or a second count would change. It
    // also makes the answer typed at the end of the test number two.
    w.answer("x");
    const QString score = w.score();
    // Cuts off "action" and builds the settings group from the rest: "actionAddition" becomes
    // "additionmodule".
    QString group = action.mid(6).toLower() + QStringLiteral("module");

    w.tabs->setCurrentIndex(1);
    w.retype(field.toLatin1().constData(), written(text));
    ArithmoTest::SeenMessageBox seen;
    // Queued before the key press, because the warning is modal: the code after the key press
    // would not run until somebody had closed the box.
    ArithmoTest::acceptNextMessageBox(&seen);
    QTest::keyClick(w.settingsField(field.toLatin1().constData()), Qt::Key_Tab,
                    Qt::ControlModifier);
    QTRY_COMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Range Validation Error"));
    QCOMPARE(seen.text, message);
    QCOMPARE(w.tabs->currentIndex(), 1);
    QCOMPARE(w.settingsField(field.toLatin1().constData())->text(), written(text));
    QCOMPARE(w.score(), score);
    // A refused form must leave no trace in the store, not even of its valid fields.
    QVERIFY(moduleKeys(group).isEmpty());

    QLineEdit* toMend = w.settingsField(refused.toLatin1().constData());
    w.activateAfterDialog();
    // Checked after the window has become active again, since closing a dialog is what could move
    // the focus elsewhere. With the whole text selected, the typing below replaces it and needs no
    // clearing first.
    QCOMPARE(QApplication::focusWidget(), toMend);
    QCOMPARE(toMend->selectedText(), toMend->text());

    // Mended, the form lets the user go, back to the answer field.
    w.typeWhereFocused(written(mended));
    QCOMPARE(toMend->text(), written(mended));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w.tabs->currentIndex(), 0);
    QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);
    w.typeWhereFocused(QStringLiteral("12\n"));
    // The "x" from the beginning was the first answer, so a total of 2 proves that "12" and Return
    // went into the answer field without a click.
    QVERIFY2(w.score().startsWith(QStringLiteral("Total: 2 ")), qPrintable(w.score()));
}

void TestMainWindow::formOfAModuleChosenOnTheSettingsTabIsChecked()
{
    Window w;
    w.show();
    // The settings tab is opened before the module is chosen. The new form thus appears while its
    // tab is already in front, and no change of tab announces it, yet leaving must check it like
    // any other.
    w.tabs->setCurrentIndex(1);
    w.action("actionPowers")->trigger();
    QCOMPARE(w.tabs->currentIndex(), 1);
    w.retype("maxPowerLineEdit", QStringLiteral("1"));

    // Refused each time the user tries to leave, until the form is mended.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ArithmoTest::SeenMessageBox seen;
        ArithmoTest::acceptNextMessageBox(&seen);
        w.tabs->setCurrentIndex(0);
        // Compared without waiting: setCurrentIndex() comes back after the warning has been shown
        // and closed, and by then the tab has been set back to the settings.
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("Maximum power is smaller than the minimum."));
        QCOMPARE(w.tabs->currentIndex(), 1);
    }
    QVERIFY(moduleKeys(QStringLiteral("powersmodule")).isEmpty());

    w.retype("maxPowerLineEdit", QStringLiteral("3"));
    w.tabs->setCurrentIndex(0);
    QCOMPARE(w.tabs->currentIndex(), 0);
    // Just the changed field is written. The remaining limits are absent from the store and so go
    // on following the defaults.
    QCOMPARE(moduleKeys(QStringLiteral("powersmodule")), QStringList{"powermax"});
    QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);
}

void TestMainWindow::unchangedSettingsKeepTheQuestion_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("group");
    for (const char* module :
         {"addition", "subtraction", "multiplication", "division", "powers", "roots"}) {
        QString action = QStringLiteral("action") + QLatin1String(module);
        // Index 6 is the first letter after "action", so "actionaddition" becomes
        // "actionAddition", the object name of the action. The group is the same word with
        // "module" appended.
        action[6] = action[6].toUpper();
        QTest::newRow(module) << action << QLatin1String(module) + QStringLiteral("module");
    }
}

void TestMainWindow::unchangedSettingsKeepTheQuestion()
{
    QFETCH(QString, action);
    QFETCH(QString, group);

    Window w;
    w.show();
    w.action(action)->trigger();
    typeInto(w.answerField, "12");
    // Taken after the module change and before the round trip through the settings, so it shows
    // the very question that the round trip must leave alone. The text was typed without Return
    // and is still waiting to be judged.
    const QImage before = w.question();

    w.tabs->setCurrentIndex(1);
    w.tabs->setCurrentIndex(0);
    QCOMPARE(w.tabs->currentIndex(), 0);
    // No new question was asked for: the half-typed answer is still there.
    QCOMPARE(w.answerField->text(), QStringLiteral("12"));
    QCOMPARE(w.question(), before);
    QVERIFY(moduleKeys(group).isEmpty());
}

void TestMainWindow::changedSettingsAreStoredAndAsked()
{
    Window w;
    w.show();
    typeInto(w.answerField, "12");

    w.tabs->setCurrentIndex(1);
    // 100 and 100.0 are different settings.
    w.retype("maxNumberLineEdit", written("100.0"));
    w.retype("secondMaxLineEdit", written("12345.5"));
    w.tabs->setCurrentIndex(0);
    QCOMPARE(w.tabs->currentIndex(), 0);
    QVERIFY(w.answerField->text().isEmpty());

    // The order in which the store lists its keys is not what is tested here, so the list is
    // sorted before the comparison.
    QStringList keys = moduleKeys();
    keys.sort();
    // Besides the changed settings, the mark that numbers are stored plain.
    QCOMPARE(keys, (QStringList{"firstmax", "lastmax", "numberformat"}));
    QSettings store(ArithmoTest::settingsFilePath(), QSettings::IniFormat);
    // The fields were filled in the notation of the locale, but the store holds digits and a point
    // without grouping. The settings can thus be read again under another locale. The zero of
    // "100.0" is kept because it sets the number of decimal places.
    QCOMPARE(store.value("additionmodule/firstmax").toString(), QStringLiteral("100.0"));
    QCOMPARE(store.value("additionmodule/lastmax").toString(), QStringLiteral("12345.5"));

    // The new question already follows: both operands carry one decimal place.
    w.answer("x");
    const QString feedback = w.feedbackWords();
    QVERIFY2(feedback.startsWith("Wrong! "), qPrintable(feedback));
    // mid(7) skips "Wrong! ", which is seven characters long. Splitting the rest at " + " and " =
    // " leaves the two operands and the solution.
    const QStringList parts = feedback.mid(7).split(QRegularExpression(" [+=] "));
    QCOMPARE(parts.size(), 3);
    for (const QString& part : parts)
        QCOMPARE(BigFixedPoint(part).getDecimalPlaces(), 1);
}

void TestMainWindow::garbageStoreStartsCleanly()
{
    {
        // The inner scope ends the life of this object before the window is built, so its values
        // are handed over by the time the window reads them.
        QSettings settings;
        settings.setValue("additionmodule/firstmin", "abc");
        settings.setValue("additionmodule/firstmax", "--5");
        // Both limits can be read as numbers, but 90 to 10 is an inverted range. The checks below
        // expect the whole pair to be dropped for the default 2 to 100, not just one of its ends.
        settings.setValue("additionmodule/lastmin", number("90").toString());
        settings.setValue("additionmodule/lastmax", number("10").toString());
        settings.setValue("additionmodule/largestNumberFirst", "perhaps");
        settings.setValue("pos", "here");
        settings.setValue("size", "big");
        settings.setValue("state", "xyz");
    }
    Window w;
    QCOMPARE(w.window->size(), w.window->sizeHint());
    QCOMPARE(w.settingsField("minNumberLineEdit")->text(), QStringLiteral("2"));
    QCOMPARE(w.settingsField("maxNumberLineEdit")->text(), QStringLiteral("100"));
    QCOMPARE(w.settingsField("secondMinLineEdit")->text(), QStringLiteral("2"));
    QCOMPARE(w.settingsField("secondMaxLineEdit")->text(), QStringLiteral("100"));
    w.show();
    // With both ranges back at 2 to 100, the smallest possible sum is 2 + 2 = 4, so 1 is wrong
    // whichever question was drawn.
    w.answer("1");
    QVERIFY(w.feedbackWords().startsWith("Wrong! "));
}

void TestMainWindow::geometryIsRestoredAndStored()
{
    {
        QSettings settings;
        settings.setValue("pos", QPoint(40, 50));
        settings.setValue("size", QSize(500, 350));
    }
    {
        Window w;
        // Checked before the window is shown, when no window manager can have moved or resized it
        // yet.
        QCOMPARE(w.window->size(), QSize(500, 350));
        QCOMPARE(w.window->pos(), QPoint(40, 50));
        w.window->resize(520, 360);
        w.window->move(60, 70);
    }
    // Read after the scope above has destroyed the window, which is when its last size and
    // position have been stored.
    QSettings settings;
    QCOMPARE(settings.value("size").toSize(), QSize(520, 360));
    QCOMPARE(settings.value("pos").toPoint(), QPoint(60, 70));
    QVERIFY(!settings.value("state").toByteArray().isEmpty());
}

void TestMainWindow::answerFontFollowsPreferences()
{
    // Preferences is a single object for the whole process and outlives the window. The test puts
    // the original font back at its end, because later tests start from what is set there.
    Preferences& preferences = Preferences::instance();
    const QFont original = preferences.getAnswerFont();
    Window w;
    QCOMPARE(w.answerField->font(), original);
    const QFont other(QStringLiteral("Sans"), 13);
    preferences.setAnswerFont(other);
    QCOMPARE(w.answerField->font(), other);
    preferences.setAnswerFont(original);
}

void TestMainWindow::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // An empty path means that the action must have no icon.
    QTest::addColumn<QString>("icon");

    QTest::newRow("exit") << "actionExit"
                          << "E&xit"
                          << "Exit"
                          << ":/images/exit.png";
    QTest::newRow("addition") << "actionAddition"
                              << "Addition"
                              << "Addition"
                              << ":/images/Addition_32x32.png";
    QTest::newRow("subtraction") << "actionSubtraction"
                                 << "Subtraction"
                                 << "Subtraction"
                                 << ":/images/Subtraction_32x32.png";
    QTest::newRow("multiplication") << "actionMultiplication"
                                    << "Multiplication"
                                    << "Multiplication"
                                    << ":/images/Multiplication_32x32.png";
    QTest::newRow("division") << "actionDivision"
                              << "Division"
                              << "DIvision"
                              << ":/images/Division_32x32.png";
    QTest::newRow("powers") << "actionPowers"
                            << "Powers"
                            << "Powers"
                            << ":/images/Powers_32x32.png";
    QTest::newRow("roots") << "actionRoots"
                           << "Roots"
                           << "Roots"
                           << ":/images/Roots_32x32.png";
    QTest::newRow("statistics") << "actionStatistics"
                                << "&Statistics"
                                << "Statistics" << QString();
    QTest::newRow("preferences") << "actionPreferences"
                                 << "&Preferences"
                                 << "Preferences" << QString();
    QTest::newRow("contents") << "actionContents"
                              << "Contents"
                              << "Contents" << QString();
    QTest::newRow("about") << "actionAbout"
                           << "About Arithmo"
                           << "About Arithmo" << QString();
    QTest::newRow("about qt") << "actionAbout_Qt"
                              << "About Qt"
                              << "About Qt" << QString();
}

void TestMainWindow::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, icon);

    Window w;
    QAction* action = w.action(name);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->toolTip(), toolTip);
    QVERIFY(action->shortcuts().isEmpty());
    if (icon.isEmpty()) {
        QVERIFY(action->icon().isNull());
    } else {
        // Drawn from the compiled-in resources, and shown in menus too.
        const QPixmap shown = action->icon().pixmap(32);
        QVERIFY(!shown.isNull());
        // Both pictures are rendered at the same size from the same resource, so equal pixels show
        // that the action carries this very icon and not merely some icon.
        QCOMPARE(shown.toImage(), QIcon(icon).pixmap(32).toImage());
        QVERIFY(action->isIconVisibleInMenu());
    }
}

void TestMainWindow::menusAndToolBar()
{
    Window w;
    const QMenuBar* menuBar = w.window->menuBar();
    QCOMPARE(menuBar->objectName(), QStringLiteral("menuBar"));

    QStringList titles;
    QList<QStringList> entries;
    for (const QAction* action : menuBar->actions()) {
        const QMenu* menu = action->menu();
        QVERIFY(menu);
        titles << menu->objectName() + QLatin1Char(' ') + menu->title();
        entries << actionNames(menu);
    }
    // The object name and the title are joined so that one comparison checks both. The '&' marks
    // the key used with Alt: "&Practice" is what makes the Alt+P in the keyboard tests open this
    // menu.
    QCOMPARE(titles, (QStringList{"menuFile &File", "menuEdit &Edit", "menuModules &Practice",
                                  "menuHelp &Help"}));
    QCOMPARE(entries, (QList<QStringList>{
                          {"actionStatistics", "actionHistory", "|", "actionExit"},
                          {"actionPreferences"},
                          {"actionAddition", "actionSubtraction", "actionMultiplication",
                           "actionDivision", "actionPowers", "actionRoots"},
                          {"actionContents", "|", "actionAbout", "actionAbout_Qt"},
                      }));
    QCOMPARE(w.window->findChild<QMenu*>("menuHelp")->layoutDirection(), Qt::LeftToRight);

    const auto toolBars = w.window->findChildren<QToolBar*>();
    QCOMPARE(toolBars.size(), 1);
    QCOMPARE(toolBars.first()->objectName(), QStringLiteral("mainToolBar"));
    QCOMPARE(w.window->toolBarArea(toolBars.first()), Qt::TopToolBarArea);
    QCOMPARE(actionNames(toolBars.first()),
             (QStringList{"actionAddition", "actionSubtraction", "actionMultiplication",
                          "actionDivision", "actionPowers", "actionRoots", "actionHistory", "actionExit"}));
}

void TestMainWindow::moduleActionsKeepTheScore_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("form");
    // The patterns leave the numbers open, because the modules ask random questions in the test
    // that uses them. \S+ covers digits, signs and separators; powers and root degrees have to be
    // plain digits.
    QTest::addColumn<QString>("solution"); // pattern of the solved equation

    QTest::newRow("subtraction") << "actionSubtraction"
                                 << "SubtractionConfigFrame"
                                 << R"(\S+ - \S+ = \S+)";
    QTest::newRow("multiplication") << "actionMultiplication"
                                    << "MultiplicationConfigFrame"
                                    << R"(\S+ x \S+ = \S+)";
    QTest::newRow("division") << "actionDivision"
                              << "DivisionConfigFrame"
                              << R"(\S+ / \S+ = \S+)";
    QTest::newRow("powers") << "actionPowers"
                            << "PowersConfigFrame"
                            << R"(\S+\^\d+ = \S+)";
    QTest::newRow("roots") << "actionRoots"
                           << "RootsConfigFrame"
                           << R"(\S+\^\(1/\d+\) = \S+)";
    // Addition is the module the window starts with, so this row chooses the module that is
    // already running. It has to behave like a real change.
    QTest::newRow("addition") << "actionAddition"
                              << "AdditionConfigFrame"
                              << R"(\S+ \+ \S+ = \S+)";
}

void TestMainWindow::moduleActionsKeepTheScore()
{
    QFETCH(QString, action);
    QFETCH(QString, form);
    QFETCH(QString, solution);

    presetQuestion("7", "7");
    Window w;
    w.show();
    w.answer("14");
    w.answer("15");
    const QString score = expectedScore(2, 1, 1, "50.00");
    QCOMPARE(w.score(), score);

    w.action(action)->trigger();
    QCOMPARE(w.score(), score);
    QVERIFY(w.settingsForm());
    // The class name tells the forms apart without including their headers. The count below makes
    // sure that the display of the old module is gone and does not stay beside the new one.
    QCOMPARE(w.settingsForm()->metaObject()->className(), form.toLatin1());
    QCOMPARE(w.window->findChildren<QuestionDisplay*>().size(), 1);

    // A letter is wrong for any question, so no preset is needed for the module under test. The
    // score goes from one of two to one of three, 33.33.
    w.answer("x");
    const QString feedback = w.feedbackWords();
    QVERIFY2(QRegularExpression("^Wrong! " + solution + "$").match(feedback).hasMatch(),
             qPrintable(feedback));
    QCOMPARE(w.score(), expectedScore(3, 1, 2, "33.33"));
}

void TestMainWindow::activeModuleActionBringsAFreshModule()
{
    Window w;
    w.show();
    w.answer("x");
    const QString score = w.score();
    // A QPointer turns null when its object is deleted. That is how the test tells a replaced form
    // from one that was kept and refilled, which would have the same class.
    const QPointer<QFrame> oldForm = w.settingsForm();
    QVERIFY(oldForm);
    typeInto(w.answerField, "12");

    // Stored behind the running module's back: only a fresh module reads it.
    presetQuestion("7", "7");
    w.action("actionAddition")->trigger();
    QVERIFY(!oldForm);
    QVERIFY(w.settingsForm());
    QCOMPARE(w.settingsForm()->metaObject()->className(), "AdditionConfigFrame");
    QVERIFY(w.answerField->text().isEmpty());
    QCOMPARE(w.score(), score);

    // 14 is the right answer for the preset written a moment ago. If it is accepted, the new
    // module has read the store.
    w.answer("14");
    QCOMPARE(w.feedbackWords(), QStringLiteral("Correct!"));
    QCOMPARE(w.score(), expectedScore(2, 1, 1, "50.00"));
}

void TestMainWindow::statisticsShowTheCounters_data()
{
    QTest::addColumn<QString>("answers"); // c = correct, w = wrong
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");

    QTest::newRow("before any answer") << "" << 0 << 0;
    QTest::newRow("some answers") << "cwwcw" << 2 << 3;
}

void TestMainWindow::statisticsShowTheCounters()
{
    QFETCH(QString, answers);
    QFETCH(int, correct);
    QFETCH(int, wrong);

    presetQuestion("7", "7");
    Window w;
    w.show();
    for (QChar a : answers)
        w.answer(a == QLatin1Char('c') ? "14" : "15");

    int seen = 0;
    QVariant seenCorrect;
    QVariant seenWrong;
    // The handler runs inside trigger(), while the dialog is open. It just records what it sees;
    // the comparisons follow after the dialog has closed. If the modal widget is something else,
    // the two values stay invalid and the comparisons fail.
    ArithmoTest::answerNextModal([&](QWidget* modal) {
        ++seen;
        auto* dialog = qobject_cast<StatisticsDialog*>(modal);
        if (dialog && !dialog->parentWidget()) {
            const auto* model = dialog->findChild<QStandardItemModel*>();
            // In column 1 of the model, row 0 holds the right answers and row 1 the wrong ones.
            // The window has no other test of this order, so swapping the rows must be done in
            // both places.
            seenCorrect = model->data(model->index(0, 1));
            seenWrong = model->data(model->index(1, 1));
        }
        modal->close();
    });
    w.action("actionStatistics")->trigger();
    QCOMPARE(seen, 1);
    QCOMPARE(seenCorrect, QVariant(correct));
    QCOMPARE(seenWrong, QVariant(wrong));
    QCOMPARE(liveTopLevels<StatisticsDialog>(), 0);
}

void TestMainWindow::cancelledPreferencesChangeNothing()
{
    Window w;
    w.show();
    Preferences& preferences = Preferences::instance();
    const QFont questionFont = preferences.getQuestionFont();
    const QFont answerFont = preferences.getAnswerFont();
    // Seven points larger than the current font, so that the picked font differs from it whatever
    // the preferences hold.
    const QFont picked(QStringLiteral("Sans"), answerFont.pointSize() + 7);

    bool opened = false;
    bool sawPickedFont = false;
    ArithmoTest::answerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<PreferencesDialog*>(modal);
        auto* sample = modal->findChild<QLineEdit*>("answerFontLineEdit");
        auto* change = modal->findChild<QPushButton*>("answerFontButton");
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        opened = dialog && !dialog->parentWidget() && sample && change && buttons;
        // The dialog is closed even when something is missing. Otherwise trigger() would not
        // return and the test would hang instead of failing at the checks below.
        if (!opened) {
            modal->close();
            return;
        }
        // Pick another answer font, then throw it away.
        answerNested<QFontDialog>([&](QFontDialog* fontDialog) {
            fontDialog->setCurrentFont(picked);
            fontDialog->accept();
        });
        change->click();
        // Shows that the dialog had taken over the new font by the time Cancel was pressed.
        // Without this the test would also pass if the font dialog had done nothing.
        sawPickedFont = sample->font().pointSize() == picked.pointSize();
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    w.action("actionPreferences")->trigger();
    QVERIFY(opened);
    QVERIFY(sawPickedFont);
    QCOMPARE(preferences.getQuestionFont(), questionFont);
    QCOMPARE(preferences.getAnswerFont(), answerFont);
    QCOMPARE(w.answerField->font(), answerFont);
    QCOMPARE(liveTopLevels<PreferencesDialog>(), 0);
}

void TestMainWindow::appliedAnswerFontOutlivesCancel()
{
    Window w;
    w.show();
    Preferences& preferences = Preferences::instance();
    const QFont questionFont = preferences.getQuestionFont();
    const QFont answerFont = preferences.getAnswerFont();
    // Set up before anything changes the font, so the original comes back even when a failed check
    // leaves the test early.
    const auto restore = qScopeGuard([&] { preferences.setAnswerFont(answerFont); });
    const QImage question = w.question();

    QFont picked(QStringLiteral("Sans"), answerFont.pointSize() + 7);
    bool appliedAtOnce = false;
    ArithmoTest::answerNextModal([&](QWidget* modal) {
        auto* sample = modal->findChild<QLineEdit*>("answerFontLineEdit");
        auto* change = modal->findChild<QPushButton*>("answerFontButton");
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        if (!sample || !change || !buttons) {
            modal->close();
            return;
        }
        answerNested<QFontDialog>([&](QFontDialog* fontDialog) {
            fontDialog->setCurrentFont(picked);
            fontDialog->accept();
        });
        change->click();
        picked = sample->font(); // as the font dialog gave it
        buttons->button(QDialogButtonBox::Apply)->click();
        // Evaluated before Cancel is pressed: Apply must reach the answer field at once and leave
        // the dialog open. The size is compared again because "picked" has been read back from the
        // sample and would otherwise agree with any font.
        appliedAtOnce = modal->isVisible() && w.answerField->font() == picked &&
                        picked.pointSize() == answerFont.pointSize() + 7;
        buttons->button(QDialogButtonBox::Cancel)->click();
    });
    w.action("actionPreferences")->trigger();
    QVERIFY(appliedAtOnce);
    QCOMPARE(w.answerField->font(), picked);
    QCOMPARE(preferences.getAnswerFont(), picked);
    QCOMPARE(preferences.getQuestionFont(), questionFont);
    // Applying a new answer font must neither change the look of the question nor bring a new one.
    QCOMPARE(w.question(), question);
    QCOMPARE(liveTopLevels<PreferencesDialog>(), 0);
}

void TestMainWindow::eachContentsOpensAHelpWindow()
{
    // Declared outside the inner scope, so that the pointers outlive the window and can show
    // whether the help dialogs went with it.
    QList<QPointer<HelpDialog>> helpWindows;
    {
        Window w;
        w.show();
        w.action("actionContents")->trigger();
        w.action("actionContents")->trigger();
        const auto children = w.window->findChildren<HelpDialog*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), 2);
        QVERIFY(children[0] != children[1]);
        for (HelpDialog* help : children) {
            // Each help dialog is a child of the main window for the sake of ownership, yet a
            // separate window on screen, and as it is not modal the user can go on practising
            // beside it.
            QVERIFY(help->isVisible());
            QVERIFY(!help->isModal());
            QVERIFY(help->isWindow());
            helpWindows << help;
        }
        // Closing one keeps it for later; nothing else goes with it.
        children[0]->close();
        QCOMPARE(w.window->findChildren<HelpDialog*>(Qt::FindDirectChildrenOnly).size(), 2);
        QVERIFY(children[1]->isVisible());
    }
    // The dialogs were never deleted by the test. They are gone because the main window owned
    // them, the closed one included.
    for (const QPointer<HelpDialog>& help : helpWindows)
        QVERIFY(!help);
}

void TestMainWindow::aboutBoxes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");

    QTest::newRow("about") << "actionAbout"
                           << "About Arithmo";
    QTest::newRow("about qt") << "actionAbout_Qt"
                              << "About Qt";
}

void TestMainWindow::aboutBoxes()
{
    QFETCH(QString, action);
    QFETCH(QString, title);

    Window w;
    w.show();
    QPointer<QWidget> boxParent;
    ArithmoTest::SeenMessageBox seen;
    // Uses its own handler instead of acceptNextMessageBox() because the parent of the box has to
    // be recorded while the box exists. A QVERIFY that fails in here leaves the handler, and the
    // count of 0 then fails the test below.
    ArithmoTest::answerNextModal([&](QWidget* modal) {
        boxParent = modal->parentWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        ++seen.count;
        seen.title = box->windowTitle();
        seen.text = box->text();
        box->buttons().first()->click();
    });
    w.action(action)->trigger();
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, title);
    QCOMPARE(boxParent.data(), w.window.get());
    if (action == QLatin1String("actionAbout")) {
        // The name, a blank line, two lines of credits, a blank line, the terms, a blank line,
        // the languages.
        const QStringList lines = seen.text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QStringLiteral("Arithmo v0.9.0"));
        QVERIFY(lines[1].isEmpty() && lines[4].isEmpty() && lines[6].isEmpty());
        QVERIFY(!lines[2].isEmpty() && !lines[3].isEmpty());
        QVERIFY(lines[5].contains("GNU General Public License"));
        // Every catalog compiled into the program is among the languages named.
        const QStringList catalogs = QDir(QStringLiteral(":/translations")).entryList(QDir::Files);
        QVERIFY(catalogs.size() >= 5);
        for (const QString& catalog : catalogs) {
            // Takes the locale name out of the file name: everything after the first '_', up to
            // the first '.'. From "name_de.qm" it gets "de", and from "name_pt_BR.qm" it gets
            // "pt_BR". The English name of that language then has to appear in the last line of
            // the box.
            const QLocale language(catalog.section(u'_', 1).section(u'.', 0, 0));
            QVERIFY2(lines[7].contains(QLocale::languageToString(language.language())),
                     qPrintable(catalog));
        }
    }
}

void TestMainWindow::exitClosesAndStoresTheGeometry()
{
    {
        Window w;
        w.show();
        w.window->resize(700, 500);
        w.window->move(30, 40);
        // An open manual does not keep the program running.
        w.action("actionContents")->trigger();
        // Created before the event loop starts, so that the signal cannot be missed.
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Put off until the event loop is running. Triggered directly, the action would close the
        // window before exec() was entered, and the loop would have nothing left to end it.
        QTimer::singleShot(0, w.action("actionExit"), &QAction::trigger);
        // Only a net for a failure: the event loop ends by itself when its one window closes.
        QTimer net;
        net.setSingleShot(true);
        connect(&net, &QTimer::timeout, qApp, &QCoreApplication::quit);
        net.start(60000);
        QCOMPARE(QApplication::exec(), 0);
        // A timer still running means that the loop ended on its own. Had the net been needed, the
        // single-shot timer would have fired and be inactive by now.
        QVERIFY(net.isActive());
        QCOMPARE(lastWindowClosed.count(), 1);
        QVERIFY(!w.window->isVisible());
    }
    // Read after the window has been destroyed, so the values are the ones that remain for the
    // next start.
    QSettings settings;
    QCOMPARE(settings.value("size").toSize(), QSize(700, 500));
    QCOMPARE(settings.value("pos").toPoint(), QPoint(30, 40));
}

void TestMainWindow::screenReaderReadsFeedbackAndScore()
{
    presetQuestion("7", "5");
    Window w;
    w.show();
    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(w.answerField);
    QAccessibleInterface* feedback = QAccessible::queryAccessibleInterface(w.feedback);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.statusBar);
    QVERIFY(answer && feedback && bar && feedback->textInterface());
    QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("Answer"));
    QCOMPARE(feedback->text(QAccessible::Name), QStringLiteral("Feedback"));
    QVERIFY(feedback->state().readOnly);
    // Reads the whole text through the accessibility interface, as a screen reader does, rather
    // than from the widget. The length is asked for at each call because the text changes with
    // each answer.
    const auto spoken = [feedback] {
        QAccessibleTextInterface* text = feedback->textInterface();
        return words(text->text(0, text->characterCount()));
    };

    w.answer("12");
    QCOMPARE(spoken(), QStringLiteral("Correct!"));
    QCOMPARE(words(bar->text(QAccessible::Name)), expectedScore(1, 1, 0, "100.00"));
    w.answer("13");
    QCOMPARE(spoken(), "Wrong! " + solutionOf("7", "5"));
    QCOMPARE(words(bar->text(QAccessible::Name)), expectedScore(2, 1, 1, "50.00"));
    // The accessible name of the status bar follows its message. With the message cleared the name
    // must be empty too, so that no old score is read out.
    w.statusBar->clearMessage();
    QVERIFY(bar->text(QAccessible::Name).isEmpty());

    // Each answer's text replaces the last in the area's own font, leaving no undo history to
    // pile up over a long session.
    w.answer("12");
    QCOMPARE(spoken(), QStringLiteral("Correct!"));
    // A single block shows that the new feedback took the place of the earlier ones and was not
    // appended to them.
    QCOMPARE(w.feedback->document()->blockCount(), 1);
    QCOMPARE(QTextCursor(w.feedback->document()).charFormat().font().pointSize(),
             w.feedback->font().pointSize());
    QVERIFY(!w.feedback->document()->isUndoAvailable());
}

void TestMainWindow::tabVisitsEveryControlWithVisibleFocus()
{
    // A blinking caret would make the pictures below depend on time.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto restoreFlashTime =
        qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    Window w;
    w.show();
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QTabBar* tabBar = w.tabs->findChild<QTabBar*>();
    QCOMPARE(QApplication::focusWidget(), w.answerField);

    // Each control looks different with the focus than without it.
    const QList<QWidget*> controls = {w.answerField, w.feedback, tabBar};
    // The focus goes to the window itself, so that none of the three controls has it while the
    // reference pictures are taken.
    w.window->setFocus();
    QList<QImage> unfocused;
    for (QWidget* control : controls)
        unfocused << control->grab().toImage();

    w.answerField->setFocus();
    QList<QWidget*> visited;
    // Follows Tab until it comes to a widget for the second time. The limit of six steps ends the
    // loop if the focus wanders among other widgets, and the count below then fails. A widget
    // outside the list is recorded without a picture check.
    for (int i = 0; i < 6 && !visited.contains(QApplication::focusWidget()); ++i) {
        QWidget* focused = QApplication::focusWidget();
        visited << focused;
        if (const qsizetype at = controls.indexOf(focused); at >= 0) {
            QVERIFY2(focused->grab().toImage() != unfocused[at],
                     qPrintable(focused->objectName() + " shows no focus"));
        }
        // The feedback area must pass Tab on, not keep it.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited.size(), 3);
    QCOMPARE(visited[1], w.feedback);
    QVERIFY(visited.contains(tabBar));
    // The loop ended where it began, so the Tab order is a closed ring: from the answer field to
    // the feedback area, over the tab bar and back.
    QCOMPARE(QApplication::focusWidget(), w.answerField);
    // The Tab presses left the text of the feedback area alone.
    QCOMPARE(w.feedbackWords(), QStringLiteral("Welcome!"));

    // From the tab bar the arrow keys reach the settings, whose fields Tab then visits.
    tabBar->setFocus();
    QTest::keyClick(tabBar, Qt::Key_Right);
    QCOMPARE(w.tabs->currentIndex(), 1);
    QTest::keyClick(tabBar, Qt::Key_Tab);
    QVERIFY(w.settingsForm()->isAncestorOf(QApplication::focusWidget()));
}

// A solution of millions of digits kept the feedback area busy for minutes.
void TestMainWindow::hugeSolutionShowsItsEnds()
{
    // 60,000 digits for each operand. Two such numbers and their sum come to about 180,000 digits,
    // and group separators bring the solution to some 240,000 characters where digits are grouped
    // in threes.
    const QString digits(60000, QLatin1Char('7'));
    presetQuestion(digits, digits);
    Window w;
    w.show();
    w.answer("1");
    const QString solution = solutionOf(digits, digits);
    // Makes sure that the text is well over the 100,000 characters that are shown, so that the
    // middle really is left out. Otherwise the two ends would overlap and the comparison would
    // mean nothing.
    QVERIFY(solution.size() > 200000);
    // The plain text of the feedback area shows no-break spaces (sv_SE's group separator) as
    // spaces.
    const QString shown =
        "Wrong! " + solution.left(50000) + QStringLiteral(" \u2026 ") + solution.right(50000);
    QCOMPARE(w.feedbackWords(), QString(shown).replace(QChar::Nbsp, u' '));
    QCOMPARE(w.score(), expectedScore(1, 0, 1, "0.00"));
}

// A screen reader names a field after the label beside it, and describes it with its tool tip
// in plain words.
void TestMainWindow::settingsFieldsAreNamed()
{
    QFETCH(QString, action);

    Window w;
    w.action(action)->trigger();
    const auto fields = w.settingsForm()->findChildren<QWidget*>();
    int named = 0;
    for (QWidget* field : fields) {
        // Labels and containers are passed over; what counts are the fields and buttons a user can
        // operate.
        if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractButton*>(field) &&
            !qobject_cast<QComboBox*>(field))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(field->objectName()));
        // The tool tip's words without its markup, which a reader would speak.
        const QString description = accessible->text(QAccessible::Description);
        // A description is there exactly when there is a tool tip, so neither a lost description
        // nor one made up for a field without a tip gets through.
        QCOMPARE(description.isEmpty(), field->toolTip().isEmpty());
        QVERIFY2(!description.contains(u'<') && !description.contains(u'&'),
                 qPrintable(description));
        // A plain tool tip must be passed on word for word. One with markup cannot be compared
        // like this and is covered by the check for '<' and '&' above.
        if (!Qt::mightBeRichText(field->toolTip()))
            QCOMPARE(description, field->toolTip());
        if (field->objectName() == QLatin1String("roundingComboBox")) {
            QVERIFY2(description.startsWith(QLatin1String("Method to use when rounding")) &&
                         description.contains(QLatin1String(
                             "Truncate: Simply chops off extra digits. Round: Rounds")),
                     qPrintable(description));
        }
        ++named;
    }
    // Guards against a loop that skips everything: with no field recognised, the checks above
    // would not have run at all.
    QVERIFY(named >= 3);
}

void TestMainWindow::scoreLineOutlivesTheMenus()
{
    presetQuestion("7", "7");
    Window w;
    w.show();
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    w.answer("14");
    const QString score = expectedScore(1, 1, 0, "100.00");

    // Practice > Subtraction as a keyboard user chooses it: every entry passed on the way is
    // hovered, and a screen reader reads the status bar afterwards.
    auto* practice = w.window->findChild<QMenu*>(QStringLiteral("menuModules"));
    QTest::keyClick(w.window.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(practice->isVisible());
    // Opening the menu with the keyboard selects its first entry, Addition, so one step down
    // arrives at Subtraction.
    QTest::keyClick(practice, Qt::Key_Down);
    QCOMPARE(practice->activeAction(), w.action("actionSubtraction"));
    // Checked while the menu is still open. Hovering an action can put its status tip into the
    // status bar, and that must not push the score out.
    QCOMPARE(w.score(), score);
    QTest::keyClick(practice, Qt::Key_Return);
    QTRY_VERIFY(!practice->isVisible());
    QCOMPARE(w.settingsForm()->metaObject()->className(), "SubtractionConfigFrame");
    QCOMPARE(w.score(), score);
    QCOMPARE(words(QAccessible::queryAccessibleInterface(w.statusBar)->text(QAccessible::Name)),
             score);
}

void TestMainWindow::typedAnswerIsJudgedAfterEveryRoute_data()
{
    QTest::addColumn<int>("tab"); // where the route starts
    // Each step is a short command that the test carries out. "menu", "tool bar" and "dialog" are
    // followed by the object name of an action; "Ctrl+Tab", "click Main", "tab bar Left" and
    // "help" stand alone. A new kind of step needs its own branch there.
    QTest::addColumn<QStringList>("route");

    const QStringList back{"Ctrl+Tab"};
    QTest::newRow("Practice menu on Main") << 0 << QStringList{"menu actionSubtraction"};
    QTest::newRow("Practice menu on Settings, then Ctrl+Tab")
        << 1 << QStringList{"menu actionMultiplication"} + back;
    QTest::newRow("tool bar on Main") << 0 << QStringList{"tool bar actionPowers"};
    QTest::newRow("tool bar on Settings, then a click on Main")
        << 1 << QStringList{"tool bar actionDivision", "click Main"};
    QTest::newRow("Practice menu on Main, the module shown")
        << 0 << QStringList{"menu actionAddition"};
    QTest::newRow("Settings left with Ctrl+Tab") << 1 << back;
    QTest::newRow("Settings left by a click on Main") << 1 << QStringList{"click Main"};
    QTest::newRow("Settings left from the tab bar") << 1 << QStringList{"tab bar Left"};
    QTest::newRow("Statistics closed") << 0 << QStringList{"dialog actionStatistics"};
    QTest::newRow("Preferences closed") << 0 << QStringList{"dialog actionPreferences"};
    QTest::newRow("About closed") << 0 << QStringList{"dialog actionAbout"};
    QTest::newRow("About Qt closed") << 0 << QStringList{"dialog actionAbout_Qt"};
    QTest::newRow("help window closed") << 0 << QStringList{"help"};
}

// Wherever the user was, the next number typed after each route is an answer.
void TestMainWindow::typedAnswerIsJudgedAfterEveryRoute()
{
    QFETCH(int, tab);
    QFETCH(QStringList, route);

    Window w;
    w.show();
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QTabBar* tabBar = w.tabs->findChild<QTabBar*>();
    // Away from the answer field: on the tab bar, or where a module is chosen from, in the
    // feedback area or in a field of the form that the module change replaces.
    if (tab == 1) {
        QTest::keyClick(w.answerField, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w.tabs->currentIndex(), 1);
    }
    tabBar->setFocus();
    // The first step decides where the focus starts. Routes that choose a module start in the
    // feedback area, or on the settings tab in a field that the module change deletes, which takes
    // the focus away with it. The others start on the tab bar.
    if (route.first().startsWith(QLatin1String("menu ")) ||
        route.first().startsWith(QLatin1String("tool bar ")))
        (tab == 1 ? static_cast<QWidget*>(w.settingsField("minNumberLineEdit")) : w.feedback)
            ->setFocus();

    for (const QString& step : route) {
        // The last word of the step: "tool bar actionPowers" gives "actionPowers". Steps without
        // an action name do not use it.
        const QString what = step.section(u' ', -1);
        if (step.startsWith(QLatin1String("menu "))) {
            auto* practice = w.window->findChild<QMenu*>(QStringLiteral("menuModules"));
            QTest::keyClick(w.window.get(), Qt::Key_P, Qt::AltModifier);
            QTRY_VERIFY(practice->isVisible());
            // Steps down until the wanted entry is the active one. As the menu wraps around, the
            // starting entry does not matter, but the action has to be in this menu or the loop
            // would not end.
            while (practice->activeAction() != w.action(what))
                QTest::keyClick(practice, Qt::Key_Down);
            QTest::keyClick(practice, Qt::Key_Return);
            QTRY_VERIFY(!practice->isVisible());
        } else if (step.startsWith(QLatin1String("tool bar "))) {
            auto* toolBar = w.window->findChild<QToolBar*>();
            QTest::mouseClick(toolBar->widgetForAction(w.action(what)), Qt::LeftButton);
        } else if (step == QLatin1String("Ctrl+Tab")) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused, "nothing has the focus");
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        } else if (step == QLatin1String("click Main")) {
            QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(0).center());
        } else if (step == QLatin1String("tab bar Left")) {
            tabBar->setFocus();
            QTest::keyClick(tabBar, Qt::Key_Left);
        } else if (step.startsWith(QLatin1String("dialog "))) {
            ArithmoTest::SeenMessageBox seen;
            ArithmoTest::acceptNextMessageBox(&seen);
            w.action(what)->trigger();
            // Nothing left in the queue shows that the action did open a dialog and that it was
            // closed. A route on which no dialog appeared would otherwise pass unnoticed.
            QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);
        } else if (step == QLatin1String("help")) {
            w.action("actionContents")->trigger();
            auto* help = w.window->findChild<HelpDialog*>();
            // The help window has to be active before it is closed; otherwise the main window
            // would not have lost the keyboard and there would be nothing to get back.
            QVERIFY(QTest::qWaitForWindowActive(help));
            help->close();
        } else {
            // A misspelt step fails the row. Passed over in silence, it would leave the focus as
            // it was and the row would test another route than its name says.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    QCOMPARE(w.tabs->currentIndex(), 0);
    w.activateAfterDialog();
    w.typeWhereFocused(QStringLiteral("12\n"));
    // Nothing was answered before, so a total of 1 means that the two digits and Return arrived in
    // the answer field. The message names the widget that got them instead.
    QVERIFY2(w.score().startsWith(QStringLiteral("Total: 1 ")),
             qPrintable(QStringLiteral("nothing judged; the focus is on ") +
                        (QApplication::focusWidget()
                             ? QApplication::focusWidget()->metaObject()->className()
                             : "nothing")));
}

namespace
{

// Presets a module so that every question is the same: {group, key, value in C notation}.
void preset(const QString& group, const QStringList& settings)
{
    // Each setting has the form "key=value" and is split at the first '='. "firstmin=1,234.25" is
    // stored under group/firstmin.
    QSettings store;
    for (const QString& setting : settings) {
        const QString key = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        // Limits ending in "min" or "max" are numbers and are converted from C notation. Those
        // starting with "power" or "root" are left out, so "powermin=5" is stored as it stands,
        // like "decimalplaces" and "integersonly".
        const bool isNumber =
            key.endsWith(QLatin1String("min")) || key.endsWith(QLatin1String("max"));
        store.setValue(group + u'/' + key, isNumber && !key.startsWith(QLatin1String("power")) &&
                                                   !key.startsWith(QLatin1String("root"))
                                               ? number(value).toString()
                                               : value);
    }
}

// The table for both tests of how a solution is laid out. The rows mix long numbers, negative ones
// and decimals with different operators. It adds columns to the current table, so it has to be
// called from a _data slot.
void addSolutionRows()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("settings");

    QTest::newRow("multiplication with places")
        << "actionMultiplication"
        << "multiplicationmodule"
        << QStringList{"firstmin=1,234.25", "firstmax=1,234.25", "lastmin=12.5", "lastmax=12.5",
                       "decimalplaces=3"};
    // 35 digits before the point and 9 behind it. Putting "-9" in front turns the leading group
    // "12" into "-912", so the second operand is still grouped correctly and is longer by one
    // digit and the sign.
    const QString wide = QStringLiteral("12,345,678,901,234,567,890,123,456,789,012,345.123456789");
    QTest::newRow("addition of 44 digits") << "actionAddition"
                                           << "additionmodule"
                                           << QStringList{"firstmin=" + wide, "firstmax=" + wide,
                                                          "lastmin=-9" + wide, "lastmax=-9" + wide};
    QTest::newRow("negative numbers") << "actionAddition"
                                      << "additionmodule"
                                      << QStringList{"firstmin=-57,967.5", "firstmax=-57,967.5",
                                                     "lastmin=-1,000", "lastmax=-1,000"};
    QTest::newRow("subtraction of a negative")
        << "actionSubtraction"
        << "subtractionmodule"
        << QStringList{"firstmin=57,967", "firstmax=57,967", "lastmin=-1,000", "lastmax=-1,000"};
    QTest::newRow("negative power base")
        << "actionPowers"
        << "powersmodule"
        << QStringList{"min=-159,413.132", "max=-159,413.132", "powermin=5", "powermax=5"};
    QTest::newRow("root with places")
        << "actionRoots"
        << "rootsmodule"
        << QStringList{"min=98,765.4321", "max=98,765.4321",    "rootmin=3",
                       "rootmax=3",       "integersonly=false", "decimalplaces=20"};
}

// Shows the row's module with its settings, and the solution of a wrong answer.
void showSolution(Window& w)
{
    QFETCH(QString, action);
    QFETCH(QString, group);
    QFETCH(QStringList, settings);

    // The window exists already, but the module that counts is the one created by the trigger
    // below. That holds for the addition rows as well, where the running module is replaced by a
    // new one.
    preset(group, settings);
    w.show();
    w.action(action)->trigger();
    w.answer("x");
    QVERIFY(w.feedbackWords().startsWith(QLatin1String("Wrong! ")));
}

} // namespace

void TestMainWindow::solutionLinesEndBetweenWords_data()
{
    addSolutionRows();
}

// Each line of the solution ends between words: a word, a number above all, is broken only
// when it alone is wider than the feedback area.
void TestMainWindow::solutionLinesEndBetweenWords()
{
    Window w;
    showSolution(w);

    // Counts the line ends that were looked at. If nothing wrapped at any width, the loop would
    // have checked nothing, and the test must not pass.
    int wrapped = 0;
    for (int width : {0, 520, 800}) {
        w.window->resize(width, 400); // 0: as narrow as the window goes
        // The window may stay wider than asked because of its minimum size, so the wait is for at
        // least this width. For 0 it ends at once.
        QTRY_VERIFY(w.window->width() >= width);
        QTextDocument* document = w.feedback->document();
        // Asking for the size makes the document finish its layout. Without it, the lines read
        // below could still be incomplete or belong to the width before.
        document->documentLayout()->documentSize();
        const QTextBlock block = document->firstBlock();
        const QString text = block.text();
        QTextLayout* layout = block.layout();
        // Stops before the last line, which ends with the text and not at a break.
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int end = line.textStart() + line.textLength();
            ++wrapped;
            if (text[end - 1] == u' ')
                continue;
            // Finds the word around the break: from behind the space before it to the next space,
            // or to the end of the text when there is none. With no space in front, lastIndexOf()
            // gives -1 and the word starts at 0.
            const int from = int(text.lastIndexOf(u' ', end - 1)) + 1;
            const int to = int(text.indexOf(u' ', end));
            const QString word = text.mid(from, to < 0 ? -1 : to - from);
            const qreal wordWidth = QFontMetricsF(w.feedback->font()).horizontalAdvance(word);
            QVERIFY2(wordWidth > line.width(),
                     qPrintable(QStringLiteral("%1 px: a line ends inside \"%2\" after \"%3\"")
                                    .arg(w.window->width())
                                    .arg(words(word), words(text.mid(from, end - from)))));
        }
    }
    QVERIFY(wrapped > 0);
}

void TestMainWindow::solutionReadsInTheQuestionsOrder_data()
{
    addSolutionRows();
}

// Laid out, the solution shows its numbers left to right in the order the question shows them,
// and each one whole: its sign, digits and separators left to right in their own order. Right-
// to-left locales are the test here: their signs and separators carry a direction of their own.
void TestMainWindow::solutionReadsInTheQuestionsOrder()
{
    Window w;
    showSolution(w);
    w.window->resize(800, 400);
    const QString feedback = w.feedbackWords();

    const QTextBlock block = w.feedback->document()->firstBlock();
    // Forces the layout to be finished for the new window size, since the glyph positions read
    // below come from it.
    w.feedback->document()->documentLayout()->documentSize();
    const QString text = block.text();
    QTextLayout* layout = block.layout();
    // Each visible character of the expression as (line, x), in the text's own order.
    QList<std::pair<qreal, qreal>> places;
    QString shownInOrder;
    // Starts behind the '!' of "Wrong!", so that just the expression is checked. Format characters
    // and spaces are left out because they show no glyph whose position could be compared.
    for (int i = int(text.indexOf(u'!')) + 1; i < text.size(); ++i) {
        if (text[i].category() == QChar::Other_Format || text[i].isSpace())
            continue;
        const QList<QGlyphRun> runs = layout->glyphRuns(i, 1);
        QVERIFY2(!runs.isEmpty() && !runs.first().positions().isEmpty(), qPrintable(text.mid(i)));
        const QPointF at = runs.first().positions().first();
        // The height comes first, so comparing two pairs goes by line and then from left to right:
        // (10, 700) comes before (30, 5), as the start of a new line follows the end of the one
        // above.
        places.append({at.y(), at.x()});
        shownInOrder += text[i];
    }
    for (qsizetype i = 1; i < places.size(); ++i) {
        // The comparison is strict, so two characters drawn at the same spot fail as well as two
        // in the wrong order. The message names the pair and the whole expression.
        QVERIFY2(places[i - 1] < places[i],
                 qPrintable(QStringLiteral("\"%1\" shown before \"%2\" in %3")
                                .arg(shownInOrder[i], shownInOrder[i - 1], feedback)));
    }
}

// On a small screen (the suite runs on one of 800 x 600), no window reaches past its edges.
void TestMainWindow::windowsStayOnTheScreen()
{
    Window w;
    w.show();
    // Set once the window has loaded the stored fonts.
    Preferences& preferences = Preferences::instance();
    const QFont questionFont = preferences.getQuestionFont();
    const auto restore = qScopeGuard([&] { preferences.setQuestionFont(questionFont); });
    QFont huge = questionFont;
    // A question font of this size makes the sample in the preferences dialog large, which puts
    // its layout under pressure on a small screen.
    huge.setPointSize(96);
    preferences.setQuestionFont(huge);
    const QRect screen = w.window->screen()->availableGeometry();
    // Returns an empty text when the window fits and a description of the overhang when it does
    // not, so callers can use the result both as the condition and as the message. The frame is
    // included, because the title bar must be reachable too.
    const auto onScreen = [&screen](QWidget* window) {
        return screen.contains(window->frameGeometry())
                   ? QString()
                   : QStringLiteral("%1 reaches past %2")
                         .arg(QDebug::toString(window->frameGeometry()), QDebug::toString(screen));
    };

    // Starts with an error text that the handler replaces. If the dialog does not open, this text
    // remains and the final check fails with it.
    QString preferencesSeen = QStringLiteral("no preferences dialog");
    ArithmoTest::answerNextModal([&](QWidget* dialog) {
        QVERIFY(qobject_cast<PreferencesDialog*>(dialog));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        preferencesSeen = onScreen(dialog);
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLineEdit*>(control))
                continue;
            // The position of a control is relative to its own parent, which may be nested, so it
            // is mapped to the dialog before being compared with the dialog's area. A dialog that
            // fits the screen could still cut off its buttons.
            const QRect shown(control->mapTo(dialog, QPoint()), control->size());
            if (!dialog->rect().contains(shown))
                preferencesSeen += control->objectName() + QStringLiteral(" is cut off; ");
        }
        // Closes the dialog without applying anything; trigger() returns only after that.
        static_cast<QDialog*>(dialog)->reject();
    });
    w.action("actionPreferences")->trigger();
    QVERIFY2(preferencesSeen.isEmpty(), qPrintable(preferencesSeen));

    w.action("actionContents")->trigger();
    auto* help = w.window->findChild<HelpDialog*>();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QString helpSeen = onScreen(help);
    QVERIFY2(helpSeen.isEmpty(), qPrintable(helpSeen));
}

// (-159,413.132)^12 is positive; written without parentheses it would read as -(159,413.132^12).
void TestMainWindow::negativePowerBaseHasParentheses()
{
    // The text in the notation of the locale, used three times: for the store, for the question
    // and for the expected solution.
    const QString base = number("-159,413.132").toString();
    QSettings settings;
    settings.setValue("powersmodule/min", base);
    settings.setValue("powersmodule/max", base);
    settings.setValue("powersmodule/powermin", 12);
    settings.setValue("powersmodule/powermax", 12);
    Window w;
    w.show();
    w.action("actionPowers")->trigger();

    auto* display = w.window->findChild<QuestionDisplayForm*>();
    QCOMPARE(display->currentLayout().texts.first().text, "(" + base + ")");
    // Removes the sign by its length, as it can be more than one character in some locales. The
    // accessible name says "negative" in words and continues with the magnitude alone.
    const QString magnitude = base.mid(QLocale::system().negativeSign().size());
    QCOMPARE(display->accessibleName(),
             "open parenthesis negative " + magnitude + " close parenthesis to the power of 12");

    w.answer("1");
    BigFixedPoint power = number("-159,413.132").pow(12);
    // Three decimals multiplied twelve times would give 36 decimal places. The expected solution
    // has none, so they are dropped here before the comparison.
    power.setDecimalPlaces(0);
    QVERIFY(!(power < 0));
    // Whatever marks keep the numbers whole on screen, the characters are these.
    const auto visible = [](QString text) {
        // Goes further than words() and removes the whole class of format characters, among them
        // direction marks inside a negative sign. Expected and shown text both pass through it, so
        // they are treated alike.
        text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
        return text.replace(QChar::Nbsp, u' ');
    };
    QCOMPARE(visible(w.feedback->toPlainText()),
             visible("Wrong! (" + base + ")^12 = " + power.toString()));
}

// The test class with its Q_OBJECT is defined in a .cpp file, so the code that moc generates for
// it is included below, after the class is complete.
ARITHMO_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
