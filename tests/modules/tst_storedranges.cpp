// Ranges set through a settings form keep their value when the next start speaks another
// language: each row sets them under one locale and reads them back under another.

#include "additionmodule.h"
#include "arithmotest.h"
#include "bigfixedpoint.h"
#include "divisionmodule.h"
#include "localetext.h"
#include "numericlocale.h"
#include "powersmodule.h"

#include <QLineEdit>
#include <QLocale>
#include <QSettings>

#include <memory>

namespace
{

const QStringList fieldNames{"minNumberLineEdit", "maxNumberLineEdit", "secondMinLineEdit",
                             "secondMaxLineEdit"};

QStringList keysOf(const QString& group)
{
    if (group == QLatin1String("powersmodule"))
        return {"min", "max"};
    return {"firstmin", "firstmax", "lastmin", "lastmax"};
}

// C notation ("-12,345.5") in the named locale's, built from QLocale and not from the program.
QString inLocale(const QString& localeName, const QString& c)
{
    return LocaleText::inLocale(QLocale(localeName), c);
}

std::unique_ptr<PracticeModule> makeModule(const QString& group)
{
    if (group == QLatin1String("divisionmodule"))
        return std::make_unique<DivisionModule>(nullptr);
    if (group == QLatin1String("powersmodule"))
        return std::make_unique<PowersModule>(nullptr);
    return std::make_unique<AdditionModule>(nullptr);
}

QLineEdit* field(PracticeModule& module, const QString& name)
{
    return module.getConfigFrame()->findChild<QLineEdit*>(name);
}

} // namespace

class TestStoredRanges : public QObject
{
    Q_OBJECT

private slots:
    void init() { ArithmoTest::clearSettings(); }

    void rangesKeepTheirValue_data();
    void rangesKeepTheirValue();
};

void TestStoredRanges::rangesKeepTheirValue_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("before");     // the locale the ranges are set under
    QTest::addColumn<QString>("after");      // the locale of the next start
    QTest::addColumn<bool>("formerStore");   // written as the locale's text, without the mark
    QTest::addColumn<QStringList>("ranges"); // C notation, as shown

    // Grouped and ungrouped, negative, with and without places.
    const QStringList ranges{"-12,345.5", "1,000", "0.25", "12,345.25"};
    const QStringList powers{"-1,234", "12,345.5"};
    for (const char* other : {"de_DE", "fr_FR", "ar_EG"}) {
        QTest::addRow("en_US to %s", other) << "additionmodule"
                                            << "en_US" << other << false << ranges;
        QTest::addRow("%s to en_US", other)
            << "additionmodule" << other << "en_US" << false << ranges;
    }
    QTest::newRow("division, sv_SE to de_CH") << "divisionmodule"
                                              << "sv_SE"
                                              << "de_CH" << false << ranges;
    QTest::newRow("powers, fa_IR to de_DE") << "powersmodule"
                                            << "fa_IR"
                                            << "de_DE" << false << powers;
    // A store written before numbers were stored plain reads as it always did, and is kept
    // when one setting changes: afterwards every number reads the same in another language.
    QTest::newRow("former store, en_US to de_DE") << "additionmodule"
                                                  << "en_US"
                                                  << "de_DE" << true << ranges;
    QTest::newRow("former store, de_DE to en_US") << "additionmodule"
                                                  << "de_DE"
                                                  << "en_US" << true << ranges;
    QTest::newRow("former store, ar_EG to fr_FR") << "divisionmodule"
                                                  << "ar_EG"
                                                  << "fr_FR" << true << ranges;
}

void TestStoredRanges::rangesKeepTheirValue()
{
    QFETCH(QString, group);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, formerStore);
    QFETCH(QStringList, ranges);

    const QStringList keys = keysOf(group);
    {
        const NumericLocale::ScopedOverride scope{QLocale(before)};
        if (formerStore) {
            QSettings settings;
            for (qsizetype i = 0; i < ranges.size(); ++i)
                settings.setValue(group + QLatin1Char('/') + keys[i], inLocale(before, ranges[i]));
        }
        const std::unique_ptr<PracticeModule> module = makeModule(group);
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            QLineEdit* edit = field(*module, fieldNames[i]);
            if (formerStore) {
                QCOMPARE(edit->text(), inLocale(before, ranges[i]));
            } else {
                edit->clear();
                ArithmoTest::typeInto(edit, inLocale(before, ranges[i]));
            }
        }
        // One more setting changes, so that something is stored.
        field(*module, fieldNames[ranges.size() - 1])
            ->setText(inLocale(before, ranges.back() + "0"));
        ranges.back() += QLatin1Char('0');
        QVERIFY(module->applyConfig());
    }

    const NumericLocale::ScopedOverride scope{QLocale(after)};
    const std::unique_ptr<PracticeModule> module = makeModule(group);
    for (qsizetype i = 0; i < ranges.size(); ++i)
        QCOMPARE(field(*module, fieldNames[i])->text(), inLocale(after, ranges[i]));
}

ARITHMO_TEST_MAIN(TestStoredRanges)
#include "tst_storedranges.moc"
