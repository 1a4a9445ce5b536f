/*
 * Stores judged answers in an SQLite file and works out figures per day and per session from them.
 * record() only appends to the answers table; the methods that read figures first call catchUp(),
 * which adds the new answers to the summary tables. All access goes through one named connection
 * and depends on the state: only an open journal reads or writes, and a failed write turns it off
 * for good. A damaged file is renamed and a fresh one started in its place. The session's row is
 * written with its first answer, so a session id of 0 means there is none yet.
 */
#include "journal.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace
{

// Each step brings the schema from its index to the next version. An answer is one row appended
// to one table, so that its commit writes little; the figures the History window reads are kept
// beside it, brought up to date in a batch from the answers after `totals_mark.upto`.
const char* const migrations[][11] = {
    {
        "CREATE TABLE sessions (id INTEGER PRIMARY KEY, started INTEGER NOT NULL)",
        "CREATE TABLE answers (id INTEGER PRIMARY KEY, session INTEGER NOT NULL REFERENCES "
        "sessions(id), judged INTEGER NOT NULL, module TEXT NOT NULL, question TEXT NOT NULL, "
        "typed TEXT NOT NULL, right INTEGER NOT NULL, solution TEXT NOT NULL, time_ms INTEGER NOT "
        "NULL, time_counts INTEGER NOT NULL)",
    },
    {
        // The local day, as a Julian day number.
        "ALTER TABLE answers ADD COLUMN day INTEGER NOT NULL DEFAULT 0",
        "UPDATE answers SET day = CAST(julianday(date(judged / 1000, 'unixepoch', 'localtime')) "
        "+ 0.5 AS INTEGER)",
        "CREATE TABLE days (module TEXT NOT NULL, day INTEGER NOT NULL, answers INTEGER NOT NULL, "
        "right INTEGER NOT NULL, timed INTEGER NOT NULL, PRIMARY KEY (module, day)) WITHOUT ROWID",
        "INSERT INTO days SELECT module, day, count(*), sum(right), sum(time_counts) FROM answers "
        "GROUP BY module, day",
        "CREATE TABLE session_totals (session INTEGER NOT NULL, module TEXT NOT NULL, answers "
        "INTEGER NOT NULL, right INTEGER NOT NULL, timed INTEGER NOT NULL, PRIMARY KEY (session, "
        "module)) WITHOUT ROWID",
        "INSERT INTO session_totals SELECT session, module, count(*), sum(right), "
        "sum(time_counts) FROM answers GROUP BY session, module",
        "CREATE INDEX answers_by_day ON answers (module, day, time_counts, time_ms)",
        "CREATE INDEX answers_by_session ON answers (session, module, time_counts, time_ms)",
    },
    {
        "CREATE INDEX answers_by_verdict ON answers (module, right)",
    },
    {
        "DROP INDEX answers_by_day",
        "DROP INDEX answers_by_session",
        "DROP INDEX answers_by_verdict",
        "CREATE TABLE day_times (module TEXT NOT NULL, day INTEGER NOT NULL, time_ms INTEGER NOT "
        "NULL, id INTEGER NOT NULL, PRIMARY KEY (module, day, time_ms, id)) WITHOUT ROWID",
        "INSERT INTO day_times SELECT module, day, time_ms, id FROM answers WHERE time_counts = 1",
        "CREATE TABLE session_times (session INTEGER NOT NULL, module TEXT NOT NULL, time_ms "
        "INTEGER NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (session, module, time_ms, id)) "
        "WITHOUT ROWID",
        "INSERT INTO session_times SELECT session, module, time_ms, id FROM answers WHERE "
        "time_counts = 1",
        "CREATE TABLE misses (module TEXT NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (module, id)) "
        "WITHOUT ROWID",
        "INSERT INTO misses SELECT module, id FROM answers WHERE right = 0",
        "CREATE TABLE totals_mark (upto INTEGER NOT NULL)",
        "INSERT INTO totals_mark SELECT coalesce(max(id), 0) FROM answers",
    },
};
// A file's user_version is the number of steps it has been through, so a new file, at 0, runs them
// all. Adding a step at the end raises this by itself; changing an existing one would not reach
// files that are already past it.
constexpr int latestVersion = int(std::size(migrations));

// SQLite's primary result codes that say the file is not a sound database.
bool isDamage(const QSqlError& error)
{
    // Extended codes carry the primary one in their low byte: 267 & 0xff is 11. An error without a
    // number gives 0 and does not count as damage.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
}

// Quotes a field only when a comma, a quote or a line break would otherwise split it, and doubles
// the quotes inside: 3,5 becomes "3,5" and a "b" becomes "a ""b""".
QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Reads the columns by position, in the order in which answerColumns lists them; the two have to
// be changed together.
JournalAnswer answerFrom(const QSqlQuery& query)
{
    JournalAnswer answer;
    answer.judgedUtcMs = query.value(0).toLongLong();
    answer.session = query.value(1).toLongLong();
    answer.module = query.value(2).toString();
    answer.question = query.value(3).toString();
    answer.typed = query.value(4).toString();
    answer.right = query.value(5).toBool();
    answer.solution = query.value(6).toString();
    answer.timeMs = query.value(7).toLongLong();
    answer.timeCounts = query.value(8).toBool();
    return answer;
}

// Brings the figures kept beside the answers up to date with the answers written since; one
// transaction, so that a second Arithmo never counts an answer twice.
const char answersBehind[] =
    "SELECT 1 FROM answers WHERE id > (SELECT upto FROM totals_mark) LIMIT 1";
// The steps find the new answers by comparing ids with the mark, so the mark has to move last.
// With the mark at 120 and answers up to 125, the first five add answers 121 to 125 to their
// tables and the last sets the mark to 125. Moving it earlier would make the steps after it find
// nothing.
const char* const catchUpSteps[] = {
    "INSERT INTO days SELECT module, day, count(*), sum(right), sum(time_counts) FROM answers "
    "WHERE id > (SELECT upto FROM totals_mark) GROUP BY module, day ON CONFLICT (module, day) DO "
    "UPDATE SET answers = answers + excluded.answers, right = right + excluded.right, timed = "
    "timed + excluded.timed",
    "INSERT INTO session_totals SELECT session, module, count(*), sum(right), sum(time_counts) "
    "FROM answers WHERE id > (SELECT upto FROM totals_mark) GROUP BY session, module ON CONFLICT "
    "(session, module) DO UPDATE SET answers = answers + excluded.answers, right = right + "
    "excluded.right, timed = timed + excluded.timed",
    "INSERT INTO day_times SELECT module, day, time_ms, id FROM answers WHERE id > (SELECT upto "
    "FROM totals_mark) AND time_counts = 1",
    "INSERT INTO session_times SELECT session, module, time_ms, id FROM answers WHERE id > "
    "(SELECT upto FROM totals_mark) AND time_counts = 1",
    "INSERT INTO misses SELECT module, id FROM answers WHERE id > (SELECT upto FROM totals_mark) "
    "AND right = 0",
    "UPDATE totals_mark SET upto = (SELECT coalesce(max(id), 0) FROM answers)",
};

// Ends with a space because the callers append their own WHERE or ORDER BY. The order of the
// columns is the one answerFrom() reads.
const char answerColumns[] =
    "SELECT judged, session, module, question, typed, right, solution, time_ms, time_counts "
    "FROM answers ";

} // namespace

