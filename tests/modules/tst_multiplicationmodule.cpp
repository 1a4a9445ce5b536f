/*
 * Checks a multiplication exercise module from outside: through its question and solution texts,
 * its verdict on answers, its form fields and the settings it stores. Most tests configure a
 * module, draw a question and compare the texts, either with fixed strings or with values parsed
 * back from the solution. Two things outlive a module and are shared between tests: the stored
 * settings and the global rounding mode of BigFixedPoint, so both are reset before each test. A
 * module reads the store when it is constructed, so tests of stored values fill the store first.
 */
#include "arithmotest.h"
#include "localetext.h"
#include "multiplicationmodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

using namespace LocaleText;

namespace
{

// The numbers read back from a solution text. The result is the one the module printed, already
// cut to its decimal places, not the exact product.
struct Product {
    BigFixedPoint first, second, result;
};

// Splits the solution "a x b = c".
Product parseSolution(const QString& solution)
{
    // The spaces belong to the separators, so a minus sign stays with its number: "1.5 x -2 = -3"
    // gives 1.5, -2 and -3.
    const QStringList sides = solution.split(QStringLiteral(" = "));
    const QStringList factors = sides.value(0).split(QStringLiteral(" x "));
    // QVERIFY cannot be used here because it returns without a value, so an unexpected text ends
    // the whole test program instead of failing one row.
    if (sides.size() != 2 || factors.size() != 2)
        qFatal("unexpected solution text");
    return {BigFixedPoint(factors[0]), BigFixedPoint(factors[1]), BigFixedPoint(sides[1])};
}

// Looks a form field up by object name and type. findChild() gives null when either does not
// match, and the callers dereference the result at once, so the names here must follow the form.
template <class Widget = QLineEdit> Widget* widget(MultiplicationModule& module, const char* name)
{
    return module.getConfigFrame()->findChild<Widget*>(QLatin1String(name));
}

// Both factors fixed.
void setFactors(MultiplicationModule& module, const QString& first, const QString& second,
                int places, bool round, bool largestNumberFirst = false)
{
    // Minimum and maximum are the same number, which leaves the random draw one possible value.
    // That is what allows fixed expected texts.
    module.setConfig(number(first), number(first), number(second), number(second),
                     largestNumberFirst, places, round);
}

// Listing the keys, rather than reading known ones, also reveals a setting that should not have
// been stored.
QStringList moduleKeys()
{
    return LocaleText::settingKeys(QStringLiteral("multiplicationmodule"));
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data", or once if
// there is none.
class TestMultiplicationModule : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each data row. Without it, values stored by one row would
    // be loaded by the next module, and a rounding mode set by one test would change the results
    // of another.
    void init()
    {
        ArithmoTest::clearSettings();
        BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate);
    }

    void questionsAndSolutions_data();
    void questionsAndSolutions();
    void factorsStayInTheirRanges_data();
    void factorsStayInTheirRanges();
    void answersFollowTheRoundingMode_data();
    void answersFollowTheRoundingMode();
    void onlyChangedSettingsAreStored();
    void storedSettingsFillTheForm();
    void unfitStoreFallsBackToDefaults_data();
    void unfitStoreFallsBackToDefaults();
    void formRefusesBadInput_data();
    void formRefusesBadInput();
    void formHandsItsValuesOver();
};

