/*
 * Checks the roots module in its two modes: questions whose roots are whole numbers, and questions
 * whose results are given to a set number of places. Whole roots are verified by raising the
 * result to its degree again, decimal ones against fixed answers and against a separate
 * calculation in integers. The form tests fill the widgets and call applyConfig, which either
 * adopts the values and stores the changed ones or reports one message and stores nothing. The
 * store is cleared before each test, and stored values must be in place before a module is
 * constructed.
 */
#include "arithmotest.h"
#include "exactdecimal.h"
#include "localetext.h"
#include "rootsmodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include <set>

using namespace LocaleText;

namespace
{

// The order matters: data rows list their values in this order, and the tests match them to the
// fields by position.
const char* const fieldNames[] = {"minNumberLineEdit", "maxNumberLineEdit", "minRootLineEdit",
                                  "maxRootLineEdit", "decimalPlacesLineEdit"};

// Gives null if the form has no widget of this class and object name. The callers use the result
// without a check.
template <class Widget> Widget* child(RootsModule& module, const char* name)
{
    return module.getConfigFrame()->findChild<Widget*>(QLatin1String(name));
}

// Texts in the order of fieldNames, so an untouched form reads 2, 100, 2, 2, 0.
QStringList fieldTexts(RootsModule& module)
{
    QStringList texts;
    for (const char* name : fieldNames)
        texts << child<QLineEdit>(module, name)->text();
    return texts;
}

// Names of the settings stored for this module, used to prove that a refused or unchanged form
// wrote nothing.
QStringList moduleKeys()
{
    return LocaleText::settingKeys(QStringLiteral("rootsmodule"));
}

// The base is the number under the root: in "16^(1/2) = 4" it is 16, the degree 2 and the result
// 4, and result^degree gives the base back when the root is exact.
struct Root {
    BigFixedPoint base;
    int degree;
    BigFixedPoint result;
};

// Reads "base^(1/degree) = result".
Root parseSolution(const QString& solution)
{
    // "16^(1/2) = 4" splits into "16" and "2) = 4", and the second part into "2" and "4". value(1)
    // is empty if the first separator is missing, so the check below ends the run instead of an
    // index out of range.
    const QStringList sides = solution.split(QStringLiteral("^(1/"));
    const QStringList rest = sides.value(1).split(QStringLiteral(") = "));
    if (sides.size() != 2 || rest.size() != 2)
        qFatal("unexpected solution text");
    return {BigFixedPoint(sides[0]), rest[0].toInt(), BigFixedPoint(rest[1])};
}

} // namespace

class TestRootsModule : public QObject
{
    Q_OBJECT

private slots:
    // A module reads the store when it is constructed, so keys left by one test would change the
    // defaults that the next one expects.
    void init() { ArithmoTest::clearSettings(); }

    // QtTest pairs each _data slot with the test of the same name and runs that test once per row.
    void integersOnlyQuestions_data();
    void integersOnlyQuestions();
    void decimalResults_data();
    void decimalResults();
    void decimalResultsOverRanges_data();
    void decimalResultsOverRanges();
    void wholeAnswersFollowTheRoundingMode();
    void formRefusesBadRanges_data();
    void formRefusesBadRanges();
    void formRefusesCountsAboveTheLimits_data();
    void formRefusesCountsAboveTheLimits();
    void formAdoptsDecimalResults();
    void unusableStoreFallsBackToDefaults_data();
    void unusableStoreFallsBackToDefaults();
};

