/*
 * Runs one set of tests over the addition and subtraction modules through their common base class,
 * with data rows that name the module to build. A test configures a module by calling setConfig
 * directly, by filling its settings form and applying it, or by writing QSettings before the
 * module is built. It then asks for a question and parses the solution text back into numbers, so
 * range, sign, places and result are judged from what the user would see. The stored settings are
 * shared state, cleared before each row, so a fresh module starts from its defaults.
 */
#include "additionmodule.h"
#include "arithmotest.h"
#include "localetext.h"
#include "moduleconfigframe.h"
#include "subtractionmodule.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

#include <memory>

using namespace LocaleText;

namespace
{

// What a row needs to know of the module it tests.
struct Kind {
    // Prefix of the module's settings: the keys are built as group + "/firstmin" and the like.
    QString group;
    QString sign;
    // The tests also store or tick the negation of this value, which is sure to differ from the
    // default and so has to be written.
    bool largestNumberFirst; // default
};

// A name other than "subtraction" yields the addition entry, so a new module needs its own branch
// here and in makeModule, or its rows would run against addition.
Kind kindOf(const QString& name)
{
    if (name == QLatin1String("subtraction"))
        return {QStringLiteral("subtractionmodule"), QStringLiteral("-"), true};
    return {QStringLiteral("additionmodule"), QStringLiteral("+"), false};
}

std::unique_ptr<TwoOperandModule> makeModule(const QString& name)
{
    // Compares the same name as kindOf does: the two must agree, or a row would check one module
    // against the sign and group of the other.
    if (name == QLatin1String("subtraction"))
        return std::make_unique<SubtractionModule>(nullptr);
    return std::make_unique<AdditionModule>(nullptr);
}

// These strings double as row names and as the values that kindOf and makeModule compare.
const char* const kinds[] = {"addition", "subtraction"};

struct Equation {
    BigFixedPoint first, last, result;
};

// Splits the solution "a + b = c" (or "a - b = c").
Equation parseSolution(const QString& solution, const QString& sign)
{
    // The sign is looked for with a blank on either side, so a negative operand's own minus is not
    // taken for the operator: "-3 - -4 = 1" gives "-3" and "-4".
    const QStringList sides = solution.split(QStringLiteral(" = "));
    const QStringList operands = sides.value(0).split(QLatin1Char(' ') + sign + QLatin1Char(' '));
    // Checked before operands[1] and sides[1] are read. qFatal ends the whole run, since this
    // function returns a value and cannot use the QVERIFY macros.
    if (sides.size() != 2 || operands.size() != 2)
        qFatal("unexpected solution text");
    // The numbers keep the places of their text, which lets callers check places as well as
    // values.
    return {BigFixedPoint(operands[0]), BigFixedPoint(operands[1]), BigFixedPoint(sides[1])};
}

// Works out the expected result from the parsed operands, apart from the module's own sum. A sign
// other than "+" subtracts.
BigFixedPoint apply(const QString& sign, const BigFixedPoint& first, const BigFixedPoint& last)
{
    return sign == QLatin1String("+") ? first + last : first - last;
}

// Finds an input by its Qt object name. findChild gives null for an unknown name and the callers
// use the pointer at once, so renaming a field in the form must be followed here.
QLineEdit* field(PracticeModule& module, const char* name)
{
    return module.getConfigFrame()->findChild<QLineEdit*>(QLatin1String(name));
}

QCheckBox* largestFirstBox(PracticeModule& module)
{
    return module.getConfigFrame()->findChild<QCheckBox*>(
        QStringLiteral("largestNumberFirstCheckBox"));
}

// Configures the module without going through its form, so neither the validators nor the warning
// boxes take part.
void setRanges(TwoOperandModule& module, const QString& firstMin, const QString& firstMax,
               const QString& lastMin, const QString& lastMax, bool largestNumberFirst)
{
    module.setConfig(number(firstMin), number(firstMax), number(lastMin), number(lastMax),
                     largestNumberFirst);
}

// The key names come without the group, as in "firstmax". An empty list means that the module has
// stored nothing.
QStringList moduleKeys(const QString& group)
{
    return LocaleText::settingKeys(group);
}

} // namespace

