/*
 * Opens the main window in the language of the system locale and checks its texts, the room for
 * its score line and its keyboard access. init() installs the translator before each test or data
 * row and cleanup() takes it out again, so the windows, which are local to the tests, live
 * entirely in between. The expected texts are picked by the same system locale; one run therefore
 * covers one language, and the others need runs under other locales. The helpers find repeated
 * mnemonics and pair the fields of a settings form with their labels.
 */
#include "arithmotest.h"
#include "mainwindow.h"
#include "translation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>

#include <memory>
#include <set>

namespace
{

// What the user sees in the system locale's language.
struct Expected {
    QString mainTab;
    QString settingsTab;
    // The menu titles include their "&", since QMenu::title() returns the text with the mark in
    // it.
    QString fileMenu;
    QString practiceMenu;
    QString firstNumberLabel;
    QString rangeErrorTitle;
    QString rangeErrorText;
    // Compared with the start of the feedback only, trailing space included; what follows is left
    // open.
    QString wrongPrefix;
    // Looked for anywhere in the status bar message, as the numbers around it vary.
    QString scoreWords;
};

Expected expectedForSystemLanguage()
{
    // Only the language counts, not the territory: a pt_PT system expects the same Portuguese
    // texts as pt_BR. The values in each case are matched to the fields of Expected by position,
    // so a new field needs a value at the same place in all six lists.
    switch (QLocale::system().language()) {
    case QLocale::Spanish:
        return {"Principal",
                "Configuración",
                "&Archivo",
                "&Práctica",
                "Primer número",
                "Error de validación del intervalo",
                "El máximo del primer número es menor que el mínimo.",
                "¡Incorrecto! ",
                "de aciertos"};
    case QLocale::French:
        return {"Principal",
                "Paramètres",
                "&Fichier",
                "&Exercices",
                "Premier nombre",
                "Erreur de validation de l'intervalle",
                "Le maximum du premier nombre est inférieur au minimum.",
                "Faux ! ",
                "de réussite"};
    case QLocale::German:
        return {"Rechnen",
                "Einstellungen",
                "&Datei",
                "&Übungen",
                "Erste Zahl",
                "Ungültiger Bereich",
                "Das Maximum der ersten Zahl ist kleiner als das Minimum.",
                "Falsch! ",
                "Erfolgsquote"};
    case QLocale::Italian:
        return {"Principale",
                "Impostazioni",
                "&File",
                "&Esercizi",
                "Primo numero",
                "Errore di convalida dell'intervallo",
                "Il massimo del primo numero è minore del minimo.",
                "Sbagliato! ",
                "di risposte esatte"};
    case QLocale::Portuguese:
        return {"Principal",
                "Configurações",
                "&Arquivo",
                "&Praticar",
                "Primeiro número",
                "Erro de validação do intervalo",
                "O máximo do primeiro número é menor que o mínimo.",
                "Errado! ",
                "de acertos"};
    default:
        // Any language without a catalog gets the English source texts.
        return {"Main",
                "Settings",
                "&File",
                "&Practice",
                "First Number",
                "Range Validation Error",
                "Maximum of first number is smaller than the minimum.",
                "Wrong! ",
                "success rate"};
    }
}

// The letters of the menu entries' mnemonics; a repeated letter would reach only one entry.
QStringList clashingMnemonics(const QList<QAction*>& actions)
{
    QStringList seen;
    QStringList clashes;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        // "&File" gives Alt+F. A text without a mark gives an empty sequence, which must not be
        // recorded, or two unmarked entries would count as a clash.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        const QString letter = key.toString();
        if (seen.contains(letter))
            clashes << action->text();
        // Only the later entry of a clash is reported: of "&File" and "&Find" the list names
        // "&Find".
        seen << letter;
    }
    return clashes;
}

// The fields of a settings form: what a person types into, ticks or picks.
QList<QWidget*> formFields(QWidget* form)
{
    // findChildren() searches at all depths, so fields inside nested containers are found too, and
    // so would be the line edit within an editable combo box.
    QList<QWidget*> fields;
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractButton*>(child) ||
            qobject_cast<QComboBox*>(child))
            fields << child;
    }
    return fields;
}

QLabel* labelOf(QWidget* form, const QWidget* field)
{
    // The buddy link is what makes a label's mnemonic move the focus to its field, so a label that
    // merely stands next to the field does not count. Without such a label the result is null,
    // which the caller has to check.
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

} // namespace

class TestTranslatedWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowFormAndWarningSpeakTheSystemLanguage();
    void narrowestWindowShowsTheScoreLine();
    void menuMnemonicsDoNotClash();
    void settingsFieldsAreNamedAndReachableByKeyboard_data();
    void settingsFieldsAreNamedAndReachableByKeyboard();

private:
    // The application holds no more than a pointer to an installed translator, so this object has
    // to live until cleanup() has removed it.
    std::unique_ptr<QTranslator> translator;
};

