// Every module under the locale the suite runs in (CTest runs it under several): questions and
// solutions in the locale's notation, settings typed in it and kept, answers typed in it judged
// right, and digits of another script never harmful.

#include "additionmodule.h"
#include "arithmotest.h"
#include "bigfixedpoint.h"
#include "divisionmodule.h"
#include "mainwindow.h"
#include "multiplicationmodule.h"
#include "numbertext.h"
#include "powersmodule.h"
#include "questiondisplay.h"
#include "rootsmodule.h"
#include "subtractionmodule.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace
{

// C notation ("-12,345.5") in the system locale's: its decimal point and group separator, and
// for a '-' before a digit its negative sign, or the '-' a keyboard types. A '-' before a space
// is the subtraction operator. Digits stay 0 to 9: the program writes no others in any locale.
QString loc(const QString& c, bool keyboardMinus = false)
{
    const QLocale locale = QLocale::system();
    QString out;
    for (qsizetype i = 0; i < c.size(); ++i) {
        const QChar ch = c[i];
        if (ch == QLatin1Char('.'))
            out += locale.decimalPoint();
        else if (ch == QLatin1Char(','))
            out += locale.groupSeparator();
        else if (ch == QLatin1Char('-') && i + 1 < c.size() && c[i + 1].isDigit() && !keyboardMinus)
            out += locale.negativeSign();
        else
            out += ch;
    }
    return out;
}

// The same number in Arabic-Indic digits, which the program reads where the locale writes them.
QString arabicIndic(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            ch = QChar(0x0660 + (ch.unicode() - u'0'));
    }
    return out;
}

bool writesArabicIndic()
{
    return QLocale::system().zeroDigit() == QStringLiteral("\u0660");
}

// A number as the settings store holds it: C notation without grouping.
QString plain(const QString& c)
{
    return QString(c).remove(QLatin1Char(','));
}

using ArithmoTest::typeInto;

std::unique_ptr<PracticeModule> makeModule(const QString& group)
{
    if (group == QLatin1String("additionmodule"))
        return std::make_unique<AdditionModule>(nullptr);
    if (group == QLatin1String("subtractionmodule"))
        return std::make_unique<SubtractionModule>(nullptr);
    if (group == QLatin1String("multiplicationmodule"))
        return std::make_unique<MultiplicationModule>(nullptr);
    if (group == QLatin1String("divisionmodule"))
        return std::make_unique<DivisionModule>(nullptr);
    if (group == QLatin1String("powersmodule"))
        return std::make_unique<PowersModule>(nullptr);
    return std::make_unique<RootsModule>(nullptr);
}

QString actionOf(const QString& group)
{
    QString name = group.chopped(QStringLiteral("module").size());
    name[0] = name[0].toUpper();
    return QStringLiteral("action") + name;
}

// Stores settings given as "key=value" in C notation: numbers in the locale's notation, as the
// program wrote them before it stored them plain, "true"/"false" and counts as such, and a value
// marked "#" verbatim (the integers-only bounds are plain digits).
void store(const QString& group, const QStringList& settings)
{
    QSettings stored;
    for (const QString& setting : settings) {
        const QString key = group + QLatin1Char('/') + setting.section(QLatin1Char('='), 0, 0);
        const QString value = setting.section(QLatin1Char('='), 1);
        if (value.startsWith(QLatin1Char('#')))
            stored.setValue(key, value.mid(1));
        else if (value == QLatin1String("true") || value == QLatin1String("false"))
            stored.setValue(key, value == QLatin1String("true"));
        else if (setting.contains(QLatin1String("places")) ||
                 setting.startsWith(QLatin1String("power")) ||
                 setting.startsWith(QLatin1String("root")))
            stored.setValue(key, value.toInt());
        else
            stored.setValue(key, loc(value));
    }
}

// What the display says for a question in C notation: numbers as shown, signs as words.
QString inWords(const QString& c)
{
    return c.startsWith(QLatin1Char('-')) ? QStringLiteral("negative ") + loc(c.mid(1)) : loc(c);
}

struct Window {
    Window()
    {
        window = std::make_unique<MainWindow>();
        tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        answerField = window->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        feedback = window->findChild<QTextEdit*>(QStringLiteral("textEdit"));
    }