void TestMultiplicationModule::questionsAndSolutions_data()
{
    // The first two columns are the factors as configured. The question and solution are given
    // with comma grouping and a decimal point, and written() is applied to them before the
    // comparison.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("largestNumberFirst");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("solution");

    // 2.5 x 3.5 is exactly 8.75.
    QTest::newRow("0 places, truncate") << "2.5"
                                        << "3.5" << false << 0 << false << "2.5\nx 3.5"
                                        << "2.5 x 3.5 = 8";
    QTest::newRow("0 places, round") << "2.5"
                                     << "3.5" << false << 0 << true << "2.5\nx 3.5"
                                     << "2.5 x 3.5 = 9";
    QTest::newRow("1 place, truncate") << "2.5"
                                       << "3.5" << false << 1 << false << "2.5\nx 3.5"
                                       << "2.5 x 3.5 = 8.7";
    QTest::newRow("1 place, round") << "2.5"
                                    << "3.5" << false << 1 << true << "2.5\nx 3.5"
                                    << "2.5 x 3.5 = 8.8";
    // 8.75 has only two places, so at three places nothing is cut off and both modes have to agree
    // on 8.750.
    QTest::newRow("3 places, truncate") << "2.5"
                                        << "3.5" << false << 3 << false << "2.5\nx 3.5"
                                        << "2.5 x 3.5 = 8.750";
    QTest::newRow("3 places, round") << "2.5"
                                     << "3.5" << false << 3 << true << "2.5\nx 3.5"
                                     << "2.5 x 3.5 = 8.750";
    // Tells truncation from flooring: -8.75 cut toward zero is -8.7, while flooring would give
    // -8.8.
    QTest::newRow("negative, truncate toward zero") << "-2.5"
                                                    << "3.5" << false << 1 << false << "-2.5\nx 3.5"
                                                    << "-2.5 x 3.5 = -8.7";
    // The tie goes away from zero. Rounding halves upward would give -8.7 here, yet the same 8.8
    // as above for the positive product.
    QTest::newRow("negative, round away from zero") << "-2.5"
                                                    << "3.5" << false << 1 << true << "-2.5\nx 3.5"
                                                    << "-2.5 x 3.5 = -8.8";
    // The question pads the factors to common places, the solution does not.
    QTest::newRow("question padded, solution not") << "1.5"
                                                   << "2" << false << 0 << false << "1.5\nx 2.0"
                                                   << "1.5 x 2 = 3";
    QTest::newRow("first padded") << "2"
                                  << "1.25" << false << 2 << false << "2.00\nx 1.25"
                                  << "2 x 1.25 = 2.50";
    QTest::newRow("result padded beyond the product's places")
        << "1.5"
        << "2" << false << 3 << false << "1.5\nx 2.0"
        << "1.5 x 2 = 3.000";
    QTest::newRow("largest first") << "3"
                                   << "5" << true << 0 << false << "5\nx 3"
                                   << "5 x 3 = 15";
    // With equal factors there is nothing to swap, and both must still appear.
    QTest::newRow("largest first, equal") << "4"
                                          << "4" << true << 0 << false << "4\nx 4"
                                          << "4 x 4 = 16";
    QTest::newRow("as drawn") << "3"
                              << "5" << false << 0 << false << "3\nx 5"
                              << "3 x 5 = 15";
    // Grouping has to survive in the question, the padded factor and the solution: 12,345.5 times
    // -10,000 is -123,455,000.
    QTest::newRow("grouped") << "12,345.5"
                             << "-10,000" << false << 0 << false << "12,345.5\nx -10,000.0"
                             << "12,345.5 x -10,000 = -123,455,000";
}

void TestMultiplicationModule::questionsAndSolutions()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, largestNumberFirst);
    QFETCH(int, places);
    QFETCH(bool, round);
    QFETCH(QString, question);
    QFETCH(QString, solution);

    MultiplicationModule module(nullptr);
    setFactors(module, first, second, places, round, largestNumberFirst);
    // The question is drawn first, since the solution and the answer check refer to the question
    // drawn last.
    QCOMPARE(module.newQuestion(), written(question));
    QCOMPARE(module.getSolution(), written(solution));
    // The module has to accept the result it prints itself, whichever rounding mode the row uses.
    QVERIFY(module.checkAnswer(parseSolution(module.getSolution()).result.toString()));
}