class TestTwoOperandModules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, so settings stored by one row cannot become the
    // starting values of the next.
    void init() { ArithmoTest::clearSettings(); }

    void questionsStayInTheirRanges_data();
    void questionsStayInTheirRanges();
    void largestNumberFirst_data();
    void largestNumberFirst();
    void answerIsBroughtToTheResultsPlaces_data();
    void answerIsBroughtToTheResultsPlaces();
    void kindData();
    // Qt Test pairs a test with the slot of the same name plus "_data". Forwarding to kindData
    // runs the test once for addition and once for subtraction.
    void onlyChangedSettingsAreStored_data() { kindData(); }
    void onlyChangedSettingsAreStored();
    void storedSettingsFillTheForm_data() { kindData(); }
    void storedSettingsFillTheForm();
    void unreadableStoreFallsBackToDefaults_data() { kindData(); }
    void unreadableStoreFallsBackToDefaults();
    void formRefusesBadRanges_data();
    void formRefusesBadRanges();
    void refusedFormWarnsThroughItsOwnHandler();
    void formHandsItsValuesOver_data() { kindData(); }
    void formHandsItsValuesOver();
};

// One row for each module, for tests that derive everything else from kindOf.
void TestTwoOperandModules::kindData()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : kinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestTwoOperandModules::questionsStayInTheirRanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("ranges"); // empty: the defaults
    // The four operand bounds are inclusive and refer to the position in the solution, not to the
    // range an operand was drawn from.
    QTest::addColumn<QString>("firstLow");
    QTest::addColumn<QString>("firstHigh");
    QTest::addColumn<QString>("lastLow");
    QTest::addColumn<QString>("lastHigh");
    QTest::addColumn<int>("places");
    // The result bounds are the extremes the operand ranges allow. For the defaults, addition
    // gives 2 + 2 = 4 to 100 + 100 = 200, and subtraction with the larger first gives 0 for equal
    // operands up to 100 - 2 = 98.
    QTest::addColumn<QString>("resultLow");
    QTest::addColumn<QString>("resultHigh");

    QTest::newRow("addition: defaults") << "addition" << QStringList() << "2"
                                        << "100"
                                        << "2"
                                        << "100" << 0 << "4"
                                        << "200";
    // The larger goes first by default, so no difference is negative.
    QTest::newRow("subtraction: defaults") << "subtraction" << QStringList() << "2"
                                           << "100"
                                           << "2"
                                           << "100" << 0 << "0"
                                           << "98";
    // The 2.5 gives the whole question one place, so an operand from 0 to 10 reads like 7.0. The
    // sums run from 1 + 0 = 1 to 2.5 + 10 = 12.5.
    QTest::newRow("addition: padded to one place")
        << "addition" << QStringList{"1", "2.5", "0", "10"} << "1"
        << "2.5"
        << "0"
        << "10" << 1 << "1"
        << "12.5";
    // The smallest difference pairs the lowest first with the highest last, 1 - 10 = -9, and the
    // largest is 2.5 - 0 = 2.5.
    QTest::newRow("subtraction: padded to one place")
        << "subtraction" << QStringList{"1", "2.5", "0", "10"} << "1"
        << "2.5"
        << "0"
        << "10" << 1 << "-9"
        << "2.5";
    // Bounds are -10 + -3 = -13 and -5 + 3 = -2.
    QTest::newRow("addition: negative")
        << "addition" << QStringList{"-10", "-5", "-3", "3"} << "-10"
        << "-5"
        << "-3"
        << "3" << 0 << "-13"
        << "-2";
    // The bounds equal those of the addition row but come from the opposite ends of the second
    // range: -10 - 3 = -13 and -5 - -3 = -2.
    QTest::newRow("subtraction: negative")
        << "subtraction" << QStringList{"-10", "-5", "-3", "3"} << "-10"
        << "-5"
        << "-3"
        << "3" << 0 << "-13"
        << "-2";
    // With minimum equal to maximum there is one possible question: 1,000.25 + -0.50 = 999.75, the
    // second operand padded to the two places of the first.
    QTest::newRow("addition: fixed")
        << "addition" << QStringList{"1,000.25", "1,000.25", "-0.5", "-0.5"} << "1,000.25"
        << "1,000.25"
        << "-0.50"
        << "-0.50" << 2 << "999.75"
        << "999.75";
    // A whole zero takes on the two places of the first number, and the result keeps them.
    QTest::newRow("subtraction: fixed, second padded")
        << "subtraction" << QStringList{"10.25", "10.25", "0", "0"} << "10.25"
        << "10.25"
        << "0.00"
        << "0.00" << 2 << "10.25"
        << "10.25";
}