    void choose(const QString& group) { window->findChild<QAction*>(actionOf(group))->trigger(); }

    void answer(const QString& text)
    {
        answerField->setText(QString());
        typeInto(answerField, text);
        QTest::keyClick(answerField, Qt::Key_Return);
    }

    template <class Widget = QLineEdit> Widget* field(const QString& name) const
    {
        return tabs->widget(1)->findChild<Widget*>(name);
    }

    std::unique_ptr<MainWindow> window;
    QTabWidget* tabs;
    QLineEdit* answerField;
    QTextEdit* feedback;
};

} // namespace

class TestLocales : public QObject
{
    Q_OBJECT

private slots:
    void init() { ArithmoTest::clearSettings(); }

    void localeTookEffect();
    void questionsPrint_data();
    void questionsPrint();
    void answersAreJudged_data() { questionsPrint_data(); }
    void answersAreJudged();
    void answersAreNumbers_data();
    void answersAreNumbers();
    void typedSeparatorsInForms_data();
    void typedSeparatorsInForms();
    void formsKeepLocaleNumbers_data();
    void formsKeepLocaleNumbers();
    void foreignDigitsInCounts_data();
    void foreignDigitsInCounts();
    void integersOnlyBoundsReadInDecimalMode();
    void onlyLongNumbersBreak_data();
    void onlyLongNumbersBreak();
};

void TestLocales::localeTookEffect()
{
    // "sv_SE.UTF-8" as CTest sets it.
    const QString wanted = qEnvironmentVariable("LC_ALL").section(QLatin1Char('.'), 0, 0);
    if (wanted.isEmpty())
        QSKIP("run by CTest, which names the locale");
    const QLocale locale = QLocale::system();
    QCOMPARE(locale.name(), wanted);

    // What Qt 6.4 writes in each locale the suite runs under: decimal point, group separator,
    // negative sign, zero digit.
    const QHash<QString, QStringList> symbols = {
        {"en_US", {".", ",", "-", "0"}},
        {"de_DE", {",", ".", "-", "0"}},
        {"fr_FR", {",", "\u202f", "-", "0"}},
        {"es_ES", {",", ".", "-", "0"}},
        {"sv_SE", {",", "\u00a0", "\u2212", "0"}},
        {"de_CH", {".", "\u2019", "-", "0"}},
        // Arabic-Indic digits in QLocale; the program writes 0 to 9 and reads both.
        {"ar_EG", {"\u066b", "\u066c", "\u061c-", "\u0660"}},
        {"fa_IR", {"\u066b", "\u066c", "\u200e\u2212", "\u06f0"}},
    };
    QVERIFY(symbols.contains(wanted));
    QCOMPARE((QStringList{locale.decimalPoint(), locale.groupSeparator(), locale.negativeSign(),
                          locale.zeroDigit()}),
             symbols.value(wanted));
}