void TestTranslatedWindow::init()
{
    // Settings are shared by the tests of this program: the ranges stored by
    // narrowestWindowShowsTheScoreLine() must not decide the questions of a later test.
    ArithmoTest::clearSettings();
    // Installed by the function main() calls.
    translator.reset(installTranslation(*qApp));
    // The pointer is used unchecked: installTranslation() is expected to return an object in any
    // locale, and an empty one when no catalog fits.
    const bool loaded = !translator->isEmpty();
    const QLocale::Language language = QLocale::system().language();
    // Fails in both directions: when one of the five languages finds no catalog, and when another
    // language gets one.
    QCOMPARE(loaded, language == QLocale::Spanish || language == QLocale::French ||
                         language == QLocale::German || language == QLocale::Italian ||
                         language == QLocale::Portuguese);
}

void TestTranslatedWindow::cleanup()
{
    // Removed before it is deleted, so that no text is looked up in a translator that is going
    // away.
    QApplication::removeTranslator(translator.get());
    translator.reset();
}

void TestTranslatedWindow::windowFormAndWarningSpeakTheSystemLanguage()
{
    const Expected expected = expectedForSystemLanguage();
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    // The other steps rely on these positions as well: the exercise is tab 0 and the settings are
    // tab 1.
    QCOMPARE(tabs->tabText(0), expected.mainTab);
    QCOMPARE(tabs->tabText(1), expected.settingsTab);
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("menuFile"))->title(), expected.fileMenu);
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("menuModules"))->title(),
             expected.practiceMenu);

    // A wrong answer: feedback and score line come from the catalog too.
    auto* answer = window.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    // "x" is not a number, so the answer is wrong whatever the question is.
    answer->setText(QStringLiteral("x"));
    QTest::keyClick(answer, Qt::Key_Return);
    const QString feedback =
        window.findChild<QTextEdit*>(QStringLiteral("textEdit"))->toPlainText();
    QVERIFY2(feedback.startsWith(expected.wrongPrefix), qPrintable(feedback));
    const QString score = window.findChild<QStatusBar*>()->currentMessage();
    QVERIFY2(score.contains(expected.scoreWords), qPrintable(score));

    // The settings form of the addition module, and its range warning.
    tabs->setCurrentIndex(1);
    auto* form = tabs->widget(1);
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("firstNumberLabel"))->text(),
             expected.firstNumberLabel);
    // A minimum of 50 with a maximum of 10 is the invalid range. It is noticed on leaving the
    // settings tab, not while typing.
    form->findChild<QLineEdit*>(QStringLiteral("minNumberLineEdit"))->setText(QStringLiteral("50"));
    form->findChild<QLineEdit*>(QStringLiteral("maxNumberLineEdit"))->setText(QStringLiteral("10"));
    ArithmoTest::SeenMessageBox seen;
    // Has to be set up before the tab changes: the warning appears within setCurrentIndex(), and
    // the code after that call expects it to be answered already.
    ArithmoTest::acceptNextMessageBox(&seen);
    tabs->setCurrentIndex(0);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, expected.rangeErrorTitle);
    QCOMPARE(seen.text, expected.rangeErrorText);
    // With the range invalid, the window goes back to the settings tab instead of showing the
    // exercise.
    QCOMPARE(tabs->currentIndex(), 1);
}

// However narrow the window is made, the score line of a long session shows whole, in the
// language the window speaks.
void TestTranslatedWindow::narrowestWindowShowsTheScoreLine()
{
    {
        // Stored before the window is constructed, so that it finds them. With minimum and maximum
        // both 7, each operand can only be 7, and 14 is the right answer each time.
        QSettings settings; // every question 7 + 7
        for (const char* key : {"firstmin", "firstmax", "lastmin", "lastmax"})
            settings.setValue(QStringLiteral("additionmodule/") + QLatin1String(key),
                              QStringLiteral("7"));
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt holds the window to its minimum width, so asking for 0 gives the narrowest one a user can
    // reach.
    window.resize(0, 400); // as narrow as it goes
    auto* answer = window.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    // Until every count has three digits: 111 right, 110 wrong, 50.23 %.
    for (int i = 0; i < 221; ++i) {
        // Even values of i answer right. From 0 to 220 there are 111 even and 110 odd ones, and
        // 111 / 221 is 0.50226.
        answer->setText(i % 2 ? QStringLiteral("x") : QStringLiteral("14"));
        QTest::keyClick(answer, Qt::Key_Return);
    }
    auto* statusBar = window.findChild<QStatusBar*>();
    const QString score = statusBar->currentMessage();
    // Makes sure that the long score line is really on show before its width is measured. The
    // percentage is expected with a decimal point in any language.
    QVERIFY2(score.contains(QLatin1String("221")) && score.contains(QLatin1String("50.23")),
             qPrintable(score));
    // QStatusBar paints its message from 6 pixels in to 12 pixels short of its end, or to the
    // size grip.
    const auto* grip = statusBar->findChild<QSizeGrip*>();
    // In a status bar 400 pixels wide without a visible grip the text may reach to 388, which
    // leaves 388 - 6 = 382 pixels for it.
    const int right = grip && grip->isVisible() ? grip->x() : statusBar->width() - 12;
    const int needed = statusBar->fontMetrics().horizontalAdvance(score);
    QVERIFY2(
        6 + needed <= right,
        qPrintable(
            QStringLiteral("%1 pixels of \"%2\" in %3").arg(needed).arg(score).arg(right - 6)));
}

void TestTranslatedWindow::menuMnemonicsDoNotClash()
{
    MainWindow window;
    // Menu titles compete with each other, and entries only with those of the same menu. An entry
    // may therefore share its letter with a title or with an entry of another menu.
    const QList<QAction*> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 4);
    QVERIFY2(clashingMnemonics(menus).isEmpty(), qPrintable(clashingMnemonics(menus).join(u' ')));
    for (const QAction* entry : menus) {
        QVERIFY(entry->menu());
        const QStringList clashes = clashingMnemonics(entry->menu()->actions());
        QVERIFY2(clashes.isEmpty(),
                 qPrintable(entry->text() + QStringLiteral(": ") + clashes.join(u' ')));
    }
}