// The lists are complete: a pair that is asked but not listed fails, and so does a listed pair
// that never comes up.
void TestRootsModule::integersOnlyQuestions_data()
{
    QTest::addColumn<QStringList>("ranges");    // base min, base max, degree min, degree max
    QTest::addColumn<QStringList>("questions"); // every "base|degree" asked

    // Without ranges the test leaves the module at its defaults.
    QTest::newRow("defaults") << QStringList()
                              << QStringList{"4|2",  "9|2",  "16|2", "25|2", "36|2",
                                             "49|2", "64|2", "81|2", "100|2"};
    // 16 lies between 5 and 100, but its root 4 is below 5, so the first question is 25.
    QTest::newRow("the root stays at or above the base minimum")
        << QStringList{"5", "100", "2", "2"}
        << QStringList{"25|2", "36|2", "49|2", "64|2", "81|2", "100|2"};
    // The roots start at 2, and 2^5 = 32 is already above 30, so degree 5 can give no question.
    QTest::newRow("a degree without roots is drawn again")
        << QStringList{"2", "30", "2", "5"}
        << QStringList{"4|2", "9|2", "16|2", "25|2", "8|3", "27|3", "16|4"};
    // Degree 1 allows the nine bases from 2 to 10, degree 2 gives 4 and 9, degree 3 gives 8. From
    // degree 4 on the smallest power is 16, so 997 of the 1000 degrees have nothing to ask.
    QTest::newRow("most degrees without roots")
        << QStringList{"2", "10", "1", "1000"}
        << QStringList{"10|1", "2|1", "3|1", "4|1", "4|2", "5|1",
                       "6|1",  "7|1", "8|1", "8|3", "9|1", "9|2"};
    // The root of 0 is 0 for each degree, so none of the degrees is left out.
    QTest::newRow("base 0") << QStringList{"0", "0", "2", "4"} << QStringList{"0|2", "0|3", "0|4"};
    // The smallest whole root from 2.5 is 3, which rules out 4 and 8 although both lie in the base
    // range.
    QTest::newRow("fractional bounds")
        << QStringList{"2.5", "30.5", "2", "3"} << QStringList{"9|2", "16|2", "25|2", "27|3"};
    // 1 is the one whole number between the bounds, and 1^3 = 1 lies between them too.
    QTest::newRow("fractional bounds below 2")
        << QStringList{"0.5", "1.5", "3", "3"} << QStringList{"1|3"};
}

void TestRootsModule::integersOnlyQuestions()
{
    QFETCH(QStringList, ranges);
    QFETCH(QStringList, questions);

    RootsModule module(nullptr);
    if (!ranges.isEmpty())
        module.setConfig(number(ranges[0]), number(ranges[1]), ranges[2].toInt(), ranges[3].toInt(),
                         true, 0, false);
    QStringList seen;
    // At most 12 different pairs are possible in any row, so 400 draws leave ample room for each
    // to turn up.
    for (int i = 0; i < 400; ++i) {
        const QString question = module.newQuestion();
        const Root root = parseSolution(module.getSolution());
        QCOMPARE(question,
                 root.base.toString() + QStringLiteral("\n| ") + QString::number(root.degree));
        QCOMPARE(root.result.getDecimalPlaces(), 0);
        // Raising the root back to its degree has to give exactly the base. A root that had been
        // cut or rounded would fail here.
        QCOMPARE(root.result.pow(unsigned(root.degree)), root.base);
        QVERIFY(module.checkAnswer(root.result.toString()));
        seen << QStringLiteral("%1|%2").arg(root.base.toString()).arg(root.degree);
    }
    // Both lists are sorted as text, so "10|1" comes before "2|1" on either side and the order of
    // the rows' lists does not matter.
    seen.removeDuplicates();
    seen.sort();
    questions.sort();
    QCOMPARE(seen, questions);
}

// The square root of 57 is 7.549..., so 0 places give 7 when truncated and 8 when rounded, the
// latter decided by the first digit dropped.
void TestRootsModule::decimalResults_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("answer");

    QTest::newRow("57, truncated") << "57" << 2 << 0 << false << "7";
    QTest::newRow("57, rounded from 7.5") << "57" << 2 << 0 << true << "8";
    QTest::newRow("50, rounded from 7.0") << "50" << 2 << 0 << true << "7";
    QTest::newRow("2, 3 places, truncated") << "2" << 2 << 3 << false << "1.414";
    QTest::newRow("2, 3 places, rounded from 1.4142") << "2" << 2 << 3 << true << "1.414";
    QTest::newRow("0.25") << "0.25" << 2 << 1 << false << "0.5";
    // Degree 1 returns the base itself, so the places and the rounding mode act directly on 2.5.
    QTest::newRow("degree 1, truncated") << "2.5" << 1 << 0 << false << "2";
    QTest::newRow("degree 1, rounded") << "2.5" << 1 << 0 << true << "3";
    // An exact root is still filled up to the requested places.
    QTest::newRow("cube root of 1,000, 2 places") << "1,000" << 3 << 2 << false << "10.00";
}

