/*
 * Drives the powers module both through its calls and through the widgets of its settings form,
 * then compares questions, solutions, stored keys and the rounding mode with expected values.
 * Random draws are checked by turning the solution text back into numbers and computing the power
 * again. The settings store and the rounding mode of BigFixedPoint are shared by the whole
 * process, so both are reset before each test. A module takes its configuration from the store
 * when it is constructed, which is why tests with stored values write them first.
 */
#include "arithmotest.h"
#include "localetext.h"
#include "mainwindow.h"
#include "powersmodule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include <map>

using namespace LocaleText;

namespace
{

struct Power {
    BigFixedPoint base;
    int power;
    BigFixedPoint result;
};

// Splits the solution "a^n = c", or "(a)^n = c" for a negative a.
Power parseSolution(const QString& solution)
{
    // For "1.5^2 = 2.2" the sides are "1.5^2" and "2.2", the operands "1.5" and "2". value()
    // yields an empty string for a missing part, so malformed text gets as far as the size check
    // instead of an index out of range.
    const QStringList sides = solution.split(QStringLiteral(" = "));
    const QStringList operands = sides.value(0).split(QLatin1Char('^'));
    bool ok = false;
    const int power = operands.value(1).toInt(&ok);
    if (sides.size() != 2 || operands.size() != 2 || !ok)
        qFatal("unexpected solution text");
    QString base = operands[0];
    // "(-3)" has four characters, so sliced(1, 2) leaves "-3".
    const bool parenthesised = base.startsWith(QLatin1Char('(')) && base.endsWith(QLatin1Char(')'));
    if (parenthesised)
        base = base.sliced(1, base.size() - 2);
    const BigFixedPoint value(base);
    // The parentheses carry meaning: -1.5^2 without them would read as -(1.5^2), which is -2.25
    // and not 2.25. Text that breaks the rule ends the run.
    if (parenthesised != (value < 0))
        qFatal("parentheses around a base that is not negative, or none around one that is");
    return {value, power, BigFixedPoint(sides[1])};
}

// Finds a form widget by its object name. findChild gives null for an unknown name or another
// widget class, and the callers dereference the result at once, so names here must match those in
// the form.
template <class Widget = QLineEdit> Widget* widget(PowersModule& module, const char* name)
{
    return module.getConfigFrame()->findChild<Widget*>(QLatin1String(name));
}

// Setting names stored for this module, without the group prefix. An empty list shows that nothing
// was written.
QStringList moduleKeys()
{
    return LocaleText::settingKeys(QStringLiteral("powersmodule"));
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data supplies the rows for the slot of
// the same name, and init runs again before each row.
class TestPowersModule : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The rounding mode is static, so it outlives the module that set it. Without the reset a
        // test that ends in Round would change the results of the next one, and the refusal test
        // relies on starting from Truncate.
        ArithmoTest::clearSettings();
        BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate);
    }

    void questionsAndSolutions_data();
    void questionsAndSolutions();
    void defaultsAskSquaresOfWholeNumbers();
    void exponentsAreUniform();
    void anyChangeDrawsANewQuestion();
    void storedSettingsFillTheForm();
    void unfitStoreFallsBackToDefaults_data();
    void unfitStoreFallsBackToDefaults();
    void formRefusesBadInput_data();
    void formRefusesBadInput();
    void formHandsItsValuesOver();
};