void TestTranslatedWindow::settingsFieldsAreNamedAndReachableByKeyboard_data()
{
    QTest::addColumn<QString>("action");
    // The row name doubles as the end of the action's object name: "Powers" triggers
    // "actionPowers".
    for (const char* module :
         {"Addition", "Subtraction", "Multiplication", "Division", "Powers", "Roots"})
        QTest::newRow(module) << QStringLiteral("action") + QLatin1String(module);
}

// A screen reader tells the fields apart only by their names, and Alt with a label's underlined
// letter must reach its field: two labels with one letter, or a label with the letter of a menu,
// would leave a field out of reach.
void TestTranslatedWindow::settingsFieldsAreNamedAndReachableByKeyboard()
{
    QFETCH(QString, action);

    MainWindow window;
    window.show();
    window.activateWindow();
    // An exposed window is not enough here: hasFocus() is true only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.findChild<QAction*>(action)->trigger();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(1);
    // Looked up after the module is chosen, because the fields of the form differ between modules.
    QWidget* form = tabs->widget(1);
    const QList<QWidget*> fields = formFields(form);
    // With no fields found, the loops below would pass without checking anything.
    QVERIFY(fields.size() >= 4);

    std::set<QString> names;
    std::set<QKeySequence> keys;
    // The menu letters go in first, so a label that repeats one of them fails at the insertion
    // below just like a label that repeats another label.
    for (const QAction* menu : window.menuBar()->actions())
        keys.insert(QKeySequence::mnemonic(menu->text()));
    // Keys are collected first and pressed later: only when all are known to differ does each one
    // have a single target.
    QList<std::pair<QWidget*, QKeySequence>> reachable;
    for (QWidget* field : fields) {
        const QString what = field->objectName();
        QLabel* label = labelOf(form, field);
        QVERIFY2(label, qPrintable(what + QStringLiteral(" has no label")));
        // On Linux a combo box's accessible name is its current item; screen readers name it
        // after the label its labelled-by relation points to.
        QWidget* named = qobject_cast<QComboBox*>(field) ? static_cast<QWidget*>(label) : field;
        const QString name = QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(what));
        // insert() returns false in second when the name is already there, which means two fields
        // would sound the same.
        QVERIFY2(names.insert(name).second, qPrintable(what + QStringLiteral(": ") + name));
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        QVERIFY2(!key.isEmpty(), qPrintable(label->text()));
        QVERIFY2(keys.insert(key).second, qPrintable(label->text()));
        reachable << std::pair{field, key};
    }

    for (const auto& [field, key] : reachable) {
        // A disabled field cannot take the focus, so its key is not tried; its label and name were
        // still checked above.
        if (!field->isEnabled())
            continue;
        auto* box = qobject_cast<QAbstractButton*>(field);
        // Noted before the key is pressed, since the key itself toggles the box.
        const bool checked = box && box->isChecked();
        QTest::keySequence(&window, key);
        QVERIFY2(field->hasFocus(),
                 qPrintable(key.toString() + QStringLiteral(" missed ") + field->objectName()));
        // The label's shortcut clicks a button with a short animation, so the new state arrives a
        // moment later and has to be waited for.
        if (box) {
            // The letter also ticks the box; untick it so that it disables no later field.
            QTRY_COMPARE(box->isChecked(), !checked);
            box->click();
        }
    }

    // The names below are written in English, so they can be compared only where no translation is
    // installed.
    if (QLocale::system().language() == QLocale::English) {
        const auto nameOf = [form](const char* field) {
            return QAccessible::queryAccessibleInterface(
                       form->findChild<QWidget*>(QLatin1String(field)))
                ->text(QAccessible::Name);
        };
        // Used to tell the forms apart: where this field is missing, the first number is expected
        // to be called the base number.
        const bool twoOperands = form->findChild<QWidget*>(QStringLiteral("secondMaxLineEdit"));
        QCOMPARE(nameOf("minNumberLineEdit"), twoOperands ? QStringLiteral("First number, minimum")
                                                          : QStringLiteral("Base number, minimum"));
        if (twoOperands)
            QCOMPARE(nameOf("secondMaxLineEdit"), QStringLiteral("Second number, maximum"));
    }
}

ARITHMO_TEST_MAIN(TestTranslatedWindow)
#include "tst_translatedwindow.moc"