void TestTwoOperandModules::questionsStayInTheirRanges()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, ranges);
    QFETCH(QString, firstLow);
    QFETCH(QString, firstHigh);
    QFETCH(QString, lastLow);
    QFETCH(QString, lastHigh);
    QFETCH(int, places);
    QFETCH(QString, resultLow);
    QFETCH(QString, resultHigh);

    const QString sign = kindOf(kind).sign;
    const std::unique_ptr<TwoOperandModule> module = makeModule(kind);
    // The order flag is off, so each operand stays in the position of its range. The default rows
    // skip this call, and there both ranges are equal, so a swap cannot leave them.
    if (!ranges.isEmpty())
        setRanges(*module, ranges[0], ranges[1], ranges[2], ranges[3], false);
    bool sawFraction = false;
    // Questions are random, so the bounds are checked over many draws from one module.
    for (int i = 0; i < 300; ++i) {
        const QString question = module->newQuestion();
        const Equation eq = parseSolution(module->getSolution(), sign);
        // The question puts the second operand on its own line behind the sign. Rebuilding it from
        // the parsed solution shows that both texts describe the same draw.
        QCOMPARE(question, eq.first.toString() + QLatin1Char('\n') + sign + QLatin1Char(' ') +
                               eq.last.toString());
        QVERIFY(eq.first >= number(firstLow) && eq.first <= number(firstHigh));
        QVERIFY(eq.last >= number(lastLow) && eq.last <= number(lastHigh));
        // Both operands carry the places of the finer range, and the result has to match them.
        QCOMPARE(eq.first.getDecimalPlaces(), places);
        QCOMPARE(eq.last.getDecimalPlaces(), places);
        QCOMPARE(eq.result.getDecimalPlaces(), places);
        // Equality compares values and ignores places, which is why the places have a check of
        // their own above.
        QCOMPARE(eq.result, apply(sign, eq.first, eq.last));
        QVERIFY2(eq.result >= number(resultLow) && eq.result <= number(resultHigh),
                 qPrintable(module->getSolution()));
        // The result as the module prints it must be accepted when it is typed back.
        QVERIFY(module->checkAnswer(eq.result.toString()));
        // The second range is whole: its operand is only padded.
        if (places == 1) {
            // Dropping the places leaves 7.0 equal to itself but would turn 7.5 into another
            // number, so equality shows that no fraction was drawn from the whole range.
            BigFixedPoint whole = eq.last;
            whole.setDecimalPlaces(0);
            QCOMPARE(whole, eq.last);
            BigFixedPoint firstWhole = eq.first;
            firstWhole.setDecimalPlaces(0);
            sawFraction = sawFraction || firstWhole != eq.first;
        }
    }
    // Without this, a module that drew whole numbers for the first operand and merely padded them
    // would pass. From 1 to 2.5 in tenths, 14 of the 16 values have a fraction.
    if (places == 1)
        QVERIFY(sawFraction);
}

void TestTwoOperandModules::largestNumberFirst_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("ordered");   // result of 8 and 3
    QTest::addColumn<QString>("unordered"); // result of 3 and 8

    // A sum is the same in both orders, so this row relies on the operand order in the solution
    // text. The subtraction row also sees the sign of the result change.
    QTest::newRow("addition") << "addition"
                              << "11"
                              << "11";
    QTest::newRow("subtraction") << "subtraction"
                                 << "5"
                                 << "-5";
}