// The places apply to the result alone: 7.25 keeps both decimals in the question although the row
// asks for 0 places.
void TestPowersModule::questionsAndSolutions_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("solution");

    // 1.5^2 is exactly 2.25.
    QTest::newRow("1 place, truncate") << "1.5" << 2 << 1 << false << "1.5\n^ 2"
                                       << "1.5^2 = 2.2";
    QTest::newRow("1 place, round") << "1.5" << 2 << 1 << true << "1.5\n^ 2"
                                    << "1.5^2 = 2.3";
    // More places than the exact 2.25 needs are filled with zeros.
    QTest::newRow("3 places") << "1.5" << 2 << 3 << true << "1.5\n^ 2"
                              << "1.5^2 = 2.250";
    QTest::newRow("negative base, odd power") << "-3" << 3 << 0 << false << "-3\n^ 3"
                                              << "(-3)^3 = -27";
    QTest::newRow("negative base, even power") << "-1.5" << 2 << 2 << false << "-1.5\n^ 2"
                                               << "(-1.5)^2 = 2.25";
    // The exact cube is -3.375. Rounding to one place gives -3.4, where truncation would give
    // -3.3.
    QTest::newRow("negative result, round") << "-1.5" << 3 << 1 << true << "-1.5\n^ 3"
                                            << "(-1.5)^3 = -3.4";
    QTest::newRow("exponent 0") << "7.25" << 0 << 0 << false << "7.25\n^ 0"
                                << "7.25^0 = 1";
    QTest::newRow("exponent 0, places") << "-2.5" << 0 << 2 << false << "-2.5\n^ 0"
                                        << "(-2.5)^0 = 1.00";
    // Zero to the power of zero counts as 1, like any other base with exponent 0.
    QTest::newRow("exponent 0, base 0") << "0" << 0 << 0 << true << "0\n^ 0"
                                        << "0^0 = 1";
    QTest::newRow("grouped result") << "100" << 3 << 0 << false << "100\n^ 3"
                                    << "100^3 = 1,000,000";
}

void TestPowersModule::questionsAndSolutions()
{
    QFETCH(QString, base);
    QFETCH(int, power);
    QFETCH(int, places);
    QFETCH(bool, round);
    QFETCH(QString, question);
    QFETCH(QString, solution);

    PowersModule module(nullptr);
    // Equal bounds leave one possible base and one possible exponent, so the random draw has a
    // known outcome.
    module.setConfig(number(base), number(base), power, power, places, round);
    QCOMPARE(module.newQuestion(), written(question));
    QCOMPARE(module.getSolution(), written(solution));
    // The result shown to the user has to be accepted when it is entered as the answer, also where
    // it was cut or rounded.
    QVERIFY(module.checkAnswer(parseSolution(module.getSolution()).result.toString()));
}

// With an empty store the module asks for bases from 2 to 10, exponent 2 and 0 places. The
// repeated draws look for a value outside these limits.
void TestPowersModule::defaultsAskSquaresOfWholeNumbers()
{
    PowersModule module(nullptr);
    for (int i = 0; i < 200; ++i) {
        module.newQuestion();
        const Power p = parseSolution(module.getSolution());
        QCOMPARE(p.power, 2);
        QVERIFY(p.base >= number("2") && p.base <= number("10"));
        QCOMPARE(p.base.getDecimalPlaces(), 0);
        // Whole bases have whole squares, so the comparison is exact and does not depend on the
        // rounding mode.
        QCOMPARE(p.result, p.base * p.base);
        QCOMPARE(p.result.getDecimalPlaces(), 0);
    }
}

void TestPowersModule::exponentsAreUniform()
{
    PowersModule module(nullptr);
    // The base range crosses zero, so the parentheses around negative bases are read here as well.
    module.setConfig(number("-5"), number("5"), 2, 4, 0, false);
    std::map<int, int> seen;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        module.newQuestion();
        const Power p = parseSolution(module.getSolution());
        // operator[] starts a new exponent at 0 before the increment.
        ++seen[p.power];
        QCOMPARE(p.result, p.base.pow(unsigned(p.power)));
    }
    // Three entries mean that 2, 3 and 4 each came up at least once, or that a wrong exponent took
    // a place, which the loop below would catch.
    QCOMPARE(seen.size(), size_t(3));
    // 1000 expected each, standard deviation about 26: 200 off is out of reach by chance.
    for (const auto& [power, count] : seen) {
        QVERIFY2(power >= 2 && power <= 4, qPrintable(QString::number(power)));
        // The deviation is the square root of 3000 * 1/3 * 2/3, about 25.8, so the limits lie more
        // than seven deviations away.
        QVERIFY2(count > 800 && count < 1200, qPrintable(QString::number(count)));
    }
}

