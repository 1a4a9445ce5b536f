/*
 * Tests the answer journal, an SQLite file, by recording answers through its public calls and
 * comparing what it reports with figures worked out independently. The folder is emptied before
 * every test, so each begins without a journal file and prepares its own. For daily figures, one
 * helper recounts them from the stored answers and another compares the two lists entry by entry.
 * Older, newer and damaged files are made with raw SQL or plain file writes before the journal
 * opens them. Locks and folder permissions are used to check that the journal turns itself off and
 * says why.
 */
#include "journal.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <map>

namespace
{

// To the minute this is 14:40 UTC on the 11th, which is 23:40 in Tokyo. The midnight row of
// dayAggregates depends on that time of day, so shifting the constant by some hours would take
// midnight out of that test.
constexpr qint64 start = 1797000000000; // December 2026
constexpr qint64 dayMs = 24 * 3600 * 1000;

// Builds an answer whose typed text agrees with the given verdict: 12 when right, 13 when wrong.
// The session is not set here, so a test that compares whole answers has to fill it in after
// recording.
JournalAnswer answer(qint64 at, const QString& module, bool right, qint64 timeMs, bool counts,
                     const QString& question = QStringLiteral("7\n+ 5"))
{
    JournalAnswer a;
    a.judgedUtcMs = at;
    a.module = module;
    a.question = question;
    a.typed = right ? QStringLiteral("12") : QStringLiteral("13");
    a.right = right;
    a.solution = QStringLiteral("7 + 5 = 12");
    a.timeMs = timeMs;
    a.timeCounts = counts;
    return a;
}

// A file that can't be opened gives an empty array. No SHA-256 hash is empty, so a missing file
// can't match one that was hashed earlier.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Runs SQL on a file through a connection of its own, as another program would.
void runSql(const QString& path, const QStringList& statements)
{
    {
        // The inner block destroys the database and query objects before removeDatabase() runs. Qt
        // requires that no object still uses a connection when it is removed, and the name has to
        // be free again for the next call.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& sql : statements)
            QVERIFY2(query.exec(sql),
                     qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// The figures of each day recounted from the answers themselves.
QList<JournalFigures> recount(const QList<JournalAnswer>& answers, const QString& module)
{
    // Keyed by Julian day, so the result runs from the oldest day to the newest. compareFigures
    // goes by position and therefore expects the journal to return its days in that order too.
    std::map<qint64, std::pair<JournalFigures, QList<qint64>>> days;
    for (const JournalAnswer& a : answers) {
        if (a.module != module)
            continue;
        // This is the local date, so the same answer can belong to different days depending on the
        // time zone in force.
        const QDate day = QDateTime::fromMSecsSinceEpoch(a.judgedUtcMs).date();
        auto& [figures, times] = days[day.toJulianDay()];
        figures.day = day;
        figures.module = module;
        ++figures.answers;
        figures.right += a.right;
        // An answer whose time doesn't count still adds to the totals but stays out of the median.
        if (a.timeCounts)
            times.append(a.timeMs);
    }
    QList<JournalFigures> result;
    for (auto& [key, entry] : days) {
        auto& [figures, times] = entry;
        std::sort(times.begin(), times.end());
        const qsizetype n = times.size();
        // The median is -1 when no time counts, the middle value for an odd number of times, and
        // otherwise the mean of the middle two in whole milliseconds: 4200 and 5100 give 4650.
        figures.medianMs = n == 0  ? -1
                           : n % 2 ? times[n / 2]
                                   : (times[n / 2 - 1] + times[n / 2]) / 2;
        result.append(figures);
    }
    return result;
}

void compareFigures(const QList<JournalFigures>& actual, const QList<JournalFigures>& expected)
{
    // A difference in size ends the comparison here, before the loop can index past the end of the
    // shorter list.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].day, expected[i].day);
        QCOMPARE(actual[i].answers, expected[i].answers);
        QCOMPARE(actual[i].right, expected[i].right);
        QCOMPARE(actual[i].medianMs, expected[i].medianMs);
    }
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    // The file sits in a subfolder that init() does not create. Opening a journal must therefore
    // make the folder, and tests can put an obstacle in its place.
    QString path() const { return dir.filePath(QStringLiteral("data/journal.sqlite")); }

private slots:
    // QtTest calls this before every test function and every data row, so no row sees a file left
    // by the previous one.
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void writeAndReadBack()
    {
        QList<JournalAnswer> written;
        {
            // The inner block closes this journal before the next one opens, so the second
            // comparison reads what really reached the file.
            Journal journal(path(), start);
            QVERIFY(journal.open());
            QCOMPARE(journal.state(), Journal::State::Open);
            written = {answer(start + 1, QStringLiteral("addition"), true, 4200, true),
                       answer(start + 2, QStringLiteral("roots"), false, 900, false,
                              QStringLiteral("√ 2,5 \"x\"\nÿ")),
                       answer(start + 3, QStringLiteral("addition"), false, 5100, true)};
            for (JournalAnswer& a : written) {
                QVERIFY(journal.record(a));
                // The session number comes from the journal, so the expected copy takes it over
                // after recording.
                a.session = journal.currentSession();
            }
            QCOMPARE(journal.answers(), written);
        }
        // A second journal on the same file stands for the program being started a day later, and
        // its answers must go into a session of their own.
        Journal again(path(), start + dayMs);
        QVERIFY(again.open());
        QCOMPARE(again.answers(), written);
        QVERIFY(again.record(answer(start + dayMs, QStringLiteral("addition"), true, 3000, true)));
        QVERIFY(again.currentSession() != written.first().session);

        const QList<JournalFigures> sessions = again.sessions();
        // Sessions are listed per module: the new run gives one entry, while the first run gives
        // two, for addition and roots.
        QCOMPARE(sessions.size(), 3); // newest first, then by module
        QCOMPARE(sessions[0].answers, 1);
        QCOMPARE(sessions[1].module, QStringLiteral("addition"));
        QCOMPARE(sessions[1].startedUtcMs, start);
        QCOMPARE(sessions[1].answers, 2);
        QCOMPARE(sessions[1].right, 1);
        QCOMPARE(sessions[1].medianMs, (4200 + 5100) / 2);
        // The only answer in roots has a time that doesn't count, so there is no median to report.
        QCOMPARE(sessions[2].medianMs, -1);

        // Just one of the three addition answers is wrong, the one recorded at start + 3. The
        // wrong answer in roots must not show up here.
        const QList<JournalAnswer> missed = again.missed(QStringLiteral("addition"), 10);
        QCOMPARE(missed.size(), 1);
        QCOMPARE(missed[0].judgedUtcMs, start + 3);

        QVERIFY(again.clear());
        QVERIFY(again.answers().isEmpty());
        QVERIFY(again.sessions().isEmpty());
        // Clearing must leave the open journal usable: the next answer is accepted and is the only
        // thing listed.
        QVERIFY(again.record(answer(start + dayMs, QStringLiteral("addition"), true, 1, true)));
        QCOMPARE(again.sessions().size(), 1);
    }

    void dayAggregates_data()
    {
        // With uncountedEvery at 0 every time counts, with 1 none does, and with 3 the answers 0,
        // 3, 6 and so on are left out.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("uncountedEvery");
        // Empty: the zone the test runs in.
        QTest::addColumn<QByteArray>("timeZone");
        QTest::newRow("one answer") << 1 << 1 << 0 << QByteArray();
        QTest::newRow("even count in a day") << 4 << 1 << 0 << QByteArray();
        QTest::newRow("no time counts") << 3 << 1 << 1 << QByteArray();
        QTest::newRow("many days, some interrupted") << 500 << 9 << 3 << QByteArray();
        // Each day's answers fall either side of local midnight.
        QTest::newRow("across midnight in Tokyo") << 200 << 5 << 0 << QByteArray("Asia/Tokyo");
    }

    void dayAggregates()
    {
        QFETCH(int, count);
        QFETCH(int, days);
        QFETCH(int, uncountedEvery);
        QFETCH(QByteArray, timeZone);
        const QByteArray zoneBefore = qgetenv("TZ");
        // Restores the zone even when a check fails and leaves the function early. A variable that
        // was not set before is removed again. tzset() makes the C library take up the change.
        const auto restoreZone = qScopeGuard([&zoneBefore] {
            if (zoneBefore.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", zoneBefore);
            tzset();
        });
        // The zone has to be in place before anything is recorded or recounted, since both sides
        // have to split the answers into the same local days.
        if (!timeZone.isEmpty()) {
            qputenv("TZ", timeZone);
            tzset();
        }
        Journal journal(path(), start);
        QVERIFY(journal.open());
        quint32 seed = 12345;
        // A small generator with a fixed seed, so the numbers repeat from run to run. The unsigned
        // arithmetic wraps around at 32 bits by definition.
        const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int i = 0; i < count; ++i) {
            // About two answers in three go to addition, so both modules share the days and a
            // mix-up between them would show.
            const QString module =
                next() % 3 ? QStringLiteral("addition") : QStringLiteral("powers");
            // The test for 0 comes first because a remainder by zero is undefined.
            const bool counts = uncountedEvery == 0 || i % uncountedEvery != 0;
            // Spreads the answers over the days in turn, each less than an hour after the start
            // time: in Tokyo between 23:40 and 00:40, so one round can touch two dates. The
            // language leaves open in which order the next() calls among these arguments run. That
            // is harmless, as the expected figures come from the stored answers.
            QVERIFY(journal.record(answer(start + (i % days) * dayMs + next() % 3600000, module,
                                          next() % 4 != 0, 100 + next() % 20000, counts)));
        }
        const QList<JournalAnswer> all = journal.answers();
        QCOMPARE(all.size(), count);
        for (const QString& module : {QStringLiteral("addition"), QStringLiteral("powers")})
            compareFigures(journal.days(module), recount(all, module));
    }

    // Two running programs write into one file and read its figures between answers; whichever
    // of them brings the figures up to date, each answer counts once.
    void sharedFileCountsEachAnswerOnce()
    {
        const QString addition = QStringLiteral("addition");
        Journal first(path(), start);
        // Both journals stay open together, each with a connection and a session of its own.
        Journal second(path(), start + 1);
        QVERIFY(first.open());
        QVERIFY(second.open());
        for (int i = 0; i < 12; ++i) {
            // The second journal writes answers 0, 3, 6 and 9 and the first writes the other
            // eight. Readers alternate by even and odd, so each journal reads both after its own
            // writes and after the other's.
            Journal& writer = i % 3 ? first : second;
            QVERIFY(writer.record(
                answer(start + i * dayMs / 5, addition, i % 4 != 0, 1000 + i * 10, i % 5 != 0)));
            Journal& reader = i % 2 ? first : second;
            compareFigures(reader.days(addition), recount(reader.answers(), addition));
        }
        for (Journal* journal : {&first, &second}) {
            compareFigures(journal->days(addition), recount(journal->answers(), addition));
            const QList<JournalFigures> sessions = journal->sessions();
            // One module and two writers make two entries. Of the 12 answers, numbers 0, 4 and 8
            // are wrong, which leaves 9 right and 3 missed, and both journals must agree on that.
            QCOMPARE(sessions.size(), 2);
            QCOMPARE(sessions[0].answers + sessions[1].answers, 12);
            QCOMPARE(sessions[0].right + sessions[1].right, 9);
            QCOMPARE(journal->missed(addition, 100).size(), 3);
        }
    }

    void migratesOlderSchema_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("answers only") << 1;
        QTest::newRow("totals kept as answers arrived") << 3;
    }

    void migratesOlderSchema()
    {
        QFETCH(int, version);
        QDir().mkpath(QFileInfo(path()).absolutePath());
        // Noon in local time keeps the few answers made here, which are milliseconds apart, on one
        // day whatever the zone.
        const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0));
        const qint64 at = noon.toMSecsSinceEpoch();
        // These statements spell out the old layout by hand and should stay as they are when the
        // current schema changes, as they stand for files that already exist.
        QStringList sql = {
            QStringLiteral(
                "CREATE TABLE sessions (id INTEGER PRIMARY KEY, started INTEGER NOT NULL)"),
            QStringLiteral(
                "CREATE TABLE answers (id INTEGER PRIMARY KEY, session INTEGER NOT NULL, "
                "judged INTEGER NOT NULL, module TEXT NOT NULL, question TEXT NOT NULL, "
                "typed TEXT NOT NULL, right INTEGER NOT NULL, solution TEXT NOT NULL, "
                "time_ms INTEGER NOT NULL, time_counts INTEGER NOT NULL)"),
            QStringLiteral("INSERT INTO sessions VALUES (1, %1)").arg(at),
            QStringLiteral(
                "INSERT INTO answers VALUES (1, 1, %1, 'addition', 'q', '1', 1, 's', 3000, 1)")
                .arg(at),
            QStringLiteral(
                "INSERT INTO answers VALUES (2, 1, %1, 'addition', 'q', '2', 0, 's', 5000, 1)")
                .arg(at + 1)};
        if (version == 3) {
            // Each answer counted in the day and session totals and in three indexes.
            sql += {QStringLiteral("ALTER TABLE answers ADD COLUMN day INTEGER NOT NULL DEFAULT 0"),
                    QStringLiteral("UPDATE answers SET day = %1").arg(noon.date().toJulianDay()),
                    QStringLiteral("CREATE TABLE days (module TEXT NOT NULL, day INTEGER NOT "
                                   "NULL, answers INTEGER NOT NULL, right INTEGER NOT NULL, timed "
                                   "INTEGER NOT NULL, PRIMARY KEY (module, day)) WITHOUT ROWID"),
                    QStringLiteral("INSERT INTO days VALUES ('addition', %1, 2, 1, 2)")
                        .arg(noon.date().toJulianDay()),
                    QStringLiteral("CREATE TABLE session_totals (session INTEGER NOT NULL, module "
                                   "TEXT NOT NULL, answers INTEGER NOT NULL, right INTEGER NOT "
                                   "NULL, timed INTEGER NOT NULL, PRIMARY KEY (session, module)) "
                                   "WITHOUT ROWID"),
                    QStringLiteral("INSERT INTO session_totals VALUES (1, 'addition', 2, 1, 2)"),
                    QStringLiteral("CREATE INDEX answers_by_day ON answers (module, day, "
                                   "time_counts, time_ms)"),
                    QStringLiteral("CREATE INDEX answers_by_session ON answers (session, module, "
                                   "time_counts, time_ms)"),
                    QStringLiteral("CREATE INDEX answers_by_verdict ON answers (module, right)")};
        }
        sql += QStringLiteral("PRAGMA user_version = %1").arg(version);
        runSql(path(), sql);
        Journal journal(path(), start);
        QVERIFY(journal.open());
        // Both old answers must survive the upgrade, one right and one wrong. Their times of 3000
        // and 5000 give the median of 4000 expected for the day and for the session.
        QCOMPARE(journal.answers().size(), 2);
        const QList<JournalFigures> days = journal.days(QStringLiteral("addition"));
        QCOMPARE(days.size(), 1);
        QCOMPARE(days[0].day, noon.date());
        QCOMPARE(days[0].answers, 2);
        QCOMPARE(days[0].right, 1);
        QCOMPARE(days[0].medianMs, 4000);
        QCOMPARE(journal.sessions().size(), 1);
        QCOMPARE(journal.sessions()[0].medianMs, 4000);
        QCOMPARE(journal.missed(QStringLiteral("addition"), 10).size(), 1);
        // An upgraded file must also take new answers. With 1000 added, the day's median moves
        // from 4000 to 3000, so figures carried over from before the write would be caught.
        QVERIFY(journal.record(answer(at + 2, QStringLiteral("addition"), true, 1000, true)));
        compareFigures(journal.days(QStringLiteral("addition")),
                       recount(journal.answers(), QStringLiteral("addition")));
        runSql(path(), {QStringLiteral("SELECT 1")});
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v"));
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery query(QStringLiteral("PRAGMA user_version"), db);
        QVERIFY(query.next());
        // Reads the number back through a separate connection, to see that the upgrade was stored
        // in the file and that the version went all the way to the current one.
        QCOMPARE(query.value(0).toInt(), Journal::schemaVersion());
        query.finish();
        db.close();
    }