void TestTwoOperandModules::largestNumberFirst()
{
    QFETCH(QString, kind);
    QFETCH(QString, ordered);
    QFETCH(QString, unordered);

    const QString sign = kindOf(kind).sign;
    const std::unique_ptr<TwoOperandModule> module = makeModule(kind);
    setRanges(*module, "2", "100", "2", "100", true);
    // Equal operands must remain possible: the flag orders a pair and must not exclude ties. Two
    // ranges of 99 values tie about once in 99 draws, so roughly 20 ties are expected in 2000
    // questions if the draws are even.
    bool sawEqual = false;
    for (int i = 0; i < 2000; ++i) {
        module->newQuestion();
        const Equation eq = parseSolution(module->getSolution(), sign);
        QVERIFY(eq.first >= eq.last);
        sawEqual = sawEqual || eq.first == eq.last;
    }
    QVERIFY(sawEqual);

    const QString solution = QStringLiteral("%1 %2 %3 = %4");
    // Single-value ranges fix the operands. The first range holds the smaller number, so with the
    // flag on the drawn numbers must change places: subtraction shows 8 - 3 = 5.
    setRanges(*module, "3", "3", "8", "8", true);
    module->newQuestion();
    QCOMPARE(module->getSolution(), solution.arg(shown("8"), sign, shown("3"), shown(ordered)));

    // The same module is configured again, so turning the flag off must take effect on the next
    // question: 3 - 8 = -5.
    setRanges(*module, "3", "3", "8", "8", false);
    module->newQuestion();
    QCOMPARE(module->getSolution(), solution.arg(shown("3"), sign, shown("8"), shown(unordered)));
}

void TestTwoOperandModules::answerIsBroughtToTheResultsPlaces_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("answer"); // as typed
    QTest::addColumn<bool>("correct");

    // The first rows share the result 5.1 + 7.2 = 12.3, which has one place, and vary what is
    // typed.
    QTest::newRow("addition: exact") << "addition"
                                     << "5.1"
                                     << "7.2"
                                     << "12.3" << true;
    QTest::newRow("addition: trailing zero") << "addition"
                                             << "5.1"
                                             << "7.2"
                                             << "12.30" << true;
    // 12.39 is cut to 12.3 and counts as right. Rounding would make it 12.4 and fail this row.
    QTest::newRow("addition: extra digit truncated") << "addition"
                                                     << "5.1"
                                                     << "7.2"
                                                     << "12.39" << true;
    QTest::newRow("addition: too small") << "addition"
                                         << "5.1"
                                         << "7.2"
                                         << "12.2" << false;
    // Padding a short answer does not complete it: 12 becomes 12.0, which is not 12.3.
    QTest::newRow("addition: places missing") << "addition"
                                              << "5.1"
                                              << "7.2"
                                              << "12" << false;
    // The result 14 has no places, so everything after the point is dropped before comparing.
    QTest::newRow("addition: whole result, fraction typed") << "addition"
                                                            << "7"
                                                            << "7"
                                                            << "14.9" << true;
    // The group separator is accepted in an answer: 1,000 + 234 = 1,234.
    QTest::newRow("addition: grouped") << "addition"
                                       << "1,000"
                                       << "234"
                                       << "1,234" << true;
    QTest::newRow("addition: negative, ASCII minus") << "addition"
                                                     << "-3"
                                                     << "-4"
                                                     << "-7" << true;
    QTest::newRow("addition: negative, sign forgotten") << "addition"
                                                        << "-3"
                                                        << "-4"
                                                        << "7" << false;
    // The result here is 0 on purpose: if a lone minus were read as zero, it would count as
    // correct.
    QTest::newRow("addition: lone minus") << "addition"
                                          << "0"
                                          << "0"
                                          << "-" << false;
    // U+0969 is the Devanagari digit three, so the value would be the right one for 1 + 2. The row
    // shows that digits of a foreign script are refused whatever they are worth.
    QTest::newRow("addition: other script digits") << "addition"
                                                   << "1"
                                                   << "2" << QString::fromUtf8("\u0969") << false;
    QTest::newRow("subtraction: exact") << "subtraction"
                                        << "7.2"
                                        << "5.1"
                                        << "2.1" << true;
    // Truncation goes toward zero, also below it.
    QTest::newRow("subtraction: negative, extra digit truncated") << "subtraction"
                                                                  << "5.1"
                                                                  << "7.2"
                                                                  << "-2.19" << true;
    // 12.3 is 7.2 + 5.1, which would be right in the addition module.
    QTest::newRow("subtraction: sum instead of difference") << "subtraction"
                                                            << "7.2"
                                                            << "5.1"
                                                            << "12.3" << false;
    // 5 - 90 is -85, so the bare 85 has the right size and the wrong sign.
    QTest::newRow("subtraction: sign forgotten") << "subtraction"
                                                 << "5"
                                                 << "90"
                                                 << "85" << false;
    // The result is 0.0 with one place, and a typed 0 is padded to match it.
    QTest::newRow("subtraction: zero") << "subtraction"
                                       << "4.5"
                                       << "4.5"
                                       << "0" << true;
}