// Holds the insert prepared once and reused for each answer. The inner SELECT gives the judging
// time a name, so one bound value serves both the time and the day. julianday() of a plain date is
// its midnight and ends in .5: 2451544.5 plus 0.5 gives 2451545, the whole number that
// QDate::fromJulianDay() takes back in days(). The second migration step uses the same formula,
// and the two must agree.
struct Journal::Statements {
    explicit Statements(const QSqlDatabase& db) : answer(db)
    {
        // Named: binding by position spells the position out as a name for every value. The
        // local day is worked out here, where asking the system for its time zone costs no call
        // to the kernel.
        answer.prepare(QStringLiteral(
            "INSERT INTO answers (session, judged, day, module, question, typed, right, "
            "solution, time_ms, time_counts) SELECT :session, judged, CAST(julianday(date(judged "
            "/ 1000, 'unixepoch', 'localtime')) + 0.5 AS INTEGER), :module, :question, :typed, "
            ":right, :solution, :time, :counts FROM (SELECT :judged AS judged)"));
    }
    QSqlQuery answer;
};

QString Journal::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/journal.sqlite");
}

int Journal::schemaVersion()
{
    return latestVersion;
}

Journal::Journal(const QString& path, qint64 sessionStartUtcMs)
    : filePath(path), sessionStart(sessionStartUtcMs)
{
    // Qt keeps connections in one register for the whole program, by name. The counter gives each
    // Journal its own name, journal-0, journal-1 and so on, so that two of them never replace each
    // other's connection.
    static QAtomicInt count;
    connection = QStringLiteral("journal-%1").arg(count.fetchAndAddRelaxed(1));
}