void TestRootsModule::decimalResults()
{
    QFETCH(QString, base);
    QFETCH(int, degree);
    QFETCH(int, places);
    QFETCH(bool, round);
    QFETCH(QString, answer);

    RootsModule module(nullptr);
    // Equal bounds fix both the base and the degree, so the single possible question can be
    // compared as text.
    module.setConfig(number(base), number(base), degree, degree, false, places, round);
    QCOMPARE(module.newQuestion(), shown(base) + QStringLiteral("\n| ") + QString::number(degree));
    QCOMPARE(module.getSolution(),
             QStringLiteral("%1^(1/%2) = %3").arg(shown(base)).arg(degree).arg(shown(answer)));
    QVERIFY(module.checkAnswer(typed(answer)));
}

// The rows mix bases below and above 1, degrees from 1 to 7 and both modes. Each row has at least
// two degrees, so the choice of degree is tested too.
void TestRootsModule::decimalResultsOverRanges_data()
{
    QTest::addColumn<QStringList>("bases"); // bounds, C notation
    QTest::addColumn<int>("lowestDegree");
    QTest::addColumn<int>("highestDegree");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("round");

    QTest::newRow("up to 100, truncated") << QStringList{"0", "100.000"} << 2 << 4 << 3 << false;
    QTest::newRow("around 1, rounded") << QStringList{"0.5", "2.25"} << 1 << 3 << 4 << true;
    QTest::newRow("whole results, rounded")
        << QStringList{"1,000", "99,999"} << 2 << 3 << 0 << true;
    QTest::newRow("high degrees, rounded")
        << QStringList{"0", "1,000,000.5"} << 5 << 7 << 2 << true;
}

void TestRootsModule::decimalResultsOverRanges()
{
    using namespace ExactDecimal;
    QFETCH(QStringList, bases);
    QFETCH(int, lowestDegree);
    QFETCH(int, highestDegree);
    QFETCH(int, places);
    QFETCH(bool, round);

    RootsModule module(nullptr);
    module.setConfig(number(bases[0]), number(bases[1]), lowestDegree, highestDegree, false, places,
                     round);
    const Number low = read(bases[0]);
    const Number high = read(bases[1]);
    // The extremes start at the opposite bounds, so that any draw inside the range can move them.
    Number lowest = high;
    Number highest = low;
    std::set<int> degrees;

    for (int draw = 0; draw < 400; ++draw) {
        const QStringList question = module.newQuestion().split(QStringLiteral("\n| "));
        QCOMPARE(question.size(), 2);
        const Number base = read(question[0], true);
        const int degree = question[1].toInt();
        // Names the question in the failure messages. The draws are random, so a failure could not
        // be traced without it.
        const QByteArray asked = (text(base) + QStringLiteral(" | ") + question[1]).toLatin1();
        QVERIFY2(within(base, low, high), asked.constData());
        QVERIFY2(degree >= lowestDegree && degree <= highestDegree, asked.constData());
        degrees.insert(degree);
        if (compare(base, lowest) < 0)
            lowest = base;
        if (compare(base, highest) > 0)
            highest = base;

        // The root r of base = units / 10^p, to the places: the largest m with
        // m^degree 10^p <= units 10^(places degree), and for rounding the largest s <= 2r the
        // same way, halved with the half going up.
        const Int bound = base.units * power(10, places * degree);
        // A base with decimals has its scale moved to the other side: 2.25 is 225 units at scale
        // 100. For degree 2 and one place the bound is 22500, so m^2 may be at most 225 and m is
        // 15, which stands for 1.5.
        const Int scale = power(10, base.places);
        const Number expected{
            round ? (largestPowerAtMost(degree, scale, power(2, degree) * bound) + 1) / 2
                  : largestPowerAtMost(degree, scale, bound),
            places};
        const Number answer = read(module.getSolution().section(QStringLiteral(" = "), 1), true);
        // Comparing the places as well as the units makes 7.0 fail where 7 is expected.
        QVERIFY2(answer.places == places && answer.units == expected.units,
                 (asked + " = " + text(answer).toLatin1() + ", not " + text(expected).toLatin1())
                     .constData());
        QVERIFY2(module.checkAnswer(typed(text(expected))), asked.constData());
    }

    // Each degree of the range must have been drawn at least once.
    QCOMPARE(int(degrees.size()), highestDegree - lowestDegree + 1);
    // The bounds and extremes are taken at the same 10 places, so they can be subtracted and
    // compared as integers. The draws have to reach the lowest and the highest quarter of the
    // range: for 0 to 100 that means below 25 and above 75. With evenly spread draws, 400 in a row
    // would practically never miss a quarter.
    const Int from = at(low, 10);
    const Int to = at(high, 10);
    QVERIFY(at(lowest, 10) < from + (to - from) / 4);
    QVERIFY(at(highest, 10) > to - (to - from) / 4);
}