void TestTwoOperandModules::answerIsBroughtToTheResultsPlaces()
{
    QFETCH(QString, kind);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, answer);
    QFETCH(bool, correct);

    const std::unique_ptr<TwoOperandModule> module = makeModule(kind);
    // Minimum and maximum are equal, so the question is known. The flag stays off, or 5.1 - 7.2
    // would be turned round and the negative rows would lose their sign.
    setRanges(*module, first, first, last, last, false);
    // The answer is judged against the current question, so one has to be drawn from the new
    // ranges first.
    module->newQuestion();
    QCOMPARE(module->checkAnswer(typed(answer)), correct);
}

void TestTwoOperandModules::onlyChangedSettingsAreStored()
{
    QFETCH(QString, kind);
    const Kind k = kindOf(kind);
    const std::unique_ptr<TwoOperandModule> module = makeModule(kind);
    // These are the values a fresh module already has, so nothing may be written.
    setRanges(*module, "2", "100", "2", "100", k.largestNumberFirst);
    QVERIFY(moduleKeys(k.group).isEmpty());

    // Same value, other places: another setting.
    setRanges(*module, "2", "100.0", "2", "100", k.largestNumberFirst);
    // 100 and 100.0 compare equal, but the second asks questions with one place. The check for a
    // change must therefore look at the places too.
    QCOMPARE(moduleKeys(k.group), QStringList{"firstmax"});
    // QSettings objects in one process share their data, so this one also sees what the second
    // setRanges below stores.
    QSettings settings;
    QCOMPARE(settings.value(k.group + "/firstmax").toString(), asStored("100.0"));
    // The new places show in the next question, here as one place on the first operand.
    module->newQuestion();
    QCOMPARE(parseSolution(module->getSolution(), k.sign).first.getDecimalPlaces(), 1);

    setRanges(*module, "2", "100.0", "-1,000", "100", !k.largestNumberFirst);
    QCOMPARE(settings.value(k.group + "/lastmin").toString(), asStored("-1,000"));
    QCOMPARE(settings.value(k.group + "/largestNumberFirst").toBool(), !k.largestNumberFirst);
    // The earlier firstmax is still stored beside the new lastmin and largestNumberFirst, which
    // makes three.
    QCOMPARE(moduleKeys(k.group).size(), 3);
}

void TestTwoOperandModules::storedSettingsFillTheForm()
{
    QFETCH(QString, kind);
    const Kind k = kindOf(kind);
    QSettings settings;
    // Stored before the module is built, so that the module starts from these values. The second
    // range is left out on purpose and has to come up as its defaults, 2 and 100.
    settings.setValue(k.group + "/firstmin", shown("-12,345.5"));
    settings.setValue(k.group + "/firstmax", shown("-0.25"));
    settings.setValue(k.group + "/largestNumberFirst", !k.largestNumberFirst);
    settings.sync();

    // Set to the opposite of what is expected at the end, so the final check shows that creating
    // the module and its form switches rounding to Truncate.
    BigFixedPoint::setRoundingMode(BigFixedPoint::Round);
    const std::unique_ptr<TwoOperandModule> module = makeModule(kind);
    QCOMPARE(field(*module, "minNumberLineEdit")->text(), shown("-12,345.5"));
    QCOMPARE(field(*module, "maxNumberLineEdit")->text(), shown("-0.25"));
    QCOMPARE(field(*module, "secondMinLineEdit")->text(), shown("2"));
    QCOMPARE(field(*module, "secondMaxLineEdit")->text(), shown("100"));
    QCOMPARE(largestFirstBox(*module)->isChecked(), !k.largestNumberFirst);
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Truncate);
}