Journal::~Journal()
{
    // The prepared insert has to go before its connection is removed, and the figures have to be
    // caught up while the connection is still open.
    statements.reset();
    // The next History window need not count this run's answers.
    catchUp();
    // A journal that was never opened has no connection to remove. The false keeps the lookup from
    // opening the database again just to close it.
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
}

bool Journal::open()
{
    // Opening twice is harmless, and a journal that has been turned off is not tried again.
    if (currentState != State::Closed)
        return currentState == State::Open;
    // Cleared before opening, because openFile() may set the file aside and note its new name
    // here.
    movedAside.clear();
    return openFile();
}

// Calls itself again after moving a damaged file aside. By then nothing lies at the path any more,
// so the second run creates a new database and migrates it from version 0.
bool Journal::openFile()
{
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        turnOff(tr("The folder %1 cannot be written.").arg(QFileInfo(filePath).absolutePath()));
        return false;
    }
    {
        // After a damaged file was moved aside the connection is still registered, closed, and is
        // used again.
        QSqlDatabase db = QSqlDatabase::contains(connection)
                              ? QSqlDatabase::database(connection, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(filePath);
        // A second running Arithmo may be writing an answer just now.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            failed(db.lastError());
            return false;
        }
    }
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery query(db);
    // Opening an SQLite database does not yet read it, so damage shows only at the first query.
    // Counting the entries of sqlite_master makes SQLite read the whole schema as well as the
    // header.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next() ||
        !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (isDamage(query.lastError()))
            return moveAside() && openFile();
        failed(query.lastError());
        return false;
    }
    // Asked again because the count above has replaced the first result.
    query.exec(QStringLiteral("PRAGMA user_version"));
    query.next();
    const int version = query.value(0).toInt();
    // A statement still active on the connection would keep SQLite from switching to write-ahead
    // logging below.
    query.finish();
    // An older program could not keep the tables of an unknown schema in step, so it does not
    // write to the file at all.
    if (version > latestVersion) {
        turnOff(tr("The journal was written by a newer Arithmo; it is left as it is."));
        return false;
    }
    // Write-ahead logging lets each answer commit without waiting for the disk to turn over
    // the whole file, and lets a second Arithmo read while this one writes.
    const bool set = query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) &&
                     query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The History window reads the file's pages straight from the mapping, not a call each.
    query.exec(QStringLiteral("PRAGMA mmap_size=268435456"));
    if (!set) {
        if (isDamage(query.lastError()))
            return moveAside() && openFile();
        failed(query.lastError());
        return false;
    }
    // A failed migration has already turned the journal off and given the reason.
    if (version < latestVersion && !migrate(version))
        return false;
    currentState = State::Open;
    return true;
}