// A typed answer is brought to the 0 places of the result before it is compared, using the
// configured mode. So 4.6 becomes 5 under rounding and is wrong, while truncation makes it 4 and
// right.
void TestRootsModule::wholeAnswersFollowTheRoundingMode()
{
    // The only root from 4 whose square is at most 16 is 4.
    RootsModule module(nullptr);
    module.setConfig(number("4"), number("16"), 2, 2, true, 0, true);
    QCOMPARE(module.newQuestion(), QStringLiteral("16\n| 2"));
    QVERIFY(!module.checkAnswer(typed("4.6")));
    QVERIFY(module.checkAnswer(typed("4.4")));
    // Changing the mode may draw again, but these ranges can give no question other than 16 and
    // degree 2, so the right answer stays 4.
    module.setConfig(number("4"), number("16"), 2, 2, true, 0, false);
    QVERIFY(module.checkAnswer(typed("4.6")));
}

// The message depends on the mode: with whole roots, inverted ranges simply have no possible
// answers, while decimal results get a message for the range at fault.
void TestRootsModule::formRefusesBadRanges_data()
{
    QTest::addColumn<bool>("integersOnly");
    QTest::addColumn<QStringList>("fields"); // base min, base max, degree min, degree max
    QTest::addColumn<QString>("message");

    const QString noAnswers =
        QStringLiteral("There are no possible answers for the ranges you have entered.");
    QTest::newRow("degree minimum 0") << true << QStringList{"2", "100", "0", "2"}
                                      << "Minimum of root must be greater than zero.";
    QTest::newRow("degree minimum empty") << false << QStringList{"2", "100", "", "2"}
                                          << "Minimum of root must be greater than zero.";
    // The root must be at least 20, and 20^2 = 400 is far above 100.
    QTest::newRow("no whole roots") << true << QStringList{"20", "100", "2", "2"} << noAnswers;
    QTest::newRow("bases inverted, integers only")
        << true << QStringList{"100", "2", "2", "2"} << noAnswers;
    QTest::newRow("degrees inverted, integers only")
        << true << QStringList{"2", "100", "3", "2"} << noAnswers;
    // The pair 1 and 0 is inverted as well, but the message about zero takes precedence.
    QTest::newRow("degree maximum 0") << false << QStringList{"2", "100", "1", "0"}
                                      << "Maximum of root must be greater than zero.";
    QTest::newRow("bases inverted") << false << QStringList{"100", "2.5", "2", "2"}
                                    << "Maximum of base number is smaller than the minimum.";
    QTest::newRow("degrees inverted") << false << QStringList{"2", "100", "3", "2"}
                                      << "Maximum root is smaller than the minimum.";
    // Texts set around the validator, which would have refused them while typing: an even root
    // of a negative base throws, and a base above 44 nines is not read back.
    const QString baseRange = QStringLiteral(
        "Base numbers must be from 0 to 99999999999999999999999999999999999999999999.");
    // The bounds -3 and 0 are in the right order, so the sign alone is the reason for the refusal.
    QTest::newRow("negative base") << false << QStringList{"-3", "0", "2", "2"} << baseRange;
    // The range from 4 upwards does have whole roots, 16 with root 4 being the first, so the size
    // of the maximum is what gets refused.
    QTest::newRow("base above 44 nines")
        << true << QStringList{"4", "100000000000000000000000000000000000000000000", "2", "2"}
        << baseRange;
}