// Runs the module inside the main window, because the effect of a change shows in the window's
// answer field: a new question empties it.
void TestPowersModule::anyChangeDrawsANewQuestion()
{
    MainWindow window;
    auto* module = new PowersModule(&window);
    window.moduleChange(module);
    auto* answer = window.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QVERIFY(answer);

    // Nothing changed: nothing stored, the question (and the typed answer) stay.
    answer->setText(QStringLiteral("42"));
    // These are the values the module already has from its defaults, so setConfig must find no
    // difference.
    module->setConfig(number("2"), number("10"), 2, 2, 0, false);
    QVERIFY(moduleKeys().isEmpty());
    QCOMPARE(answer->text(), QStringLiteral("42"));

    // The rounding mode alone is a change.
    module->setConfig(number("2"), number("10"), 2, 2, 0, true);
    // Just the value that differs is written. The ranges and places keep their defaults and stay
    // out of the store.
    QCOMPARE(moduleKeys(), QStringList{"roundingmode"});
    QCOMPARE(QSettings().value("powersmodule/roundingmode").toBool(), true);
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Round);
    QVERIFY(answer->text().isEmpty());

    // A new exponent range takes effect with the next draw.
    module->setConfig(number("2"), number("10"), 5, 5, 0, true);
    // The test does not ask for a new question itself, so the exponent 5 proves that the change
    // already led to a draw.
    QCOMPARE(parseSolution(module->getSolution()).power, 5);
}

// The exponents 0 and 1000 and the 100 places are the outermost values allowed, so this also shows
// that the limits themselves are accepted.
void TestPowersModule::storedSettingsFillTheForm()
{
    QSettings settings;
    settings.setValue("powersmodule/min", shown("-1.25"));
    settings.setValue("powersmodule/max", shown("12,345"));
    settings.setValue("powersmodule/powermin", 0);
    settings.setValue("powersmodule/powermax", 1000);
    settings.setValue("powersmodule/decimalplaces", 100);
    settings.setValue("powersmodule/roundingmode", true);
    settings.sync();

    PowersModule module(nullptr);
    QCOMPARE(widget(module, "minNumberLineEdit")->text(), shown("-1.25"));
    QCOMPARE(widget(module, "maxNumberLineEdit")->text(), shown("12,345"));
    QCOMPARE(widget(module, "minPowerLineEdit")->text(), QStringLiteral("0"));
    QCOMPARE(widget(module, "maxPowerLineEdit")->text(), QStringLiteral("1000"));
    QCOMPARE(widget(module, "decimalPlacesLineEdit")->text(), QStringLiteral("100"));
    // Index 1 of the box stands for rounding.
    QCOMPARE(widget<QComboBox>(module, "roundingComboBox")->currentIndex(), 1);
    // Constructing the module is enough to switch the shared mode. No question has been drawn yet.
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Round);
}

// An unfit value is replaced by its default while a usable partner stays: 1001 and 5 become 2 and
// 5. The QVariant columns allow a row to store text where a number belongs.
void TestPowersModule::unfitStoreFallsBackToDefaults_data()
{
    QTest::addColumn<QVariant>("powerMin");
    QTest::addColumn<QVariant>("powerMax");
    QTest::addColumn<QVariant>("places");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");
    QTest::addColumn<int>("expectedPlaces");

    QTest::newRow("minimum above 1000")
        << QVariant(1001) << QVariant(5) << QVariant(1) << 2 << 5 << 1;
    QTest::newRow("negative minimum") << QVariant(-1) << QVariant(5) << QVariant(1) << 2 << 5 << 1;
    // 5000 is replaced by 2, which would leave the pair 3 and 2 inverted, so the minimum goes back
    // to 2 as well.
    QTest::newRow("maximum above 1000")
        << QVariant(3) << QVariant(5000) << QVariant(1) << 2 << 2 << 1;
    QTest::newRow("inverted pair") << QVariant(7) << QVariant(3) << QVariant(1) << 2 << 2 << 1;
    QTest::newRow("not a number") << QVariant("x") << QVariant(4) << QVariant(1) << 2 << 4 << 1;
    // Unfit places fall back to 0 on their own and leave the exponents 3 and 4 alone.
    QTest::newRow("places above 100") << QVariant(3) << QVariant(4) << QVariant(101) << 3 << 4 << 0;
    QTest::newRow("negative places") << QVariant(3) << QVariant(4) << QVariant(-2) << 3 << 4 << 0;
}