// Runs all missing steps and the new version number in one transaction. SQLite rolls back changes
// to tables and to user_version alike, so a failure leaves the file whole at its old version.
bool Journal::migrate(int from)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery query(db);
    // Takes the write lock at once, so that no other program can start the same steps between
    // reading the version and finishing them.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        failed(query.lastError());
        return false;
    }
    // Another Arithmo may have brought the file up to date while this one waited.
    query.exec(QStringLiteral("PRAGMA user_version"));
    if (query.next())
        from = query.value(0).toInt();
    // Step n leads from version n to n + 1: a file at version 2 runs steps 2 and 3 and ends at 4.
    // A file that is already at the latest runs none.
    for (int step = from; step < latestVersion; ++step) {
        for (const char* sql : migrations[step]) {
            // Steps with fewer statements than the longest one are filled up with null pointers.
            if (sql && !query.exec(QString::fromLatin1(sql))) {
                // Copied before the rollback, which runs on the same query and would replace the
                // error.
                const QSqlError error = query.lastError();
                query.exec(QStringLiteral("ROLLBACK"));
                failed(error);
                return false;
            }
        }
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(latestVersion)) ||
        !query.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = query.lastError();
        query.exec(QStringLiteral("ROLLBACK"));
        failed(error);
        return false;
    }
    return true;
}

// Renames the file instead of deleting it, so its answers may still be recovered by other means.
// Returns false, with the journal turned off, when the file cannot be renamed.
bool Journal::moveAside()
{
    // The prepared insert belongs to the connection about to be closed and has to go first;
    // record() prepares a new one when it needs it.
    statements.reset();
    if (QSqlDatabase::contains(connection))
        QSqlDatabase::database(connection, false).close();
    const QString stem =
        filePath + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = stem;
    // A second damaged file on the same day gets -2 after the date, the next one -3, so no earlier
    // copy is overwritten.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(filePath, target)) {
        turnOff(tr("The journal %1 is damaged and cannot be moved aside.").arg(filePath));
        return false;
    }
    // The log belongs to the damaged file; kept beside it under the name SQLite pairs with it.
    QFile::rename(filePath + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    // This is only an index to the log, which SQLite rebuilds; left behind, it would lie beside
    // the new database under a matching name.
    QFile::remove(filePath + QStringLiteral("-shm"));
    movedAside = target;
    // The id belonged to the file just moved. The next answer writes the session into the new
    // file, with the same start.
    session = 0;
    return true;
}

// Final for this object: nothing leads from Off back to Open, so a new Journal is needed to try
// again.
void Journal::turnOff(const QString& reason)
{
    currentState = State::Off;
    offReason = reason;
}

void Journal::failed(const QSqlError& error)
{
    // The low byte holds the primary code: 261 & 0xff is 5, so every kind of busy is caught by one
    // case. SQLite reports busy only after the 2000 ms of waiting set in openFile().
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        turnOff(tr("Another program keeps the journal %1 locked.").arg(filePath));
        break;
    case 13: // SQLITE_FULL
        turnOff(tr("The disk that holds the journal %1 is full.").arg(filePath));
        break;
    default:
        turnOff(
            tr("The journal %1 cannot be written: %2")
                .arg(filePath, error.driverText().isEmpty() ? error.text() : error.driverText()));
        break;
    }
}

// Runs inside the transaction that record() has begun. It works on the caller's query so that the
// caller can read the error from it.
bool Journal::ensureSession(QSqlQuery& query)
{
    if (session != 0)
        return true;
    query.prepare(QStringLiteral("INSERT INTO sessions (started) VALUES (?)"));
    query.addBindValue(sessionStart);
    if (!query.exec())
        return false;
    session = query.lastInsertId().toLongLong();
    return true;
}