void TestLocales::questionsPrint_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("settings"); // C notation
    QTest::addColumn<QString>("question");     // C notation
    QTest::addColumn<QString>("words");        // what the display says, C notation
    QTest::addColumn<QString>("solution");     // C notation
    QTest::addColumn<QString>("answer");       // C notation

    // Ranges of one number each, so every question is known. Integer parts of five digits and
    // more are grouped; shorter ones only without decimals.
    QTest::newRow("addition") << "additionmodule"
                              << QStringList{"firstmin=-12,345.5", "firstmax=-12,345.5",
                                             "lastmin=0.25", "lastmax=0.25"}
                              << "-12,345.50\n+ 0.25"
                              << "-12,345.50 plus 0.25"
                              << "-12,345.50 + 0.25 = -12,345.25"
                              << "-12,345.25";
    QTest::newRow("subtraction") << "subtractionmodule"
                                 << QStringList{"firstmin=10,000", "firstmax=10,000",
                                                "lastmin=22,345.5", "lastmax=22,345.5",
                                                "largestNumberFirst=false"}
                                 << "10,000.0\n- 22,345.5"
                                 << "10,000.0 minus 22,345.5"
                                 << "10,000.0 - 22,345.5 = -12,345.5"
                                 << "-12,345.5";
    QTest::newRow("multiplication") << "multiplicationmodule"
                                    << QStringList{"firstmin=-6172.75", "firstmax=-6172.75",
                                                   "lastmin=2", "lastmax=2", "decimalplaces=2"}
                                    << "-6172.75\nx 2.00"
                                    << "-6172.75 times 2.00"
                                    << "-6172.75 x 2 = -12,345.50"
                                    << "-12,345.5";
    QTest::newRow("division") << "divisionmodule"
                              << QStringList{"firstmin=-24,691", "firstmax=-24,691", "lastmin=2",
                                             "lastmax=2", "decimalplaces=1"}
                              << "-24,691\n/ 2"
                              << "-24,691 divided by 2"
                              << "-24,691 / 2 = -12,345.5"
                              << "-12,345.5";
    // 1234 is the only divisor of 1,522,756 from -1234 to -1234 (and one past): its partner is no
    // larger. Integer answers are plain digits.
    QTest::newRow("division, integers only")
        << "divisionmodule"
        << QStringList{"integersonly=true", "firstmin=#1522756", "firstmax=#1522756",
                       "lastmin=#-1234", "lastmax=#-1234"}
        << "1,522,756\n/-1,234"
        << "1,522,756 divided by -1,234"
        << "1,522,756 / -1,234 = -1,234"
        << "-1234";
    QTest::newRow("powers") << "powersmodule"
                            << QStringList{"min=-23.1", "max=-23.1", "powermin=3", "powermax=3",
                                           "decimalplaces=3"}
                            << "-23.1\n^ 3"
                            << "open parenthesis -23.1 close parenthesis to the power of 3"
                            << "(-23.1)^3 = -12,326.391"
                            << "-12,326.391";
    QTest::newRow("roots") << "rootsmodule" << QStringList{"min=1,523,990.25",   "max=1,523,990.25",
                                                           "rootmin=2",          "rootmax=2",
                                                           "integersonly=false", "decimalplaces=1"}
                           << "1,523,990.25\n| 2"
                           << "square root of 1,523,990.25"
                           << "1,523,990.25^(1/2) = 1234.5"
                           << "1,234.5";
}

void TestLocales::questionsPrint()
{
    QFETCH(QString, group);
    QFETCH(QStringList, settings);
    QFETCH(QString, question);
    QFETCH(QString, words);
    QFETCH(QString, solution);
    store(group, settings);

    const std::unique_ptr<PracticeModule> module = makeModule(group);
    const QString text = module->newQuestion();
    QCOMPARE(text, loc(question));
    QCOMPARE(module->getSolution(), loc(solution));

    // The display reads the numbers back as they were written.
    const QStringList parts = words.split(QLatin1Char(' '));
    QString said;
    for (const QString& part : parts)
        said += (said.isEmpty() ? QString() : QStringLiteral(" ")) + inWords(part);
    module->getDisplayFrame()->setQuestion(text);
    QCOMPARE(module->getDisplayFrame()->accessibleName(), said);
}

void TestLocales::answersAreJudged()
{
    QFETCH(QString, group);
    QFETCH(QStringList, settings);
    QFETCH(QString, answer);
    store(group, settings);

    Window w;
    w.choose(group);
    // The locale's own sign and the keyboard's, with and without group separators.
    QString plain = answer;
    plain.remove(QLatin1Char(','));
    for (const QString& typed : {loc(answer), loc(answer, true), loc(plain), loc(plain, true)}) {
        w.answer(typed);
        QVERIFY2(w.feedback->toPlainText() == QLatin1String("Correct!"),
                 qPrintable(typed + QStringLiteral(" -> ") + w.feedback->toPlainText()));
    }
    // Arabic-Indic digits are read where the locale writes them; elsewhere they make a wrong
    // answer, nothing worse.
    w.answer(arabicIndic(loc(plain)));
    if (writesArabicIndic())
        QCOMPARE(w.feedback->toPlainText(), QStringLiteral("Correct!"));
    else
        QVERIFY(w.feedback->toPlainText().startsWith(QLatin1String("Wrong! ")));
}

