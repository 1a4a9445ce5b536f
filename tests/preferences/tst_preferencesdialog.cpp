/*
 * Operates PreferencesDialog the way a user would and checks its sample lines, the Preferences
 * store and the number of notifications. A pick in a font dialog changes just the sample line;
 * Apply or OK carries it to the store. changeFont() queues a handler for the font dialog and then
 * clicks the button, in that order, since the result is read as soon as the click returns. init()
 * resets the stored fonts and drops queued handlers before each test, and cleanup() checks that
 * none was left unused.
 */
#include "arithmotest.h"

#include "preferences.h"
#include "preferencesdialog.h"
#include "preferenceslistener.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace
{

// Counts from its construction on, so a test has to set up the stored fonts before creating it.
class CountingListener : public PreferencesListener
{
public:
    CountingListener() { Preferences::instance().addListener(this); }
    ~CountingListener() { Preferences::instance().removeListener(this); }
    void preferencesChanged() override { ++calls; }
    int calls = 0;
};

// What the test does with the font dialog a Change button opens.
enum class FontChoice { None, Pick, Close };

// The stored and wanted fonts differ in family and size, and question and answer differ from each
// other, so a font that lands in the wrong place fails a comparison.
const QFont storedQuestion(QStringLiteral("Liberation Sans"), 11, QFont::Normal);
const QFont storedAnswer(QStringLiteral("Liberation Sans"), 13, QFont::Bold);
const QFont wantedQuestion(QStringLiteral("Liberation Mono"), 17, QFont::Normal);
const QFont wantedAnswer(QStringLiteral("Liberation Serif"), 23, QFont::Normal, true);

// Searches nested children too. A wrong name or a wrong type ends the whole program through
// qFatal(), so callers can use the result without a null check.
template <typename T> T* child(const QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Clicks a Change button and answers the font dialog it opens. Returns the font the dialog
// offered at first and, once confirmed, the font it handed back.
struct FontDialogRun {
    QFont offered;
    // Filled for Pick only; for None and Close it stays a default QFont.
    QFont picked;
};

FontDialogRun changeFont(QPushButton* button, FontChoice choice, const QFont& wanted)
{
    FontDialogRun run;
    // Returns before anything is queued, as a handler without a dialog would make cleanup() fail.
    if (choice == FontChoice::None)
        return run;
    // run is captured by reference and must still exist when the handler runs, which holds while
    // click() below opens the dialog. The choice and the font are captured as copies.
    ArithmoTest::answerNextModal([&run, choice, wanted](QWidget* modal) {
        auto* dialog = qobject_cast<QFontDialog*>(modal);
        if (!dialog) {
            // Records the failure without returning, unlike the QFAIL macro, so the unexpected
            // window can still be closed and does not hold up the test.
            QTest::qFail("expected the font dialog", __FILE__, __LINE__);
            modal->close();
            return;
        }
        run.offered = dialog->currentFont();
        if (choice == FontChoice::Close) {
            // Selected although the dialog is then rejected, so that the test shows an abandoned
            // choice being dropped.
            dialog->setCurrentFont(wanted);
            dialog->reject();
            return;
        }
        dialog->setCurrentFont(wanted);
        // Read back before accepting, so that later checks compare with the font the dialog really
        // held, including attributes that wanted leaves open.
        run.picked = dialog->currentFont();
        dialog->accept();
    });
    button->click();
    return run;
}

// How many pixels of its text a line edit hides. A right-aligned text too wide for its line is
// scrolled so that the cursor stays in sight; the line scrolls when it paints. Only a text that
// fits stays put while the cursor goes from its end to its start.
int hiddenPixels(QLineEdit* line)
{
    line->setCursorPosition(line->text().size());
    // Painting to a pixmap makes the line scroll to the cursor; without it the rectangle read next
    // could belong to the old scroll position.
    line->grab();
    const int end = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    line->setCursorPosition(0);
    line->grab();
    const int start = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    // The cursor's way from start to end is the visible part of the text. A text 300 pixels wide
    // whose cursor moves by 200 hides 100; if it fits, the cursor moves by the full 300 and the
    // result is 0.
    return QFontMetrics(line->font()).horizontalAdvance(line->text()) - (end - start);
}

} // namespace

// Needed for the enum to be a table column. It comes after the unnamed namespace because the macro
// has to be used at global scope.
Q_DECLARE_METATYPE(FontChoice)

class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Handlers left behind by a failed test would otherwise answer the dialogs of the next
        // one.
        ArithmoTest::clearModalAnswers();
        Preferences::instance().setQuestionFont(storedQuestion);
        Preferences::instance().setAnswerFont(storedAnswer);
    }

    // A handler still waiting means that a click did not open the dialog it should have.
    void cleanup() { QCOMPARE(ArithmoTest::pendingModalAnswers(), 0); }

    void opensWithTextsAndTheStoredFonts()
    {
        PreferencesDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        // Taken before the dialog is shown, with small stored fonts. samplesShowWhole() uses the
        // same numbers as the least width and height.
        QCOMPARE(dialog.size(), QSize(563, 207));
        QCOMPARE(child<QGroupBox>(dialog, "fontsGroupBox")->title(), QStringLiteral("Fonts"));
        QCOMPARE(child<QLabel>(dialog, "questionFontLabel")->text(), QStringLiteral("Question"));
        QCOMPARE(child<QLabel>(dialog, "answerLabel")->text(), QStringLiteral("Answer"));
        QCOMPARE(child<QPushButton>(dialog, "questionFontButton")->text(),
                 QStringLiteral("Change"));
        QCOMPARE(child<QPushButton>(dialog, "answerFontButton")->text(), QStringLiteral("Change"));
        QCOMPARE(child<QDialogButtonBox>(dialog, "preferencesButtonBox")->standardButtons(),
                 QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);

        for (const auto& [name, stored] : {std::pair("questionFontLineEdit", storedQuestion),
                                           std::pair("answerFontLineEdit", storedAnswer)}) {
            auto* sample = child<QLineEdit>(dialog, name);
            QCOMPARE(sample->text(), QStringLiteral("+-1,234,567,890.00"));
            QCOMPARE(sample->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            QVERIFY(!sample->isReadOnly());
            QCOMPARE(sample->font(), stored);
        }
    }

    void samplesShowWhole_data()
    {
        QTest::addColumn<QFont>("stored");
        // A default QFont marks a row without a pick, since an invalid font value does not exist
        // to stand for it.
        QTest::addColumn<QFont>("picked"); // chosen with Change, unless it is the default QFont
        QTest::addColumn<bool>("whole");   // false: wider than the screen

        // The store's default, Arial 30 (Liberation Sans stands in), and the designer's font.
        QTest::newRow("default font") << QFont(QStringLiteral("Arial"), 30) << QFont() << true;
        QTest::newRow("default font, bold")
            << QFont(QStringLiteral("Arial"), 30, QFont::Bold) << QFont() << true;
        // The rows with a picked font start small, so the dialog has to adapt while it is already
        // open; the others need the room from the start.
        QTest::newRow("larger font picked")
            << storedQuestion << QFont(QStringLiteral("Liberation Sans"), 44, QFont::Bold) << true;
        QTest::newRow("font too large for the screen")
            << storedQuestion << QFont(QStringLiteral("Liberation Sans"), 96, QFont::Bold) << false;
        QTest::newRow("too large, stored")
            << QFont(QStringLiteral("Liberation Sans"), 160) << QFont() << false;
    }

    // Each sample shows its whole text where the screen has room. Where it has not, the dialog
    // still keeps within the screen with every control on it.
    void samplesShowWhole()
    {
        QFETCH(QFont, stored);
        QFETCH(QFont, picked);
        QFETCH(bool, whole);

        // Has to come before the dialog is built, which takes its sample fonts from the store.
        Preferences::instance().setQuestionFont(stored);
        Preferences::instance().setAnswerFont(stored);
        PreferencesDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (picked != QFont()) {
            changeFont(child<QPushButton>(dialog, "questionFontButton"), FontChoice::Pick, picked);
            changeFont(child<QPushButton>(dialog, "answerFontButton"), FontChoice::Pick, picked);
        }
        for (const char* name : {"questionFontLineEdit", "answerFontLineEdit"}) {
            auto* sample = child<QLineEdit>(dialog, name);
            if (whole) {
                // Retries while events are processed, since a new font may change the layout a
                // little later. One pixel is allowed for rounding.
                QTRY_VERIFY2(hiddenPixels(sample) <= 1,
                             qPrintable(QStringLiteral("%1 hides %2 pixels of its text")
                                            .arg(QLatin1String(name))
                                            .arg(hiddenPixels(sample))));
            } else {
                // Makes sure that the row really is a case where the text cannot fit; otherwise
                // the checks below would say nothing about a crowded screen.
                QVERIFY(hiddenPixels(sample) > 0);
            }
        }
        QVERIFY(dialog.width() >= 563 && dialog.height() >= 207);
        // The available area leaves out space reserved by the desktop, and the frame geometry
        // includes the title bar, so the window has to fit with its decoration.
        const QRect screen = dialog.screen()->availableGeometry();
        QTRY_VERIFY2(screen.contains(dialog.frameGeometry()),
                     qPrintable(QDebug::toString(dialog.frameGeometry())));
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)) {
                // The controls sit at different depths of the widget tree, so each position is
                // converted to the dialog's coordinates before the comparison.
                QVERIFY2(dialog.rect().contains(
                             QRect(control->mapTo(&dialog, QPoint()), control->size())),
                         qPrintable(control->objectName()));
            }
        }
    }

    // Two buttons read "Change"; a screen reader must tell them apart.
    void screenReaderNamesEveryControl()
    {
        PreferencesDialog dialog;
        // Asks for the name through the accessibility interface, which is what a screen reader
        // receives, not the visible text of the widget.
        const auto name = [&dialog](const char* object) {
            return QAccessible::queryAccessibleInterface(child<QWidget>(dialog, object))
                ->text(QAccessible::Name);
        };
        QCOMPARE(name("questionFontLineEdit"), QStringLiteral("Question"));
        QCOMPARE(name("answerFontLineEdit"), QStringLiteral("Answer"));
        QCOMPARE(name("questionFontButton"), QStringLiteral("Change the question font"));
        QCOMPARE(name("answerFontButton"), QStringLiteral("Change the answer font"));
    }

    void fontsReachTheStoreOnlyWhenApplied_data()
    {
        QTest::addColumn<FontChoice>("questionChoice");
        QTest::addColumn<FontChoice>("answerChoice");
        // The buttons to click, in this order; the last one decides the result of a closed dialog.
        QTest::addColumn<QList<QDialogButtonBox::StandardButton>>("buttons");
        // One for each font that changes in the store, so two picks confirmed together count 2.
        QTest::addColumn<int>("notifications");
        QTest::addColumn<bool>("stillOpen");

        using B = QDialogButtonBox;
        using C = FontChoice;
        QTest::newRow("question picked, Cancel")
            << C::Pick << C::None << QList{B::Cancel} << 0 << false;
        QTest::newRow("answer picked, Apply") << C::None << C::Pick << QList{B::Apply} << 1 << true;
        // Cancel does not take back what Apply has stored: the font stays, there is no second
        // notification, and the dialog still ends as rejected.
        QTest::newRow("answer picked, Apply, Cancel")
            << C::None << C::Pick << QList{B::Apply, B::Cancel} << 1 << false;
        QTest::newRow("nothing picked, OK") << C::None << C::None << QList{B::Ok} << 0 << false;
        QTest::newRow("both picked, OK") << C::Pick << C::Pick << QList{B::Ok} << 2 << false;
        // OK finds nothing left to store after Apply, so the count stays at 2 and does not reach
        // 4.
        QTest::newRow("both picked, Apply, OK")
            << C::Pick << C::Pick << QList{B::Apply, B::Ok} << 2 << false;
        QTest::newRow("font dialogs closed, OK")
            << C::Close << C::Close << QList{B::Ok} << 0 << false;
        QTest::newRow("question closed, answer picked, OK")
            << C::Close << C::Pick << QList{B::Ok} << 1 << false;
    }

    void fontsReachTheStoreOnlyWhenApplied()
    {
        QFETCH(FontChoice, questionChoice);
        QFETCH(FontChoice, answerChoice);
        QFETCH(QList<QDialogButtonBox::StandardButton>, buttons);
        QFETCH(int, notifications);
        QFETCH(bool, stillOpen);

        PreferencesDialog dialog;
        dialog.show();
        auto* questionSample = child<QLineEdit>(dialog, "questionFontLineEdit");
        auto* answerSample = child<QLineEdit>(dialog, "answerFontLineEdit");
        CountingListener listener;

        const FontDialogRun question = changeFont(child<QPushButton>(dialog, "questionFontButton"),
                                                  questionChoice, wantedQuestion);
        const FontDialogRun answer =
            changeFont(child<QPushButton>(dialog, "answerFontButton"), answerChoice, wantedAnswer);
        // Picking must not touch the store; the notifications expected by the row may come only
        // from the buttons clicked further down.
        QCOMPARE(listener.calls, 0);

        // Each font dialog starts from its own sample line; a confirmed pick shows there at once.
        for (const auto& [choice, run, sample, stored, wanted] :
             {std::tuple(questionChoice, question, questionSample, storedQuestion, wantedQuestion),
              std::tuple(answerChoice, answer, answerSample, storedAnswer, wantedAnswer)}) {
            // Without a click there was no font dialog, and run.offered is just a default QFont.
            if (choice != FontChoice::None) {
                QCOMPARE(run.offered.family(), stored.family());
                QCOMPARE(run.offered.pointSize(), stored.pointSize());
                QCOMPARE(run.offered.bold(), stored.bold());
            }
            if (choice == FontChoice::Pick) {
                QCOMPARE(run.picked.family(), wanted.family());
                QCOMPARE(run.picked.pointSize(), wanted.pointSize());
                QCOMPARE(run.picked.italic(), wanted.italic());
                // The sample must equal the font handed back as a whole, while the lines above
                // compare with the wanted font only in the attributes the test chose.
                QCOMPARE(sample->font(), run.picked);
            } else {
                // Covers Close as well as None: a rejected dialog leaves the sample as it was.
                QCOMPARE(sample->font(), stored);
            }
        }

        auto* box = child<QDialogButtonBox>(dialog, "preferencesButtonBox");
        for (QDialogButtonBox::StandardButton button : buttons)
            box->button(button)->click();

        QCOMPARE(listener.calls, notifications);
        QCOMPARE(dialog.isVisible(), stillOpen);
        // A dialog that is still open after Apply has no result to check yet.
        if (!stillOpen)
            QCOMPARE(dialog.result(), buttons.last() == QDialogButtonBox::Ok ? QDialog::Accepted
                                                                             : QDialog::Rejected);

        // Apply anywhere in the list is enough, even if Cancel follows; a list with Cancel alone
        // leaves this false.
        const bool applied =
            buttons.contains(QDialogButtonBox::Apply) || buttons.contains(QDialogButtonBox::Ok);
        const auto expected = [applied](FontChoice choice, const FontDialogRun& run,
                                        const QFont& stored) {
            // The store takes the picked font only if it was both confirmed in its font dialog and
            // applied; in the other cases the stored one must remain.
            return applied && choice == FontChoice::Pick ? run.picked : stored;
        };
        QCOMPARE(Preferences::instance().getQuestionFont(),
                 expected(questionChoice, question, storedQuestion));
        QCOMPARE(Preferences::instance().getAnswerFont(),
                 expected(answerChoice, answer, storedAnswer));
    }

    // A stored font leaves some attributes to the widget it is shown in; the sample line fills
    // them from the application font, which must not pass for a change the user made.
    void inheritedAttributesAreNoChange()
    {
        // Kept so that the font of the whole application can be put back; later tests would
        // otherwise run with bold italic widgets.
        const QFont applicationFont = QApplication::font();
        QFont bold = applicationFont;
        bold.setBold(true);
        bold.setItalic(true);
        QApplication::setFont(bold);

        // Sets family and size only. Weight and slant stay open, so the sample line takes them
        // from the bold italic application font.
        const QFont partial(QStringLiteral("Liberation Sans"), 15);
        Preferences::instance().setQuestionFont(partial);
        Preferences::instance().setAnswerFont(partial);
        CountingListener listener;
        {
            // The block destroys the dialog before the application font changes back, so the
            // change does not reach its sample lines.
            PreferencesDialog dialog;
            dialog.show();
            child<QDialogButtonBox>(dialog, "preferencesButtonBox")
                ->button(QDialogButtonBox::Ok)
                ->click();
        }
        // Put back before the checks, because a failed QCOMPARE returns at once and would skip
        // this line.
        QApplication::setFont(applicationFont);

        QCOMPARE(listener.calls, 0);
        QCOMPARE(Preferences::instance().getQuestionFont(), partial);
        // Would be bold if the sample's completed font had been written back on OK.
        QVERIFY(!Preferences::instance().getAnswerFont().bold());
    }
};

ARITHMO_TEST_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"