    void movesDamagedFileAside_data()
    {
        QTest::addColumn<bool>("garbage");
        QTest::newRow("not a database") << true;
        QTest::newRow("corrupt pages") << false;
    }

    void movesDamagedFileAside()
    {
        QFETCH(bool, garbage);
        QDir().mkpath(QFileInfo(path()).absolutePath());
        if (garbage) {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Plain text lacks the signature an SQLite file begins with, so this fails as a
            // database from the first bytes.
            file.write(
                QByteArray("these are the notes of a practice, not a database\n").repeated(200));
        } else {
            {
                // The block closes the journal before the file is overwritten, so it can't write
                // anything back over the damage.
                Journal journal(path(), start);
                QVERIFY(journal.open());
                for (int i = 0; i < 200; ++i)
                    QVERIFY(journal.record(
                        answer(start + i, QStringLiteral("addition"), true, 10, true)));
            }
            QFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 8192);
            // The first 4096 bytes stay intact, so the file still starts like a genuine database
            // and the damage lies behind them. The size check above makes sure that more than 4096
            // bytes are overwritten.
            file.seek(4096);
            file.write(QByteArray(file.size() - 4096, '\xa5'));
        }
        const QByteArray before = fileHash(path());

        Journal journal(path(), start);
        // The return value isn't checked. What matters is that the next answer is accepted and the
        // journal ends up open, whichever of the two calls notices the damage.
        journal.open();
        QVERIFY(journal.record(answer(start, QStringLiteral("addition"), true, 10, true)));
        QCOMPARE(journal.state(), Journal::State::Open);
        const QString aside =
            path() + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(journal.movedAsideTo(), aside);
        // The damaged file must be kept byte for byte under its new name, and the new journal
        // holds only the answer just recorded.
        QCOMPARE(fileHash(aside), before);
        QCOMPARE(journal.answers().size(), 1);
    }

    void leavesNewerSchemaAlone()
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        // One version above the current one stands for a file written by a later program, with a
        // table this one doesn't know.
        runSql(path(),
               {QStringLiteral("CREATE TABLE future (x)"),
                QStringLiteral("PRAGMA user_version = %1").arg(Journal::schemaVersion() + 1)});
        const QByteArray before = fileHash(path());
        Journal journal(path(), start);
        QVERIFY(!journal.open());
        QCOMPARE(journal.state(), Journal::State::Off);
        QVERIFY(journal.whyOff().contains(QStringLiteral("newer")));
        QVERIFY(!journal.record(answer(start, QStringLiteral("addition"), true, 10, true)));
        // Merely switching a database to write-ahead logging changes its header and may leave a
        // -wal file beside it. The two checks together show that the file was not altered in
        // passing.
        QCOMPARE(fileHash(path()), before);
        QVERIFY(!QFile::exists(path() + QStringLiteral("-wal")));
    }

    void unwritablePlaces_data()
    {
        QTest::addColumn<bool>("fileInTheWay");
        QTest::newRow("folder cannot be made") << true;
        QTest::newRow("read-only folder") << false;
    }

    void unwritablePlaces()
    {
        QFETCH(bool, fileInTheWay);
        const QString folder = QFileInfo(path()).absolutePath();
        if (fileInTheWay) {
            // An ordinary file with the folder's name makes it impossible to create the folder.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            QVERIFY(QDir().mkpath(folder));
            // Reading and entering stay allowed, so the folder is found and only creating a file
            // in it fails.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        Journal journal(path(), start);
        QVERIFY(!journal.open());
        // Write permission returns before the remaining checks, so that a failure in one of them
        // doesn't leave a folder that is hard to clear away.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(journal.state(), Journal::State::Off);
        // The reason given has to name the folder, so that a user can tell which place is the
        // trouble.
        QVERIFY2(journal.whyOff().contains(folder), qPrintable(journal.whyOff()));
        QVERIFY(!journal.record(answer(start, QStringLiteral("addition"), true, 10, true)));
    }

    void lockedFileTurnsJournalOff()
    {
        Journal journal(path(), start);
        QVERIFY(journal.open());
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("l"));
            db.setDatabaseName(path());
            QVERIFY(db.open());
            QSqlQuery query(db);
            // An exclusive transaction on another connection keeps the journal from writing until
            // the rollback.
            QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(!journal.record(answer(start, QStringLiteral("addition"), true, 10, true)));
            query.exec(QStringLiteral("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("l"));
        // The lock is already gone here. One failed write has turned the journal off, and it stays
        // off with its reason kept.
        QCOMPARE(journal.state(), Journal::State::Off);
        QVERIFY2(journal.whyOff().contains(QStringLiteral("locked")), qPrintable(journal.whyOff()));
    }

    void csvReadBackByPython()
    {
        Journal journal(path(), start);
        QVERIFY(journal.open());
        // Each text holds something CSV has to quote or encode: a line break, a comma, double
        // quotes, and letters beyond ASCII followed by a carriage return and line feed.
        const QStringList questions = {QStringLiteral("7\n+ 5"), QStringLiteral("1,5 × 2"),
                                       QStringLiteral("say \"twelve\""),
                                       QStringLiteral("√ ٣ · ü\r\n")};
        for (int i = 0; i < questions.size(); ++i) {
            // Steps of 1001 ms give the four times different milliseconds, 0 to 3, so an export
            // that rounds to seconds would fail. The verdict alternates, and only answer 2 has a
            // time that doesn't count.
            JournalAnswer a = answer(start + i * 1001, QStringLiteral("multiplication"), i % 2,
                                     1234 + i, i != 2, questions[i]);
            a.typed = QStringLiteral("1 234,5\"");
            QVERIFY(journal.record(a));
        }
        const QString csvPath = dir.filePath(QStringLiteral("export.csv"));
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        QVERIFY(journal.exportCsv(&csv));
        csv.close();

        QProcess python;
        // Python's csv module serves as an independent reader. The empty newline setting keeps
        // line breaks inside fields as written, and strict mode turns malformed quoting into an
        // error and so a nonzero exit code. json.dumps escapes everything beyond ASCII, so the
        // console's encoding can't alter the text on its way back.
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                      csvPath});
        // Also false if python3 can't be started, so this test needs it on the path.
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
        const QList<JournalAnswer> answers = journal.answers();
        // The extra row is the header, which is why answer i is compared with row i + 1.
        QCOMPARE(rows.size(), answers.size() + 1);
        QCOMPARE(rows[0].toArray().size(), 9);
        for (qsizetype i = 0; i < answers.size(); ++i) {
            const QJsonArray row = rows[i + 1].toArray();
            const JournalAnswer& a = answers[i];
            QCOMPARE(
                QDateTime::fromString(row[0].toString(), Qt::ISODateWithMs).toMSecsSinceEpoch(),
                a.judgedUtcMs);
            // The Z marks the time as UTC, so an exported file means the same moment in every
            // zone.
            QVERIFY(row[0].toString().endsWith(QLatin1Char('Z')));
            QCOMPARE(row[1].toString().toLongLong(), a.session);
            QCOMPARE(row[2].toString(), a.module);
            QCOMPARE(row[3].toString(), a.question);
            QCOMPARE(row[4].toString(), a.typed);
            QCOMPARE(row[5].toString(),
                     a.right ? QStringLiteral("right") : QStringLiteral("wrong"));
            QCOMPARE(row[6].toString(), a.solution);
            QCOMPARE(row[7].toString().toLongLong(), a.timeMs);
            QCOMPARE(row[8].toString(),
                     a.timeCounts ? QStringLiteral("yes") : QStringLiteral("no"));
        }
    }
};

// A core application is enough since nothing here shows a window. The include after it brings in
// the meta-object code that a Q_OBJECT class defined in a source file needs.
QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