void TestLocales::answersAreNumbers_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("settings"); // C notation
    // C notation with the keyboard's '-' and other characters as they are; after a '=', typed
    // exactly as it stands.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("rightIn"); // the locales where it is right; "*" for all

    const QStringList all{"*"};
    const QStringList none;
    // Where keyboards type a space or an apostrophe for the group separator.
    const QStringList spaceGroups{"fr_FR", "sv_SE"};
    const QStringList apostropheGroups{"de_CH"};

    // Whole-number division reads answers as the solution writes the quotient: 1,000,003 is the
    // only divisor of its square from 1,000,003 to one past it.
    const QStringList quotient{"integersonly=true", "firstmin=#1000006000009",
                               "firstmax=#1000006000009", "lastmin=#1000003", "lastmax=#1000003"};
    auto whole = [&](const char* name, const char* answer, const QStringList& rightIn) {
        QTest::addRow("integers only: %s", name)
            << "divisionmodule" << quotient << QString::fromUtf8(answer) << rightIn;
    };
    whole("grouped quotient", "1,000,003", all);
    whole("plain quotient", "1000003", all);
    whole("fraction of zeros", "1000003.00", all);
    whole("fraction, not rounded", "1000003.4", none);
    whole("next number", "1,000,004", none);
    whole("spaces between groups", "1 000 003", spaceGroups);
    whole("apostrophes between groups", "1'000'003", apostropheGroups);
    whole("no-break spaces between groups", "1\u00a0000\u00a0003", spaceGroups);
    whole("narrow no-break spaces between groups", "1\u202f000\u202f003", spaceGroups);
    whole("Arabic-Indic digits", "\u0661\u0660\u0660\u0660\u0660\u0660\u0663", {"ar_EG"});
    whole("extended Arabic-Indic digits", "\u06f1\u06f0\u06f0\u06f0\u06f0\u06f0\u06f3", {"fa_IR"});
    whole("Arabic-Indic digits and commas", "=\u0661,\u0660\u0660\u0660,\u0660\u0660\u0663",
          {"ar_EG"});
    // A ',' stands for U+066C, and is the group separator of en_US; elsewhere it is junk, or a
    // second decimal point.
    whole("commas between groups", "=1,000,003", {"en_US", "ar_EG", "fa_IR"});
    whole("letter O for a zero", "1,OOO,003", none);

    // 0 / -1: text without a number is no 0.
    const QStringList zero{"integersonly=true", "firstmin=#0", "firstmax=#0", "lastmin=#-1",
                           "lastmax=#-1"};
    auto zeroQuotient = [&](const char* name, const char* answer, const QStringList& rightIn) {
        QTest::addRow("integers only, quotient 0: %s", name)
            << "divisionmodule" << zero << QString::fromUtf8(answer) << rightIn;
    };
    zeroQuotient("0", "0", all);
    zeroQuotient("empty", "", all);
    zeroQuotient("-0.0", "-0.0", all);
    zeroQuotient("fraction", "7.5", none);
    zeroQuotient("grouped", "1,234", none);
    zeroQuotient("lone minus", "-", none);
    zeroQuotient("lone point", ".", none);
    // Where the separator is a blank, it is trimmed away like any blank: an empty answer is 0.
    zeroQuotient("lone separator", ",", spaceGroups);
    zeroQuotient("beyond 64 bits", "18446744073709551616", none);

    // Every module with a result of 0.
    const QList<std::pair<const char*, QStringList>> zeroResults{
        {"additionmodule", {"firstmin=0", "firstmax=0", "lastmin=0", "lastmax=0"}},
        {"subtractionmodule", {"firstmin=0", "firstmax=0", "lastmin=0", "lastmax=0"}},
        {"multiplicationmodule",
         {"firstmin=0", "firstmax=0", "lastmin=0", "lastmax=0", "decimalplaces=2"}},
        {"divisionmodule", {"firstmin=0", "firstmax=0", "lastmin=2", "lastmax=2"}},
        {"powersmodule", {"min=0", "max=0", "powermin=2", "powermax=2"}},
        {"rootsmodule", {"min=0", "max=0", "rootmin=2", "rootmax=2", "integersonly=false"}},
    };
    for (const auto& [group, settings] : zeroResults) {
        const QByteArray name = QByteArray(group).chopped(6);
        QTest::addRow("%s, result 0: 0", name.constData()) << group << settings << "0" << all;
        QTest::addRow("%s, result 0: lone point", name.constData())
            << group << settings << "." << none;
        QTest::addRow("%s, result 0: lone separator", name.constData())
            << group << settings << "," << spaceGroups;
    }

    // Group separators typed as keyboards have them, in every module that reads decimals.
    const QStringList sum{"firstmin=-1,000", "firstmax=-1,000", "lastmin=-234,567.5",
                          "lastmax=-234,567.5"};
    QTest::newRow("addition: spaces between groups")
        << "additionmodule" << sum << "-235 567.5" << spaceGroups;
    QTest::newRow("addition: apostrophes between groups")
        << "additionmodule" << sum << "-235'567.5" << apostropheGroups;
    QTest::newRow("addition: a space at the decimal point")
        << "additionmodule" << sum << "-235,567 5" << none;
    QTest::newRow("addition: U+2212") << "additionmodule" << sum << "\u2212235,567.5" << all;
    QTest::newRow("addition: U+2212 and a no-break space")
        << "additionmodule" << sum << "\u2212235\u00a0567.5" << spaceGroups;
    // A '.' stands for U+066B, and is the decimal point of en_US and de_CH.
    QTest::newRow("addition: a point typed") << "additionmodule" << sum << "=-235567.5"
                                             << QStringList{"en_US", "de_CH", "ar_EG", "fa_IR"};
    QTest::newRow("addition: U+2212 and '-'")
        << "additionmodule" << sum << "\u2212-235,567.5" << none;
    QTest::newRow("addition: sign after the digits")
        << "additionmodule" << sum << "235,567.5-" << none;
    QTest::newRow("addition: two decimal points")
        << "additionmodule" << sum << "-235,567.5.0" << none;
    const QStringList quotientOfDecimals{"firstmin=2,000,000", "firstmax=2,000,000", "lastmin=2",
                                         "lastmax=2", "decimalplaces=1"};
    QTest::newRow("division: spaces between groups")
        << "divisionmodule" << quotientOfDecimals << "1 000 000" << spaceGroups;
    QTest::newRow("division: apostrophes between groups")
        << "divisionmodule" << quotientOfDecimals << "1'000'000.0" << apostropheGroups;
    QTest::newRow("division: narrow no-break spaces between groups")
        << "divisionmodule" << quotientOfDecimals << "1\u202f000\u202f000" << spaceGroups;
}