bool Journal::record(const JournalAnswer& answer)
{
    if (currentState != State::Open)
        return false;
    // Kept for the failure path, where the session's row is rolled back and its id must not stay
    // behind.
    const qint64 sessionBefore = session;
    // A single statement is a transaction of its own; a session's first answer writes the
    // session in the same one.
    const bool newSession = session == 0;
    const auto fail = [&](const QSqlError& error) {
        // For a single insert no transaction is open; the rollback then fails without effect and
        // its result is ignored.
        QSqlQuery(QSqlDatabase::database(connection, false)).exec(QStringLiteral("ROLLBACK"));
        // Without this, a later answer would refer to a session that the rollback has removed.
        session = sessionBefore;
        if (isDamage(error)) {
            // With the damaged file out of the way the same answer is recorded again in the new
            // one, so it is not lost. moveAside() has set the session to 0, so that run writes the
            // session as well.
            currentState = State::Closed;
            return moveAside() && openFile() && record(answer);
        }
        failed(error);
        return false;
    };
    // Prepared at the first answer, and again after moveAside() has dropped it.
    if (!statements)
        statements = std::make_unique<Statements>(QSqlDatabase::database(connection, false));
    if (newSession) {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        // The write lock is taken at the start, so any waiting for another program happens here,
        // before the session is inserted.
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")) || !ensureSession(query))
            return fail(query.lastError());
    }
    QSqlQuery& insert = statements->answer;
    // Bound only now, because ensureSession() may just have given the session its id. Each value
    // is bound anew for every answer.
    insert.bindValue(QStringLiteral(":session"), session);
    insert.bindValue(QStringLiteral(":judged"), answer.judgedUtcMs);
    insert.bindValue(QStringLiteral(":module"), answer.module);
    insert.bindValue(QStringLiteral(":question"), answer.question);
    insert.bindValue(QStringLiteral(":typed"), answer.typed);
    insert.bindValue(QStringLiteral(":right"), int(answer.right));
    insert.bindValue(QStringLiteral(":solution"), answer.solution);
    insert.bindValue(QStringLiteral(":time"), answer.timeMs);
    insert.bindValue(QStringLiteral(":counts"), int(answer.timeCounts));
    // Outside a session's first answer this statement commits by itself.
    if (!insert.exec())
        return fail(insert.lastError());
    if (newSession) {
        QSqlQuery query(QSqlDatabase::database(connection, false));
        // Until this succeeds neither the session nor its first answer is in the file; if it
        // fails, both are undone together.
        if (!query.exec(QStringLiteral("COMMIT")))
            return fail(query.lastError());
    }
    return true;
}