void TestRootsModule::formRefusesBadRanges()
{
    QFETCH(bool, integersOnly);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);

    RootsModule module(nullptr);
    child<QCheckBox>(module, "integerResultCheckBox")->setChecked(integersOnly);
    // The first four names match the columns of the row. The places field keeps its default and
    // plays no part in the refusal.
    for (int i = 0; i < 4; ++i)
        child<QLineEdit>(module, fieldNames[i])->setText(written(fields[i]));

    ArithmoTest::SeenMessageBox seen;
    // Must come before applyConfig, since the box opens while that call is running.
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!module.applyConfig());
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Range Validation Error"));
    QCOMPARE(seen.text, message);
    QVERIFY(moduleKeys().isEmpty());
}

void TestRootsModule::formRefusesCountsAboveTheLimits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    // Both ends of the degree range share one message.
    const QString degrees = QStringLiteral("Roots must be whole numbers from 1 to 1000.");
    QTest::newRow("degree maximum 9999") << "maxRootLineEdit"
                                         << "9999" << degrees;
    QTest::newRow("degree minimum 1001") << "minRootLineEdit"
                                         << "1001" << degrees;
    QTest::newRow("999 places") << "decimalPlacesLineEdit"
                                << "999"
                                << "Decimal places must be a whole number from 0 to 100.";
}

// The validators let these stand while the user is typing; adopted, they would not be read back,
// and a degree of 9999 at 999 places takes a root of ten million digits.
void TestRootsModule::formRefusesCountsAboveTheLimits()
{
    // The local variable typed hides the LocaleText function of that name inside this test.
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    RootsModule module(nullptr);
    // The places field is disabled while whole roots are selected, and a disabled field takes no
    // typing.
    child<QCheckBox>(module, "integerResultCheckBox")->setChecked(false);
    // The pointer from qPrintable lasts until the end of this statement, which is long enough for
    // the lookup.
    auto* edit = child<QLineEdit>(module, qPrintable(field));
    edit->clear();
    typeInto(edit, typed);
    // Confirms that the text survived the validator, so that it is applyConfig that refuses it.
    QCOMPARE(edit->text(), typed);

    ArithmoTest::SeenMessageBox seen;
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!module.applyConfig());
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, message);
    QVERIFY(moduleKeys().isEmpty());
}