void TestLocales::answersAreNumbers()
{
    QFETCH(QString, group);
    QFETCH(QStringList, settings);
    QFETCH(QString, answer);
    QFETCH(QStringList, rightIn);
    store(group, settings);

    Window w;
    w.choose(group);
    const QString typed = answer.startsWith(QLatin1Char('=')) ? answer.mid(1) : loc(answer, true);
    w.answer(typed);
    const bool right =
        rightIn.contains(QStringLiteral("*")) || rightIn.contains(QLocale::system().name());
    const QString feedback = w.feedback->toPlainText();
    QVERIFY2(right ? feedback == QLatin1String("Correct!")
                   : feedback.startsWith(QLatin1String("Wrong! ")),
             qPrintable(typed + QStringLiteral(" -> ") + feedback));
}

void TestLocales::typedSeparatorsInForms_data()
{
    QTest::addColumn<QString>("typed"); // C notation, as keyboards type it
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("takenIn"); // the locales that read it as a group separator

    QTest::newRow("space") << "-12 345.5" << QChar(u' ') << QStringList{"fr_FR", "sv_SE"};
    QTest::newRow("apostrophe") << "-12'345.5" << QChar(u'\'') << QStringList{"de_CH"};
}

void TestLocales::typedSeparatorsInForms()
{
    QFETCH(QString, typed);
    QFETCH(QChar, separator);
    QFETCH(QStringList, takenIn);

    // A separator typed where the locale writes its own is kept in the field; elsewhere the
    // keystroke is refused. Either way the number stored is written with the locale's own.
    const bool taken = takenIn.contains(QLocale::system().name());
    {
        Window w;
        w.tabs->setCurrentIndex(1);
        QLineEdit* edit = w.field(QStringLiteral("minNumberLineEdit"));
        edit->setText(QString());
        const QString text = loc(typed, true);
        typeInto(edit, text);
        QCOMPARE(edit->text(), taken ? text : QString(text).remove(separator));
        w.tabs->setCurrentIndex(0);
        QCOMPARE(w.tabs->currentIndex(), 0);
    }
    QCOMPARE(QSettings().value(QStringLiteral("additionmodule/firstmin")).toString(),
             QStringLiteral("-12345.5"));
}

