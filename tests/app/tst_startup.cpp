// Two starts of the program a moment apart, as two processes: each random source the questions
// come from must be seeded differently. The suite runs itself twice as such a start.

#include "arithmotest.h"
#include "mainwindow.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTextEdit>
#include <QThread>

#include <cstdio>
#include <map>

namespace
{

const char* const startAtVariable = "ARITHMO_TEST_START_AT";

// The module settings that let each random source alone decide the questions.
void storeSettingsOfOneSourceEach()
{
    QSettings settings;
    // The process-wide generator picks the divisor of a fixed first number with 238 divisors.
    settings.setValue("divisionmodule/integersonly", true);
    settings.setValue("divisionmodule/firstmin", "720720");
    settings.setValue("divisionmodule/firstmax", "720720");
    settings.setValue("divisionmodule/lastmin", "2");
    settings.setValue("divisionmodule/lastmax", "720720");
    // The powers' and roots' own generators pick the exponent and the degree of a fixed base.
    settings.setValue("powersmodule/min", "2");
    settings.setValue("powersmodule/max", "2");
    settings.setValue("powersmodule/powermin", 0);
    settings.setValue("powersmodule/powermax", 1000);
    settings.setValue("rootsmodule/integersonly", false);
    settings.setValue("rootsmodule/min", "2");
    settings.setValue("rootsmodule/max", "2");
    settings.setValue("rootsmodule/rootmin", 1);
    settings.setValue("rootsmodule/rootmax", 1000);
    settings.setValue("rootsmodule/decimalplaces", 3);
}

// The division module's own generator draws the first number.
void storeWideDividendRange()
{
    QSettings settings;
    settings.setValue("divisionmodule/firstmin", "2");
    settings.setValue("divisionmodule/firstmax", "1000000000000");
    settings.setValue("divisionmodule/lastmin", "2");
    settings.setValue("divisionmodule/lastmax", "2");
}

// One start of the program: the solutions of the first questions, one line per source.
void askQuestionsOfOneStart(qint64 startAt)
{
    storeSettingsOfOneSourceEach();
    if (QDateTime::currentMSecsSinceEpoch() >= startAt) {
        std::puts("late");
        return;
    }
    while (QDateTime::currentMSecsSinceEpoch() < startAt)
        QThread::msleep(1);

    MainWindow window;
    auto* answerField = window.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    auto* feedback = window.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    // The part of the solution (all of it, or the text before a separator) that one source decides.
    const auto solutions = [&](const char* source, const QString& before = QString()) {
        QStringList seen;
        for (int i = 0; i < 6; ++i) {
            answerField->setText(QStringLiteral("x")); // wrong: the feedback shows the solution
            QTest::keyClick(answerField, Qt::Key_Return);
            const QString solution = feedback->toPlainText();
            seen << (before.isEmpty() ? solution : solution.section(before, 0, 0));
        }
        std::printf("%s: %s\n", source, qPrintable(seen.join(QStringLiteral(" | "))));
    };
    const auto choose = [&](const char* action) {
        window.findChild<QAction*>(QLatin1String(action))->trigger();
    };

    solutions("addition");
    choose("actionDivision");
    solutions("divisor");
    choose("actionPowers");
    solutions("powers");
    choose("actionRoots");
    solutions("roots");
    storeWideDividendRange();
    choose("actionDivision");
    solutions("dividend", QStringLiteral(" / "));
    std::fflush(stdout);
}

std::map<QString, QString> linesOf(const QByteArray& output)
{
    std::map<QString, QString> lines;
    for (const QByteArray& line : output.split('\n')) {
        const QString text = QString::fromUtf8(line);
        const qsizetype colon = text.indexOf(QLatin1String(": "));
        if (colon > 0 && text.count(QLatin1String(" | ")) == 5)
            lines[text.left(colon)] = text.mid(colon + 2);
    }
    return lines;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void twoStartsAskDifferentQuestions();
};

void TestStartup::twoStartsAskDifferentQuestions()
{
    if (qEnvironmentVariableIsSet(startAtVariable)) {
        askQuestionsOfOneStart(qEnvironmentVariable(startAtVariable).toLongLong());
        return;
    }

    // Two starts 100 ms apart within one second of the clock, each as its own process, given
    // more than a second to get ready.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 first = now - now % 1000 + 2000 + 50;
    QProcess starts[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(startAtVariable), QString::number(first + 100 * i));
        starts[i].setProcessEnvironment(environment);
        starts[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        starts[i].start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("twoStartsAskDifferentQuestions")});
    }
    std::map<QString, QString> asked[2];
    for (int i = 0; i < 2; ++i) {
        QVERIFY(starts[i].waitForFinished(120000));
        QCOMPARE(starts[i].exitStatus(), QProcess::NormalExit);
        QCOMPARE(starts[i].exitCode(), 0);
        const QByteArray output = starts[i].readAllStandardOutput();
        if (output.startsWith("late\n") || output.contains("\nlate\n"))
            QSKIP("the machine was too busy to start two processes at the moments chosen");
        asked[i] = linesOf(output);
        QCOMPARE(asked[i].size(), size_t(5));
    }
    for (const auto& [source, questions] : asked[0]) {
        QVERIFY2(questions != asked[1][source],
                 qPrintable(source + QStringLiteral(" repeated: ") + questions));
    }
}

ARITHMO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
