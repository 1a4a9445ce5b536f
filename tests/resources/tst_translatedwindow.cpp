#include "arithmotest.h"
#include "mainwindow.h"
#include "translation.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>

#include <memory>

namespace
{

// What the user sees in the system locale's language.
struct Expected {
    QString mainTab;
    QString settingsTab;
    QString fileMenu;
    QString practiceMenu;
    QString firstNumberLabel;
    QString rangeErrorTitle;
    QString rangeErrorText;
    QString wrongPrefix;
    QString scoreWords;
};

Expected expectedForSystemLanguage()
{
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
    default:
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
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        const QString letter = key.toString();
        if (seen.contains(letter))
            clashes << action->text();
        seen << letter;
    }
    return clashes;
}

} // namespace

class TestTranslatedWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowFormAndWarningSpeakTheSystemLanguage();
    void menuMnemonicsDoNotClash();

private:
    std::unique_ptr<QTranslator> translator;
};

void TestTranslatedWindow::init()
{
    ArithmoTest::clearSettings();
    // Installed by the function main() calls.
    translator.reset(installTranslation(*qApp));
    const bool loaded = !translator->isEmpty();
    QCOMPARE(loaded, QLocale::system().language() == QLocale::Spanish ||
                         QLocale::system().language() == QLocale::French);
}

void TestTranslatedWindow::cleanup()
{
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
    QCOMPARE(tabs->tabText(0), expected.mainTab);
    QCOMPARE(tabs->tabText(1), expected.settingsTab);
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("menuFile"))->title(), expected.fileMenu);
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("menuModules"))->title(),
             expected.practiceMenu);

    // A wrong answer: feedback and score line come from the catalog too.
    auto* answer = window.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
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
    form->findChild<QLineEdit*>(QStringLiteral("minNumberLineEdit"))->setText(QStringLiteral("50"));
    form->findChild<QLineEdit*>(QStringLiteral("maxNumberLineEdit"))->setText(QStringLiteral("10"));
    ArithmoTest::SeenMessageBox seen;
    ArithmoTest::acceptNextMessageBox(&seen);
    tabs->setCurrentIndex(0);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, expected.rangeErrorTitle);
    QCOMPARE(seen.text, expected.rangeErrorText);
    QCOMPARE(tabs->currentIndex(), 1);
}

void TestTranslatedWindow::menuMnemonicsDoNotClash()
{
    MainWindow window;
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

ARITHMO_TEST_MAIN(TestTranslatedWindow)
#include "tst_translatedwindow.moc"