void TestTwoOperandModules::unreadableStoreFallsBackToDefaults()
{
    QFETCH(QString, kind);
    const Kind k = kindOf(kind);
    QSettings settings;
    // Neither "abc" nor "--5" is a number, so both ends of the first range must fall back.
    settings.setValue(k.group + "/firstmin", "abc");
    settings.setValue(k.group + "/firstmax", "--5");
    settings.setValue(k.group + "/lastmin", shown("50")); // above its maximum
    settings.setValue(k.group + "/lastmax", shown("10"));
    // QVariant::toBool takes "maybe" for true. Addition's default is false, so its row would
    // notice a plain conversion.
    settings.setValue(k.group + "/largestNumberFirst", "maybe");
    settings.sync();

    const std::unique_ptr<TwoOperandModule> module = makeModule(kind);
    QCOMPARE(field(*module, "minNumberLineEdit")->text(), QStringLiteral("2"));
    QCOMPARE(field(*module, "maxNumberLineEdit")->text(), QStringLiteral("100"));
    QCOMPARE(field(*module, "secondMinLineEdit")->text(), QStringLiteral("2"));
    QCOMPARE(field(*module, "secondMaxLineEdit")->text(), QStringLiteral("100"));
    QCOMPARE(largestFirstBox(*module)->isChecked(), k.largestNumberFirst);
    // The questions must use the fallback as well, not just the form: the stored 50 to 10 may not
    // reach the generator.
    for (int i = 0; i < 50; ++i) {
        module->newQuestion();
        const Equation eq = parseSolution(module->getSolution(), k.sign);
        QVERIFY(eq.last >= number("2") && eq.last <= number("100"));
    }
}

void TestTwoOperandModules::formRefusesBadRanges_data()
{
    QTest::addColumn<QString>("kind");
    // In the order of the names array in the test: first minimum, first maximum, second minimum,
    // second maximum.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");

    for (const char* kind : kinds) {
        QTest::addRow("%s: first inverted", kind)
            << kind << QStringList{"5", "4", "2", "100"}
            << "Maximum of first number is smaller than the minimum.";
        // 4.99 against 5 shows that the bounds are compared by value across different places.
        QTest::addRow("%s: second inverted", kind)
            << kind << QStringList{"2", "100", "5", "4.99"}
            << "Maximum of last number is smaller than the minimum.";
        // One message appears even when both ranges are wrong, and the first range is checked
        // first.
        QTest::addRow("%s: both inverted, first reported", kind)
            << kind << QStringList{"5", "4", "5", "4"}
            << "Maximum of first number is smaller than the minimum.";
        QTest::addRow("%s: lone minus sign", kind)
            << kind << QStringList{"2", "100", "-", "100"}
            << "Every range needs a complete number: a minus sign alone is not one.";
    }
}

void TestTwoOperandModules::formRefusesBadRanges()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);

    const std::unique_ptr<TwoOperandModule> module = makeModule(kind);
    const char* names[] = {"minNumberLineEdit", "maxNumberLineEdit", "secondMinLineEdit",
                           "secondMaxLineEdit"};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* edit = field(*module, names[i]);
        // The form opens with the current values, and typing would add to them.
        edit->clear();
        // Typed, so the validator has its say; a lone minus sign is let stand.
        typeInto(edit, written(fields[i]));
        // The bad text must really be in the field; otherwise the refusal below would not come
        // from applyConfig.
        QCOMPARE(edit->text(), written(fields[i]));
    }
    // A question is drawn from the valid defaults before the refusal, to show afterwards that it
    // survives.
    module->newQuestion();
    const QString solution = module->getSolution();

    ArithmoTest::SeenMessageBox seen;
    // Arranged before applyConfig, because the box opens during that call.
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!module->applyConfig());
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Range Validation Error"));
    QCOMPARE(seen.text, message);
    // A refused form changes nothing: no key is stored and the running question stays as it was.
    QVERIFY(moduleKeys(kindOf(kind).group).isEmpty());
    QCOMPARE(module->getSolution(), solution);
}