void TestMultiplicationModule::factorsStayInTheirRanges_data()
{
    QTest::addColumn<QStringList>("ranges"); // empty: the defaults
    QTest::addColumn<int>("firstPlaces");
    QTest::addColumn<int>("secondPlaces");

    // Leaves the module unconfigured, so the ranges it starts with on an empty store are tested.
    QTest::newRow("defaults") << QStringList() << 0 << 0;
    // The minimum 2 has no decimals but the maximum 3.25 has two, so the first factor is drawn
    // with two. The second range has whole bounds and stays at none.
    QTest::newRow("finer bound decides") << QStringList{"2", "3.25", "-10", "10"} << 2 << 0;
}

void TestMultiplicationModule::factorsStayInTheirRanges()
{
    QFETCH(QStringList, ranges);
    QFETCH(int, firstPlaces);
    QFETCH(int, secondPlaces);

    MultiplicationModule module(nullptr);
    // The defaults are repeated here only to check the draws against them; they are not passed to
    // the module.
    const QStringList bounds = ranges.isEmpty() ? QStringList{"2", "10", "2", "10"} : ranges;
    if (!ranges.isEmpty())
        module.setConfig(number(bounds[0]), number(bounds[1]), number(bounds[2]), number(bounds[3]),
                         false, 0, false);
    bool sawFraction = false;
    // The factors are random, so many draws are needed to make a value outside the range likely to
    // show up.
    for (int i = 0; i < 300; ++i) {
        const QString question = module.newQuestion();
        const Product p = parseSolution(module.getSolution());
        QVERIFY(p.first >= number(bounds[0]) && p.first <= number(bounds[1]));
        QVERIFY(p.second >= number(bounds[2]) && p.second <= number(bounds[3]));
        QCOMPARE(p.first.getDecimalPlaces(), firstPlaces);
        QCOMPARE(p.second.getDecimalPlaces(), secondPlaces);
        QCOMPARE(p.result.getDecimalPlaces(), 0);
        // Works the result out again from the printed factors. Truncation is in force, so 2.37 x
        // -3 = -7.11 must be printed as -7.
        BigFixedPoint product = p.first * p.second;
        product.setDecimalPlaces(0);
        QCOMPARE(p.result, product);

        // The question shows both factors with the places of the finer one: 2.37 and -3 appear as
        // 2.37 and -3.00.
        const int places = qMax(firstPlaces, secondPlaces);
        BigFixedPoint shownFirst = p.first;
        BigFixedPoint shownSecond = p.second;
        shownFirst.setDecimalPlaces(places);
        shownSecond.setDecimalPlaces(places);
        QCOMPARE(question, shownFirst.toString() + QStringLiteral("\nx ") + shownSecond.toString());

        // Having two decimal places does not prove that they are used, as 3.00 has them too.
        // Cutting the places off changes 2.37 to 2 and so reveals a real fraction.
        BigFixedPoint whole = p.first;
        whole.setDecimalPlaces(0);
        sawFraction = sawFraction || whole != p.first;
    }
    // Of the 126 values from 2.00 to 3.25 only 2.00 and 3.00 are whole, so 300 draws should
    // contain a fraction. With whole bounds there must be none.
    QCOMPARE(sawFraction, firstPlaces > 0);
}