void TestLocales::formsKeepLocaleNumbers_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("checkBox");   // ticked or cleared first, if named
    QTest::addColumn<QStringList>("fields"); // object name=typed text, C notation
    QTest::addColumn<QStringList>("stored"); // key=stored text, C notation

    // The minimum is typed with the locale's sign, the maximum with the keyboard's '-'.
    const QStringList ranges{"minNumberLineEdit=-12,345.5", "maxNumberLineEdit=~-1,234.25",
                             "secondMinLineEdit=0.5", "secondMaxLineEdit=12,345"};
    const QStringList rangesStored{"firstmin=-12,345.5", "firstmax=-1,234.25", "lastmin=0.5",
                                   "lastmax=12,345"};

    QTest::newRow("addition") << "additionmodule" << QString() << ranges << rangesStored;
    QTest::newRow("subtraction") << "subtractionmodule" << QString() << ranges << rangesStored;
    QTest::newRow("multiplication")
        << "multiplicationmodule" << QString() << ranges + QStringList{"decimalPlacesLineEdit=3"}
        << rangesStored + QStringList{"decimalplaces=3"};
    QTest::newRow("division") << "divisionmodule" << QString()
                              << ranges + QStringList{"decimalPlacesLineEdit=3"}
                              << rangesStored + QStringList{"decimalplaces=3"};
    // Whole numbers.
    QTest::newRow("division, integers only")
        << "divisionmodule"
        << "integerResultCheckBox"
        << QStringList{"minNumberLineEdit=100", "maxNumberLineEdit=1,000", "secondMinLineEdit=-10",
                       "secondMaxLineEdit=~-2"}
        << QStringList{"firstmin=100", "firstmax=1000", "lastmin=-10", "lastmax=-2",
                       "integersonly=true"};
    QTest::newRow("powers") << "powersmodule" << QString()
                            << QStringList{"minNumberLineEdit=-12,345.5",
                                           "maxNumberLineEdit=~-1,234.25", "minPowerLineEdit=1",
                                           "maxPowerLineEdit=3", "decimalPlacesLineEdit=2"}
                            << QStringList{"min=-12,345.5", "max=-1,234.25", "powermin=1",
                                           "powermax=3", "decimalplaces=2"};
    // No sign can be typed here.
    QTest::newRow("roots") << "rootsmodule"
                           << "integerResultCheckBox"
                           << QStringList{"minNumberLineEdit=1,234.5",
                                          "maxNumberLineEdit=12,345.25", "minRootLineEdit=2",
                                          "maxRootLineEdit=3", "decimalPlacesLineEdit=2"}
                           << QStringList{"min=1,234.5", "max=12,345.25", "rootmax=3",
                                          "decimalplaces=2", "integersonly=false"};
}

void TestLocales::formsKeepLocaleNumbers()
{
    QFETCH(QString, group);
    QFETCH(QString, checkBox);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, stored);

    // "~" marks a text typed with the keyboard's '-'.
    auto typedText = [](const QString& value) {
        return value.startsWith(QLatin1Char('~')) ? loc(value.mid(1), true) : loc(value);
    };
    {
        Window w;
        w.choose(group);
        w.tabs->setCurrentIndex(1);
        if (!checkBox.isEmpty())
            w.field<QCheckBox>(checkBox)->toggle();
        for (const QString& entry : fields) {
            QLineEdit* edit = w.field(entry.section(QLatin1Char('='), 0, 0));
            const QString text = typedText(entry.section(QLatin1Char('='), 1));
            edit->setText(QString());
            typeInto(edit, text);
            // Every keystroke was let through.
            QCOMPARE(edit->text(), text);
        }
        w.tabs->setCurrentIndex(0);
        QCOMPARE(w.tabs->currentIndex(), 0);
    }

    QSettings settings;
    settings.beginGroup(group);
    for (const QString& entry : stored) {
        const QString key = entry.section(QLatin1Char('='), 0, 0);
        const QString value = entry.section(QLatin1Char('='), 1);
        QCOMPARE(settings.value(key).toString(), plain(value));
    }
    settings.endGroup();

    // The next start shows the same numbers.
    Window w;
    w.choose(group);
    for (const QString& entry : fields) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString typed = typedText(entry.section(QLatin1Char('='), 1));
        const QString shown = w.field(name)->text();
        const BigFixedPoint wanted(typed);
        const BigFixedPoint got(shown);
        QVERIFY2(got == wanted && got.getDecimalPlaces() == wanted.getDecimalPlaces(),
                 qPrintable(name + QStringLiteral(": ") + shown));
    }
}