void TestPowersModule::unfitStoreFallsBackToDefaults()
{
    QFETCH(QVariant, powerMin);
    QFETCH(QVariant, powerMax);
    QFETCH(QVariant, places);
    QFETCH(int, expectedMin);
    QFETCH(int, expectedMax);
    QFETCH(int, expectedPlaces);

    QSettings settings;
    settings.setValue("powersmodule/powermin", powerMin);
    settings.setValue("powersmodule/powermax", powerMax);
    settings.setValue("powersmodule/decimalplaces", places);
    settings.setValue("powersmodule/min", shown("3")); // above the default maximum
    settings.setValue("powersmodule/max", shown("2.5"));
    settings.sync();

    PowersModule module(nullptr);
    QCOMPARE(widget(module, "minPowerLineEdit")->text(), QString::number(expectedMin));
    QCOMPARE(widget(module, "maxPowerLineEdit")->text(), QString::number(expectedMax));
    QCOMPARE(widget(module, "decimalPlacesLineEdit")->text(), QString::number(expectedPlaces));
    // The stored bounds 3 and 2.5 are each readable but inverted as a pair, so both return to
    // their defaults.
    QCOMPARE(widget(module, "minNumberLineEdit")->text(), QStringLiteral("2"));
    QCOMPARE(widget(module, "maxNumberLineEdit")->text(), QStringLiteral("10"));
    // The draws must follow the repaired values too, not just the form that displays them.
    for (int i = 0; i < 50; ++i) {
        module.newQuestion();
        const Power p = parseSolution(module.getSolution());
        QVERIFY(p.power >= expectedMin && p.power <= expectedMax);
        QVERIFY(p.base >= number("2") && p.base <= number("10"));
        QCOMPARE(p.result.getDecimalPlaces(), expectedPlaces);
    }
}

// Each row fills the whole form, so that the expected message belongs to the one fault it
// contains, or to the first one reported.
void TestPowersModule::formRefusesBadInput_data()
{
    QTest::addColumn<QStringList>("fields"); // base bounds, exponent bounds, places
    QTest::addColumn<QString>("message");

    QTest::newRow("base inverted") << QStringList{"2.5", "2.49", "2", "3", "0"}
                                   << "Maximum of base number is smaller than the minimum.";
    QTest::newRow("exponents inverted")
        << QStringList{"2", "10", "3", "2", "0"} << "Maximum power is smaller than the minimum.";
    // With two inverted ranges the user sees one message, and the base range is checked before the
    // exponents.
    QTest::newRow("both inverted: base reported")
        << QStringList{"5", "4", "3", "2", "0"}
        << "Maximum of base number is smaller than the minimum.";
    QTest::newRow("lone minus sign")
        << QStringList{"-", "10", "2", "2", "0"}
        << "Every range needs a complete number: a minus sign alone is not one.";
    // QIntValidator lets these stand while typing.
    QTest::newRow("exponent above 1000") << QStringList{"2", "10", "2", "1001", "0"}
                                         << "Powers must be whole numbers from 0 to 1000.";
    QTest::newRow("lone plus sign")
        << QStringList{"2", "10", "+", "2", "0"} << "Powers must be whole numbers from 0 to 1000.";
    QTest::newRow("places above 100") << QStringList{"2", "10", "2", "2", "999"}
                                      << "Decimal places must be a whole number from 0 to 100.";
}