void TestMultiplicationModule::answersFollowTheRoundingMode_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("answer"); // as typed
    QTest::addColumn<bool>("correct");

    // The answer is brought to the result's places first: 8.9 becomes 8 when truncating and 9
    // when rounding.
    QTest::newRow("8.9 for 8, truncate") << "2"
                                         << "4" << 0 << false << "8.9" << true;
    QTest::newRow("8.9 for 8, round") << "2"
                                      << "4" << 0 << true << "8.9" << false;
    QTest::newRow("8.4 for 8, round") << "2"
                                      << "4" << 0 << true << "8.4" << true;
    // A tie in the answer rounds up to 9, so 8.5 is already wrong for 8 while 8.4 is still right.
    QTest::newRow("8.5 for 8, round") << "2"
                                      << "4" << 0 << true << "8.5" << false;
    // 2.5 x 3.5 is exactly 8.75.
    QTest::newRow("8.9 for 9, round") << "2.5"
                                      << "3.5" << 0 << true << "8.9" << true;
    QTest::newRow("9 for 8, truncate") << "2.5"
                                       << "3.5" << 0 << false << "9" << false;
    QTest::newRow("8.75 for 8.8, round") << "2.5"
                                         << "3.5" << 1 << true << "8.75" << true;
    // The answer is rounded itself, not compared with the exact product: 8.74 becomes 8.7 and
    // misses 8.8, although it is only 0.01 away from 8.75.
    QTest::newRow("8.74 for 8.8, round") << "2.5"
                                         << "3.5" << 1 << true << "8.74" << false;
    QTest::newRow("8.75 for 8.7, truncate") << "2.5"
                                            << "3.5" << 1 << false << "8.75" << true;
    QTest::newRow("8.75 for 8.750") << "2.5"
                                    << "3.5" << 3 << false << "8.75" << true;
    // Too few places are filled with zeros: 8.7 becomes 8.700, which is not 8.750.
    QTest::newRow("8.7 for 8.750") << "2.5"
                                   << "3.5" << 3 << true << "8.7" << false;
}

void TestMultiplicationModule::answersFollowTheRoundingMode()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, places);
    QFETCH(bool, round);
    QFETCH(QString, answer);
    QFETCH(bool, correct);

    MultiplicationModule module(nullptr);
    setFactors(module, first, second, places, round);
    // Draws the question that the answer is checked against.
    module.newQuestion();
    QCOMPARE(module.checkAnswer(typed(answer)), correct);
}

void TestMultiplicationModule::onlyChangedSettingsAreStored()
{
    MultiplicationModule module(nullptr);
    // These are the defaults, so saving them must leave the store empty.
    module.setConfig(number("2"), number("10"), number("2"), number("10"), false, 0, false);
    QVERIFY(moduleKeys().isEmpty());

    // The rounding mode alone is a change, and governs the answers at once.
    module.setConfig(number("2"), number("10"), number("2"), number("10"), false, 0, true);
    QCOMPARE(moduleKeys(), QStringList{"roundingmode"});
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Round);

    // 10.0 equals 10 in value but has one decimal place, which changes how finely factors are
    // drawn, so it counts as changed. With the order, the places and the rounding mode that makes
    // four keys.
    module.setConfig(number("2"), number("10.0"), number("2"), number("10"), true, 5, true);
    // QSettings objects in one process share their data, so this one also sees what the module
    // writes later.
    QSettings settings;
    QCOMPARE(settings.value("multiplicationmodule/firstmax").toString(), asStored("10.0"));
    QCOMPARE(settings.value("multiplicationmodule/largestNumberFirst").toBool(), true);
    QCOMPARE(settings.value("multiplicationmodule/decimalplaces").toInt(), 5);
    QCOMPARE(settings.value("multiplicationmodule/roundingmode").toBool(), true);
    QCOMPARE(moduleKeys().size(), 4);

    module.setConfig(number("2"), number("10.0"), number("2"), number("10"), true, 5, false);
    // A missing key reads as false too, so this holds whether the module removes the key or stores
    // false.
    QCOMPARE(settings.value("multiplicationmodule/roundingmode").toBool(), false);
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Truncate);
}