void TestLocales::foreignDigitsInCounts_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("checkBox");

    QTest::newRow("multiplication") << "multiplicationmodule" << QString();
    QTest::newRow("division") << "divisionmodule" << QString();
    QTest::newRow("powers") << "powersmodule" << QString();
    QTest::newRow("roots") << "rootsmodule"
                           << "integerResultCheckBox";
}

void TestLocales::foreignDigitsInCounts()
{
    QFETCH(QString, group);
    QFETCH(QString, checkBox);

    Window w;
    w.choose(group);
    w.tabs->setCurrentIndex(1);
    if (!checkBox.isEmpty())
        w.field<QCheckBox>(checkBox)->toggle();
    // A range field takes Arabic-Indic digits only where the locale writes them.
    QLineEdit* range = w.field(QStringLiteral("maxNumberLineEdit"));
    const QString before = range->text();
    typeInto(range, arabicIndic(QStringLiteral("7")));
    QCOMPARE(range->text(), writesArabicIndic() ? before + QChar(0x0667) : before);

    // The count fields follow QIntValidator, which takes the locale's own digits where it
    // has others (ar_EG): whatever a field shows is the count it gets.
    QLineEdit* places = w.field(QStringLiteral("decimalPlacesLineEdit"));
    places->setText(QString());
    typeInto(places, arabicIndic(QStringLiteral("3")));
    const int shown = QLocale::system().toInt(places->text());
    w.tabs->setCurrentIndex(0);
    QCOMPARE(w.tabs->currentIndex(), 0);
    QCOMPARE(QSettings().value(group + QStringLiteral("/decimalplaces"), 0).toInt(), shown);
}

void TestLocales::integersOnlyBoundsReadInDecimalMode()
{
    // Integers-only mode stores plain digits with an ASCII '-'; the decimal mode reads the same
    // keys, also where the locale writes another sign (U+2212 in sv_SE).
    {
        QSettings settings;
        settings.setValue("divisionmodule/firstmin", "-5");
        settings.setValue("divisionmodule/firstmax", "-3");
    }
    DivisionModule module(nullptr);
    auto* field = module.getConfigFrame()->findChild<QLineEdit*>("minNumberLineEdit");
    QCOMPARE(field->text(), loc("-5"));
    QCOMPARE(module.getConfigFrame()->findChild<QLineEdit*>("maxNumberLineEdit")->text(),
             loc("-3"));
}

ARITHMO_TEST_MAIN(TestLocales)
void TestLocales::onlyLongNumbersBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("breaks");

    const int longest = int(NumberText::longestWholeNumber);
    const QString atLimit(longest, QLatin1Char('7'));
    QTest::newRow("number at the limit") << atLimit << 0;
    QTest::newRow("number past the limit") << atLimit + QLatin1Char('7') << longest;
    QTest::newRow("Arabic-Indic number past the limit")
        << QString(longest + 1, QChar(0x0667)) << longest;
    QTest::newRow("long text of short numbers")
        << QStringLiteral("12 + 34 = 46 ").repeated(400) << 0;
    QTest::newRow("long number after words")
        << QStringLiteral("Wrong! 1 + ") + atLimit + QLatin1Char('7') << longest;
}

// A number longer than any screen gets a break opportunity after each character; any other
// text in a left-to-right locale stays as it is.
void TestLocales::onlyLongNumbersBreak()
{
    QFETCH(QString, text);
    QFETCH(int, breaks);

    const QString shown =
        NumberText::forDisplay(text, QLocale::system(), NumberText::Kind::Expression);
    QCOMPARE(int(shown.count(QChar(0x200b))), breaks);
    if (QLocale::system().textDirection() == Qt::LeftToRight && breaks == 0)
        QCOMPARE(shown, text);
}

#include "tst_locales.moc"