void TestPowersModule::formRefusesBadInput()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);

    PowersModule module(nullptr);
    const char* names[] = {"minNumberLineEdit", "maxNumberLineEdit", "minPowerLineEdit",
                           "maxPowerLineEdit", "decimalPlacesLineEdit"};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* edit = widget(module, names[i]);
        // Typing sends the text through the validators, which setText would bypass. Reading it
        // back proves that they let it through, so the refusal has to come from applyConfig.
        edit->clear();
        typeInto(edit, written(fields[i]));
        QCOMPARE(edit->text(), written(fields[i]));
    }
    // The rounding choice is valid and differs from the current mode. If the form were adopted in
    // part, the mode checked below would no longer be Truncate.
    widget<QComboBox>(module, "roundingComboBox")->setCurrentIndex(1);
    module.newQuestion();
    const QString solution = module.getSolution();

    ArithmoTest::SeenMessageBox seen;
    // The message box appears during applyConfig, so the helper that closes it must be set up
    // beforehand.
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!module.applyConfig());
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Range Validation Error"));
    QCOMPARE(seen.text, message);
    QVERIFY(moduleKeys().isEmpty());
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Truncate);
    // A refused form must also leave the current question alone.
    QCOMPARE(module.getSolution(), solution);
}

void TestPowersModule::formHandsItsValuesOver()
{
    PowersModule module(nullptr);
    QLineEdit* minPower = widget(module, "minPowerLineEdit");
    QLineEdit* maxPower = widget(module, "maxPowerLineEdit");
    // Exponents cannot be negative: the sign is not even typed.
    minPower->clear();
    typeInto(minPower, QStringLiteral("-3"));
    // The sign is dropped and the digit after it still arrives.
    QCOMPARE(minPower->text(), QStringLiteral("3"));
    minPower->clear(); // empty reads as 0
    // Grouped as the locale groups it.
    maxPower->setText(typed("1,000"));
    // Equal negative bounds fix the base at -1.5, so the exponent alone varies in the draws below.
    widget(module, "minNumberLineEdit")->setText(written("-1.5"));
    widget(module, "maxNumberLineEdit")->setText(written("-1.5"));
    widget(module, "decimalPlacesLineEdit")->setText(QStringLiteral("2"));
    widget<QComboBox>(module, "roundingComboBox")->setCurrentIndex(1);
    QVERIFY(module.applyConfig());

    QSettings settings;
    QCOMPARE(settings.value("powersmodule/min").toString(), asStored("-1.5"));
    QCOMPARE(settings.value("powersmodule/max").toString(), asStored("-1.5"));
    QCOMPARE(settings.value("powersmodule/powermin").toInt(), 0);
    QCOMPARE(settings.value("powersmodule/powermax").toInt(), 1000);
    QCOMPARE(settings.value("powersmodule/decimalplaces").toInt(), 2);
    QCOMPARE(settings.value("powersmodule/roundingmode").toBool(), true);
    for (int i = 0; i < 20; ++i) {
        module.newQuestion();
        const Power p = parseSolution(module.getSolution());
        QVERIFY(p.power >= 0 && p.power <= 1000);
        // The exact power is brought to 2 places under the shared mode, which applyConfig has set
        // to Round. For exponent 7 that is -17.0859375, giving -17.09.
        BigFixedPoint expected = number("-1.5").pow(unsigned(p.power));
        expected.setDecimalPlaces(2);
        QCOMPARE(p.result, expected);
        // Zeros at the end count as well: exponent 0 has to give 1.00.
        QCOMPARE(p.result.getDecimalPlaces(), 2);
    }
}

// The Q_OBJECT class is declared in a source file, so the moc output has to be included after it.
ARITHMO_TEST_MAIN(TestPowersModule)
#include "tst_powersmodule.moc"