void TestMultiplicationModule::storedSettingsFillTheForm()
{
    // The store is filled before the module exists, because the constructor loads it. The two
    // bounds left out here must show their defaults, 10 and 2.
    QSettings settings;
    settings.setValue("multiplicationmodule/firstmin", shown("-1,234.5"));
    settings.setValue("multiplicationmodule/lastmax", shown("20.25"));
    settings.setValue("multiplicationmodule/largestNumberFirst", true);
    settings.setValue("multiplicationmodule/decimalplaces", 3);
    settings.setValue("multiplicationmodule/roundingmode", true);
    settings.sync();

    MultiplicationModule module(nullptr);
    QCOMPARE(widget(module, "minNumberLineEdit")->text(), shown("-1,234.5"));
    QCOMPARE(widget(module, "maxNumberLineEdit")->text(), shown("10"));
    QCOMPARE(widget(module, "secondMinLineEdit")->text(), shown("2"));
    QCOMPARE(widget(module, "secondMaxLineEdit")->text(), shown("20.25"));
    QVERIFY(widget<QCheckBox>(module, "largestNumberFirstCheckBox")->isChecked());
    QCOMPARE(widget(module, "decimalPlacesLineEdit")->text(), QStringLiteral("3"));
    // Index 1 is rounding and index 0 truncation.
    QCOMPARE(widget<QComboBox>(module, "roundingComboBox")->currentIndex(), 1);
    // Loading alone has to switch the global mode; setConfig() has not been called here.
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Round);
}

void TestMultiplicationModule::unfitStoreFallsBackToDefaults_data()
{
    // Each row spoils one setting and names the field that must then show its default.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("shownDefault");

    QTest::newRow("places above 100") << "decimalplaces" << QVariant(101) << "decimalPlacesLineEdit"
                                      << "0";
    QTest::newRow("negative places") << "decimalplaces" << QVariant(-1) << "decimalPlacesLineEdit"
                                     << "0";
    QTest::newRow("places not a number")
        << "decimalplaces" << QVariant("many") << "decimalPlacesLineEdit"
        << "0";
    // 11 is a valid number by itself, but it lies above the default maximum of 10, so the minimum
    // returns to 2.
    QTest::newRow("first range inverted")
        << "firstmin" << QVariant(shown("11")) << "minNumberLineEdit"
        << "2";
    QTest::newRow("second bound unreadable") << "lastmax" << QVariant("1x2") << "secondMaxLineEdit"
                                             << "10";
}

void TestMultiplicationModule::unfitStoreFallsBackToDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, fieldName);
    QFETCH(QString, shownDefault);

    QSettings settings;
    settings.setValue("multiplicationmodule/" + key, stored);
    // QVariant turns a text like this into true, so a plain toBool() would select rounding. The
    // module has to see that it is no proper value and stay with truncation.
    settings.setValue("multiplicationmodule/roundingmode", "sometimes");
    settings.sync();

    MultiplicationModule module(nullptr);
    QCOMPARE(widget(module, fieldName.toLatin1().constData())->text(), shownDefault);
    QCOMPARE(widget<QComboBox>(module, "roundingComboBox")->currentIndex(), 0);
    // The fields could show defaults while the generator still used the bad values, so the drawn
    // numbers are checked as well.
    for (int i = 0; i < 50; ++i) {
        module.newQuestion();
        const Product p = parseSolution(module.getSolution());
        QVERIFY(p.first >= number("2") && p.first <= number("10"));
        QVERIFY(p.second >= number("2") && p.second <= number("10"));
        QCOMPARE(p.result.getDecimalPlaces(), 0);
    }
}

void TestMultiplicationModule::formRefusesBadInput_data()
{
    QTest::addColumn<QStringList>("fields"); // four bounds, then the places
    QTest::addColumn<QString>("message");

    QTest::newRow("first inverted") << QStringList{"5", "4", "2", "10", "0"}
                                    << "Maximum of first number is smaller than the minimum.";
    // The bounds differ only in their decimals, so a comparison of the whole parts or of the text
    // lengths would not do.
    QTest::newRow("second inverted") << QStringList{"2", "10", "5", "4.99", "0"}
                                     << "Maximum of last number is smaller than the minimum.";
    QTest::newRow("both inverted: first reported")
        << QStringList{"5", "4", "5", "4", "0"}
        << "Maximum of first number is smaller than the minimum.";
    QTest::newRow("lone minus sign")
        << QStringList{"-", "10", "2", "10", "0"}
        << "Every range needs a complete number: a minus sign alone is not one.";
    // QIntValidator lets these stand while typing.
    QTest::newRow("places above 100") << QStringList{"2", "10", "2", "10", "101"}
                                      << "Decimal places must be a whole number from 0 to 100.";
    QTest::newRow("lone plus sign") << QStringList{"2", "10", "2", "10", "+"}
                                    << "Decimal places must be a whole number from 0 to 100.";
}

