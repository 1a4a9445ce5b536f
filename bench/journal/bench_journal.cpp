// The History window over a journal of a million answers of one module, and what an answer
// costs on disk. Runs offscreen with a throw-away journal.
#include "historywindow.h"
#include "journal.h"
#include "practicerecorder.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>

#include "benchenvironment.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

constexpr int answerCount = 1000000;

// A million answers over about a year, three hundred to a session, written as one transaction;
// the journal counts them into its figures the first time they are read, before the timing.
void fillJournal(const QString& path)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 365LL * 24 * 3600 * 1000;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open the journal");
        QSqlQuery query(db);
        const QStringList statements = {
            QStringLiteral("BEGIN"),
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i "
                "< %1) INSERT INTO sessions (id, started) SELECT i + 1, %2 + i * 9460800 "
                "FROM n")
                .arg(answerCount / 300)
                .arg(start),
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO answers (session, judged, day, module, question, typed, right, "
                "solution, time_ms, time_counts) SELECT i / 300 + 1, %2 + i * 31536, "
                "CAST(julianday(date((%2 + i * 31536) / 1000, 'unixepoch', 'localtime')) + 0.5 AS "
                "INTEGER), 'addition', '123' || char(10) || '+ ' || (i % 900 + 100), "
                "CAST(123 + i % 900 + 100 AS TEXT), (i * 7) % 10 < 8, '123 + ' || (i % 900 + 100) "
                "|| ' = ' || (123 + i % 900 + 100), 1000 + (i * 7919) % 9000, i % 13 != 0 FROM n")
                .arg(answerCount - 1)
                .arg(start),
            QStringLiteral("COMMIT"),
            QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"),
        };
        for (const QString& sql : statements)
            if (!query.exec(sql))
                qFatal("%s", qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// A window whose journal holds a million answers, with its History window open.
struct FilledJournal {
    QMainWindow window;
    QTabWidget* tabs = new QTabWidget(&window);
    PracticeRecorder recorder{&window, tabs, 0};
    Journal* journal = nullptr;
    HistoryWindow* history = nullptr;

    FilledJournal()
    {
        window.setCentralWidget(tabs);
        recorder.questionShown(QStringLiteral("addition"), QStringLiteral("1\n+ 1"));
        journal = recorder.journal();
        if (!journal || journal->state() != Journal::State::Open)
            qFatal("the journal did not open");
        if (journal->days(QStringLiteral("addition")).isEmpty())
            fillJournal(journal->path());
        recorder.showHistory();
        history = recorder.historyWindow();
    }
};

void BM_HistoryMillionAnswers(benchmark::State& state)
{
    FilledJournal filled;
    for (auto _ : state)
        filled.history->refresh();
}
BENCHMARK(BM_HistoryMillionAnswers)->Unit(benchmark::kMillisecond)->Iterations(5);

JournalAnswer typicalAnswer()
{
    JournalAnswer answer;
    answer.module = QStringLiteral("addition");
    answer.question = QStringLiteral("57\n+ 38");
    answer.typed = QStringLiteral("95");
    answer.right = true;
    answer.solution = QStringLiteral("57 + 38 = 95");
    answer.timeMs = 4200;
    answer.judgedUtcMs = QDateTime::currentMSecsSinceEpoch();
    return answer;
}

// The History window opened again after a session of three hundred answers more: the figures
// are brought up to date before they are shown.
void BM_HistoryAfterASession(benchmark::State& state)
{
    FilledJournal filled;
    JournalAnswer answer = typicalAnswer();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 300; ++i) {
            answer.right = i % 5 != 0;
            if (!filled.journal->record(answer))
                qFatal("an answer was not written");
        }
        state.ResumeTiming();
        filled.history->refresh();
    }
}
BENCHMARK(BM_HistoryAfterASession)->Unit(benchmark::kMillisecond)->Iterations(5);

// Answers as the practice loop writes them, one transaction each; reports the file's size per
// answer once the journal is closed, its figures brought up to date and the log folded back
// into the file.
void BM_RecordAnswer(benchmark::State& state)
{
    const QString path = QFileInfo(Journal::defaultPath()).absolutePath() + "/record.sqlite";
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    auto journal = std::make_unique<Journal>(path, QDateTime::currentMSecsSinceEpoch());
    if (!journal->open())
        qFatal("the journal did not open");
    JournalAnswer answer = typicalAnswer();
    qint64 count = 0;
    for (auto _ : state) {
        answer.judgedUtcMs = QDateTime::currentMSecsSinceEpoch();
        if (!journal->record(answer))
            qFatal("an answer was not written");
        ++count;
    }
    journal.reset();
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("size"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("size"));
    state.counters["bytes_per_answer"] = double(QFileInfo(path).size()) / double(count);
}
BENCHMARK(BM_RecordAnswer)->Iterations(20000);

} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    return runBenchmarks(argc, argv);
}