void TestTwoOperandModules::refusedFormWarnsThroughItsOwnHandler()
{
    // A handler set on one form takes that form's warnings; every other form still shows them
    // in a box.
    static QStringList recorded;
    // The list is static so that the captureless lambda below can write to it, and it therefore
    // keeps its content between runs.
    recorded.clear();
    AdditionModule recording(nullptr);
    AdditionModule showing(nullptr);
    // The base class hands out a general frame. The cast gives null if it is of another type, so
    // it is checked before the handler is set.
    auto* form = qobject_cast<ModuleConfigFrame*>(recording.getConfigFrame());
    QVERIFY(form);
    form->setWarningHandler([](QWidget*, const QString& title, const QString& message) {
        recorded << title << message;
    });
    // Both forms get the same inverted range, 5 to 4, so the handler is the one difference between
    // them.
    for (PracticeModule* module :
         {static_cast<PracticeModule*>(&recording), static_cast<PracticeModule*>(&showing)}) {
        field(*module, "minNumberLineEdit")->setText(QStringLiteral("5"));
        field(*module, "maxNumberLineEdit")->setText(QStringLiteral("4"));
    }
    const QString inverted = QStringLiteral("Maximum of first number is smaller than the minimum.");

    QVERIFY(!recording.applyConfig());
    QCOMPARE(recorded, (QStringList{QStringLiteral("Range Validation Error"), inverted}));

    ArithmoTest::SeenMessageBox seen;
    // Armed after the first form has reported, so it waits for the second form's box alone.
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!showing.applyConfig());
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, inverted);
    // Still one title and one message: the second form's warning did not reach the first form's
    // handler.
    QCOMPARE(recorded.size(), 2);
}

void TestTwoOperandModules::formHandsItsValuesOver()
{
    QFETCH(QString, kind);
    const Kind k = kindOf(kind);
    const std::unique_ptr<TwoOperandModule> module = makeModule(kind);
    // A single-value first range makes the solution at the end predictable.
    field(*module, "minNumberLineEdit")->setText(typed("1,000"));
    field(*module, "maxNumberLineEdit")->setText(typed("1,000"));
    field(*module, "secondMinLineEdit")->clear(); // empty reads as 0
    // The place in 0.0 must survive the form: it gives the whole question one place.
    field(*module, "secondMaxLineEdit")->setText(typed("0.0"));
    // Either setting of the flag leaves the order alone here, since 1,000 is already the larger,
    // so one expected text serves both modules.
    largestFirstBox(*module)->setChecked(!k.largestNumberFirst);
    QVERIFY(module->applyConfig());

    QSettings settings;
    // The bounds are stored with their own places, as entered. Padding to 1,000.0 happens in the
    // question and not in the settings.
    QCOMPARE(settings.value(k.group + "/firstmin").toString(), asStored("1,000"));
    QCOMPARE(settings.value(k.group + "/lastmin").toString(), QStringLiteral("0"));
    QCOMPARE(settings.value(k.group + "/lastmax").toString(), asStored("0.0"));
    QCOMPARE(settings.value(k.group + "/largestNumberFirst").toBool(), !k.largestNumberFirst);
    module->newQuestion();
    QCOMPARE(module->getSolution(),
             QStringLiteral("%1 %2 %3 = %4")
                 .arg(shown("1,000.0"), k.sign, shown("0.0"), shown("1,000.0")));
}

ARITHMO_TEST_MAIN(TestTwoOperandModules)
#include "tst_twooperandmodules.moc"