void TestRootsModule::formAdoptsDecimalResults()
{
    RootsModule module(nullptr);
    auto* box = child<QCheckBox>(module, "integerResultCheckBox");
    auto* places = child<QLineEdit>(module, "decimalPlacesLineEdit");
    auto* rounding = child<QComboBox>(module, "roundingComboBox");
    QVERIFY(box->isChecked());
    // Places and rounding mean nothing for whole roots, so the form blocks them until the box is
    // cleared.
    QVERIFY(!places->isEnabled() && !rounding->isEnabled());

    // Applying the untouched form changes nothing.
    QVERIFY(module.applyConfig());
    QVERIFY(moduleKeys().isEmpty());

    box->setChecked(false);
    QVERIFY(places->isEnabled() && rounding->isEnabled());
    child<QLineEdit>(module, "minNumberLineEdit")->setText(written("57"));
    child<QLineEdit>(module, "maxNumberLineEdit")->setText(written("57"));
    places->setText(QStringLiteral("1"));
    rounding->setCurrentIndex(1);
    QVERIFY(module.applyConfig());
    QStringList keys = moduleKeys();
    keys.sort();
    // The degrees kept their default of 2, so no key is written for them. The five names listed
    // are the values that changed.
    QCOMPARE(keys, (QStringList{"decimalplaces", "integersonly", "max", "min", "roundingmode"}));
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Round);
    module.newQuestion();
    // 7.549... taken to 2 places, then rounded.
    QCOMPARE(parseSolution(module.getSolution()).result.toString(), shown("7.5"));

    // The next module starts where this one left off.
    RootsModule next(nullptr);
    // The two degrees come from the defaults, as they were never stored, and the other three
    // fields from the store.
    QCOMPARE(fieldTexts(next), (QStringList{shown("57"), shown("57"), "2", "2", "1"}));
    QVERIFY(!child<QCheckBox>(next, "integerResultCheckBox")->isChecked());
    QCOMPARE(child<QComboBox>(next, "roundingComboBox")->currentIndex(), 1);
}

// Unlike single fields that are repaired one by one, one unusable value here puts all five fields
// back to their defaults.
void TestRootsModule::unusableStoreFallsBackToDefaults_data()
{
    QTest::addColumn<QStringList>("store"); // key, value, key, value ...
    QTest::addColumn<QStringList>("fields");

    const QStringList defaults{"2", "100", "2", "2", "0"};
    QTest::newRow("degrees of 0 or less")
        << QStringList{"rootmin", "0", "rootmax", "-3"} << defaults;
    QTest::newRow("degrees inverted") << QStringList{"rootmin", "5", "rootmax", "3"} << defaults;
    QTest::newRow("degree above 1000") << QStringList{"rootmax", "1001"} << defaults;
    QTest::newRow("bases inverted") << QStringList{"min", "50", "max", "10"} << defaults;
    QTest::newRow("negative base") << QStringList{"min", "-5"} << defaults;
    QTest::newRow("unreadable base") << QStringList{"max", "abc"} << defaults;
    // No degree has been stored as minimum, so the range is 2 to 3. The smallest powers of 20 are
    // 400 and 8000, both above 100, and the stored maximum degree is dropped together with the
    // bases.
    QTest::newRow("no degree with whole roots")
        << QStringList{"min", "20", "max", "100", "rootmax", "3"} << defaults;
    // Decimal results need no whole root, so the same ranges are usable and stay.
    QTest::newRow("the same, with decimal results")
        << QStringList{"min", "20", "max", "100", "rootmax", "3", "integersonly", "false"}
        << QStringList{"20", "100", "2", "3", "0"};
    QTest::newRow("too many places") << QStringList{"decimalplaces", "101"} << defaults;
}

void TestRootsModule::unusableStoreFallsBackToDefaults()
{
    QFETCH(QStringList, store);
    QFETCH(QStringList, fields);

    {
        // The block ends the life of the QSettings object, whose destructor writes pending
        // changes, before the module is constructed.
        QSettings settings;
        // The list holds pairs, so i is the key and i + 1 its value.
        for (int i = 0; i + 1 < store.size(); i += 2)
            settings.setValue(QStringLiteral("rootsmodule/") + store[i], written(store[i + 1]));
    }
    RootsModule module(nullptr);
    QCOMPARE(fieldTexts(module), fields);
    for (int i = 0; i < 20; ++i) {
        module.newQuestion();
        const Root root = parseSolution(module.getSolution());
        // Questions must come from the ranges the form shows, so a rejected value may not live on
        // in the draws.
        QVERIFY(root.base >= number(fields[0]) && root.base <= number(fields[1]));
    }
}

// As the test class is declared in a source file, its moc output is included below.
ARITHMO_TEST_MAIN(TestRootsModule)
#include "tst_rootsmodule.moc"