// A failure here does not turn the journal off: the answers are stored, and the figures merely
// stay as they were until a later call succeeds.
bool Journal::catchUp() const
{
    if (currentState != State::Open)
        return false;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(answersBehind)))
        return false;
    // A plain read settles the usual case of nothing new, without taking the write lock.
    const bool behind = query.next();
    query.finish();
    if (!behind)
        return true;
    // If another Arithmo catches up between the check and this lock, the steps read the moved
    // mark, find no answers after it and add nothing twice.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    for (const char* sql : catchUpSteps) {
        if (!query.exec(QLatin1String(sql))) {
            // The tables and the mark go back together, so the next call starts again from the
            // same answers.
            query.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    if (query.exec(QStringLiteral("COMMIT")))
        return true;
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool Journal::clear()
{
    if (currentState != State::Open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        failed(query.lastError());
        return false;
    }
    // The summary tables are emptied with the answers, or old figures would stay in the charts.
    // The mark returns to 0 because SQLite numbers the rows of an emptied table from 1 again; with
    // the old mark, new answers would count as already added.
    for (const char* sql :
         {"DELETE FROM answers", "DELETE FROM days", "DELETE FROM session_totals",
          "DELETE FROM day_times", "DELETE FROM session_times", "DELETE FROM misses",
          "DELETE FROM sessions", "UPDATE totals_mark SET upto = 0"}) {
        if (!query.exec(QLatin1String(sql))) {
            const QSqlError error = query.lastError();
            query.exec(QStringLiteral("ROLLBACK"));
            failed(error);
            return false;
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = query.lastError();
        query.exec(QStringLiteral("ROLLBACK"));
        failed(error);
        return false;
    }
    // The session's row is gone too, so the next answer has to write it again. Done only after the
    // commit, since after a rollback the old id still holds.
    session = 0;
    return true;
}

QStringList Journal::modules() const
{
    QStringList names;
    if (currentState != State::Open)
        return names;
    // A module practised for the first time reaches the days table only through this call. If it
    // fails, the list is merely a little behind.
    catchUp();
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT DISTINCT module FROM days ORDER BY module"));
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

namespace
{

// The median of the `count` counted times that `query`, prepared with its keys bound as the
// first values and the offset as the last, lists in order.
qint64 median(QSqlQuery& query, const QList<QVariant>& keys, int count)
{
    // Without timed answers there is no median, and -1 says so; the History window tests for a
    // negative value.
    if (count <= 0)
        return -1;
    int index = 0;
    for (const QVariant& key : keys)
        query.bindValue(index++, key);
    // The lower middle position, counted from 0: 5 times give 2, the middle one, and 4 times give
    // 1, the first of the middle pair.
    query.bindValue(index, (count - 1) / 2);
    if (!query.exec() || !query.next())
        return -1;
    const qint64 lower = query.value(0).toLongLong();
    // An odd count uses one row only; an even count reads the second row too. The times 1200,
    // 1500, 1700 and 3000 give 1500 and 1700, and so 1600. Should the second row be missing, the
    // lower value counts twice.
    const qint64 upper = count % 2 == 1 || !query.next() ? lower : query.value(0).toLongLong();
    // Ends the read so that the same prepared query can take the keys of the next day or session.
    query.finish();
    return (lower + upper) / 2;
}

// The primary key of day_times begins with module, day and time_ms, so the rows already lie in the
// wanted order and nothing needs sorting.
const char dayTimes[] =
    "SELECT time_ms FROM day_times WHERE module = ? AND day = ? ORDER BY time_ms LIMIT 2 OFFSET ?";
// The session comes before the module here, and the keys passed to median() have to follow that
// order.
const char sessionTimes[] = "SELECT time_ms FROM session_times WHERE session = ? AND module = ? "
                            "ORDER BY time_ms LIMIT 2 OFFSET ?";

} // namespace

// One entry for each day with answers, oldest first; days without practice are not filled in.
// Counts come from the summary table, and only the median needs a further query per day.
QList<JournalFigures> Journal::days(const QString& module) const
{
    QList<JournalFigures> result;
    if (currentState != State::Open)
        return result;
    catchUp();
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT day, answers, right, timed FROM days WHERE module = ? ORDER BY day"));
    query.addBindValue(module);
    query.exec();
    QSqlQuery times(QSqlDatabase::database(connection, false));
    times.setForwardOnly(true);
    times.prepare(QLatin1String(dayTimes));
    while (query.next()) {
        JournalFigures figures;
        figures.module = module;
        figures.day = QDate::fromJulianDay(query.value(0).toLongLong());
        figures.answers = query.value(1).toInt();
        figures.right = query.value(2).toInt();
        // The last argument is the number of timed answers, not of all answers, because day_times
        // holds only those whose time counts.
        figures.medianMs = median(times, {module, query.value(0)}, query.value(3).toInt());
        result.append(figures);
    }
    return result;
}

JournalFigures Journal::sessionFigures(const QString& module) const
{
    JournalFigures figures;
    figures.module = module;
    figures.session = session;
    figures.startedUtcMs = sessionStart;
    // A session of 0 has no answers in the file, so there is nothing to look up; the module and
    // the start are filled in all the same.
    if (currentState != State::Open || session == 0)
        return figures;
    catchUp();
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral(
        "SELECT answers, right, timed FROM session_totals WHERE session = ? AND module = ?"));
    query.addBindValue(session);
    query.addBindValue(module);
    // The session may have answers in other modules but none in this one; the figures then stay
    // without counts.
    if (!query.exec() || !query.next())
        return figures;
    figures.answers = query.value(0).toInt();
    figures.right = query.value(1).toInt();
    QSqlQuery times(QSqlDatabase::database(connection, false));
    times.setForwardOnly(true);
    times.prepare(QLatin1String(sessionTimes));
    figures.medianMs = median(times, {session, module}, query.value(2).toInt());
    return figures;
}

// Gives one entry per session and module, so a session spent on two modules appears as two, next
// to each other. The newest session comes first.
QList<JournalFigures> Journal::sessions() const
{
    QList<JournalFigures> result;
    if (currentState != State::Open)
        return result;
    catchUp();
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.exec(QStringLiteral(
        "SELECT t.session, s.started, t.module, t.answers, t.right, t.timed FROM session_totals t "
        "JOIN sessions s ON s.id = t.session ORDER BY t.session DESC, t.module"));
    QSqlQuery times(QSqlDatabase::database(connection, false));
    times.setForwardOnly(true);
    times.prepare(QLatin1String(sessionTimes));
    while (query.next()) {
        JournalFigures figures;
        figures.session = query.value(0).toLongLong();
        figures.startedUtcMs = query.value(1).toLongLong();
        figures.module = query.value(2).toString();
        figures.answers = query.value(3).toInt();
        figures.right = query.value(4).toInt();
        // The keys are taken from the outer query's row, whose reading goes on after each median
        // because the two queries are separate statements.
        figures.medianMs = median(times, {query.value(0), query.value(2)}, query.value(5).toInt());
        result.append(figures);
    }
    return result;
}

QList<JournalAnswer> Journal::missed(const QString& module, int limit) const
{
    QList<JournalAnswer> result;
    if (currentState != State::Open)
        return result;
    catchUp();
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    // The inner query picks the newest ids from the small misses table, so only that many full
    // answers are read. The outer one sorts again, because IN promises no order.
    query.prepare(QLatin1String(answerColumns) +
                  QStringLiteral("WHERE id IN (SELECT id FROM misses WHERE module = ? ORDER BY "
                                 "id DESC LIMIT ?) ORDER BY id DESC"));
    query.addBindValue(module);
    query.addBindValue(limit);
    query.exec();
    while (query.next())
        result.append(answerFrom(query));
    return result;
}

// Reads the answers table itself, so no catching up is needed.
QList<JournalAnswer> Journal::answers() const
{
    QList<JournalAnswer> result;
    if (currentState != State::Open)
        return result;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.exec(QLatin1String(answerColumns) + QStringLiteral("ORDER BY id"));
    while (query.next())
        result.append(answerFrom(query));
    return result;
}

// Writes to a device that the caller has opened for writing. False can come after part of the rows
// has gone out, so the caller has to throw such output away, as HistoryWindow::exportTo() does by
// not committing.
bool Journal::exportCsv(QIODevice* device) const
{
    if (currentState != State::Open)
        return false;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(answerColumns) + QStringLiteral("ORDER BY id")))
        return false;
    const QLatin1String rowEnd("\r\n");
    QByteArray buffer = "judged_utc,session,module,question,typed,verdict,solution,time_ms,"
                        "time_counts\r\n";
    while (query.next()) {
        const JournalAnswer a = answerFrom(query);
        // Only the free texts go through csvField(); numbers, the time and the fixed words never
        // contain a comma or a quote. The order has to match the heading above.
        const QString row =
            QDateTime::fromMSecsSinceEpoch(a.judgedUtcMs, Qt::UTC).toString(Qt::ISODateWithMs) +
            QLatin1Char(',') + QString::number(a.session) + QLatin1Char(',') + csvField(a.module) +
            QLatin1Char(',') + csvField(a.question) + QLatin1Char(',') + csvField(a.typed) +
            (a.right ? QLatin1String(",right,") : QLatin1String(",wrong,")) + csvField(a.solution) +
            QLatin1Char(',') + QString::number(a.timeMs) +
            (a.timeCounts ? QLatin1String(",yes") : QLatin1String(",no")) + rowEnd;
        buffer += row.toUtf8();
        // Rows are gathered and written in pieces of a little over 65536 bytes, so a long journal
        // is not held in memory as a whole. A short write counts as a failure.
        if (buffer.size() > (1 << 16)) {
            if (device->write(buffer) != buffer.size())
                return false;
            buffer.clear();
        }
    }
    // Writes what is left since the last piece; for a journal without answers that is the heading
    // alone.
    return device->write(buffer) == buffer.size();
}