void TestMultiplicationModule::formRefusesBadInput()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, message);

    MultiplicationModule module(nullptr);
    // Same order as the entries of the "fields" column.
    const char* names[] = {"minNumberLineEdit", "maxNumberLineEdit", "secondMinLineEdit",
                           "secondMaxLineEdit", "decimalPlacesLineEdit"};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* edit = widget(module, names[i]);
        edit->clear();
        typeInto(edit, written(fields[i]));
        // Makes sure the field kept the bad text. If it had dropped characters, the refusal below
        // would concern a different input.
        QCOMPARE(edit->text(), written(fields[i]));
    }
    // Chosen so that a form applied in part would be noticed: the global mode would no longer be
    // truncation at the end.
    widget<QComboBox>(module, "roundingComboBox")->setCurrentIndex(1);
    module.newQuestion();
    const QString solution = module.getSolution();

    ArithmoTest::SeenMessageBox seen;
    // Set up before applyConfig(), because the message box appears and has to be answered while
    // that call is running.
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!module.applyConfig());
    // One message even when both ranges are inverted.
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Range Validation Error"));
    QCOMPARE(seen.text, message);
    // A refused form must leave no trace: nothing stored, the rounding mode as it was and the
    // current question still in place.
    QVERIFY(moduleKeys().isEmpty());
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Truncate);
    QCOMPARE(module.getSolution(), solution);
}

void TestMultiplicationModule::formHandsItsValuesOver()
{
    MultiplicationModule module(nullptr);
    // Equal bounds again fix the factors, here at 2.5 and 3.5.
    widget(module, "minNumberLineEdit")->setText(typed("2.5"));
    widget(module, "maxNumberLineEdit")->setText(typed("2.5"));
    widget(module, "secondMinLineEdit")->setText(typed("3.5"));
    widget(module, "secondMaxLineEdit")->setText(typed("3.5"));
    widget(module, "decimalPlacesLineEdit")->setText(QStringLiteral("1"));
    widget<QComboBox>(module, "roundingComboBox")->setCurrentIndex(1);
    widget<QCheckBox>(module, "largestNumberFirstCheckBox")->setChecked(true);
    QVERIFY(module.applyConfig());

    QSettings settings;
    // The store keeps the ranges as entered. Showing the largest number first swaps the drawn
    // factors only, so 2.5 stays the first range although 3.5 leads the question.
    QCOMPARE(settings.value("multiplicationmodule/firstmin").toString(), asStored("2.5"));
    QCOMPARE(settings.value("multiplicationmodule/lastmax").toString(), asStored("3.5"));
    QCOMPARE(settings.value("multiplicationmodule/decimalplaces").toInt(), 1);
    QCOMPARE(settings.value("multiplicationmodule/roundingmode").toBool(), true);
    QCOMPARE(settings.value("multiplicationmodule/largestNumberFirst").toBool(), true);
    QCOMPARE(module.newQuestion(), written("3.5\nx 2.5"));
    // 3.5 x 2.5 is 8.75, which rounds to 8.8 at one place.
    QCOMPARE(module.getSolution(), written("3.5 x 2.5 = 8.8"));

    // An empty places field reads as 0.
    widget(module, "decimalPlacesLineEdit")->clear();
    QVERIFY(module.applyConfig());
    QCOMPARE(settings.value("multiplicationmodule/decimalplaces").toInt(), 0);
}

// The Q_OBJECT class is defined in a source file, so the moc output is included at the end, where
// the class is already known.
ARITHMO_TEST_MAIN(TestMultiplicationModule)
#include "tst_multiplicationmodule.moc"
