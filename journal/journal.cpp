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

// Each step brings the schema from its index to the next version. Version 2 keeps day and
// session totals as answers arrive, and the indexes that find a median without reading every
// answer.
const char* const migrations[][8] = {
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
};
constexpr int latestVersion = int(std::size(migrations));

// SQLite's primary result codes that say the file is not a sound database.
bool isDamage(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
}

QString csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

qint64 localDay(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs).date().toJulianDay();
}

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

const char answerColumns[] =
    "SELECT judged, session, module, question, typed, right, solution, time_ms, time_counts "
    "FROM answers ";

} // namespace

struct Journal::Statements {
    explicit Statements(const QSqlDatabase& db) : answer(db), day(db), sessionTotal(db)
    {
        answer.prepare(QStringLiteral(
            "INSERT INTO answers (session, judged, day, module, question, typed, right, "
            "solution, time_ms, time_counts) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        day.prepare(QStringLiteral(
            "INSERT INTO days VALUES (?, ?, 1, ?, ?) ON CONFLICT (module, day) DO UPDATE SET "
            "answers = answers + 1, right = right + excluded.right, timed = timed + "
            "excluded.timed"));
        sessionTotal.prepare(QStringLiteral(
            "INSERT INTO session_totals VALUES (?, ?, 1, ?, ?) ON CONFLICT (session, module) DO "
            "UPDATE SET answers = answers + 1, right = right + excluded.right, timed = timed + "
            "excluded.timed"));
    }
    QSqlQuery answer;
    QSqlQuery day;
    QSqlQuery sessionTotal;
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
    static QAtomicInt count;
    connection = QStringLiteral("journal-%1").arg(count.fetchAndAddRelaxed(1));
}

Journal::~Journal()
{
    statements.reset();
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
}

bool Journal::open()
{
    if (currentState != State::Closed)
        return currentState == State::Open;
    movedAside.clear();
    return openFile();
}

bool Journal::openFile()
{
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        turnOff(tr("The folder %1 cannot be written.").arg(QFileInfo(filePath).absolutePath()));
        return false;
    }
    {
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
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next() ||
        !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (isDamage(query.lastError()))
            return moveAside() && openFile();
        failed(query.lastError());
        return false;
    }
    query.exec(QStringLiteral("PRAGMA user_version"));
    query.next();
    const int version = query.value(0).toInt();
    query.finish();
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
    if (version < latestVersion && !migrate(version))
        return false;
    currentState = State::Open;
    return true;
}

bool Journal::migrate(int from)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        failed(query.lastError());
        return false;
    }
    // Another Arithmo may have brought the file up to date while this one waited.
    query.exec(QStringLiteral("PRAGMA user_version"));
    if (query.next())
        from = query.value(0).toInt();
    for (int step = from; step < latestVersion; ++step) {
        for (const char* sql : migrations[step]) {
            if (sql && !query.exec(QString::fromLatin1(sql))) {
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

bool Journal::moveAside()
{
    statements.reset();
    if (QSqlDatabase::contains(connection))
        QSqlDatabase::database(connection, false).close();
    const QString stem =
        filePath + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(filePath, target)) {
        turnOff(tr("The journal %1 is damaged and cannot be moved aside.").arg(filePath));
        return false;
    }
    // The log belongs to the damaged file; kept beside it under the name SQLite pairs with it.
    QFile::rename(filePath + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    QFile::remove(filePath + QStringLiteral("-shm"));
    movedAside = target;
    session = 0;
    return true;
}

void Journal::turnOff(const QString& reason)
{
    currentState = State::Off;
    offReason = reason;
}

void Journal::failed(const QSqlError& error)
{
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
    const qint64 sessionBefore = session;
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery query(db);
    const auto fail = [&](const QSqlError& error) {
        query.finish();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        session = sessionBefore;
        if (isDamage(error)) {
            currentState = State::Closed;
            return moveAside() && openFile() && record(answer);
        }
        failed(error);
        return false;
    };
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(query.lastError());
    if (!ensureSession(query))
        return fail(query.lastError());
    if (!statements)
        statements = std::make_unique<Statements>(db);
    const qint64 day = localDay(answer.judgedUtcMs);
    QSqlQuery& insert = statements->answer;
    int i = 0;
    for (const QVariant& value :
         {QVariant(session), QVariant(answer.judgedUtcMs), QVariant(day), QVariant(answer.module),
          QVariant(answer.question), QVariant(answer.typed), QVariant(int(answer.right)),
          QVariant(answer.solution), QVariant(answer.timeMs), QVariant(int(answer.timeCounts))})
        insert.bindValue(i++, value);
    if (!insert.exec())
        return fail(insert.lastError());
    QSqlQuery& days = statements->day;
    days.bindValue(0, answer.module);
    days.bindValue(1, day);
    days.bindValue(2, int(answer.right));
    days.bindValue(3, int(answer.timeCounts));
    if (!days.exec())
        return fail(days.lastError());
    QSqlQuery& totals = statements->sessionTotal;
    totals.bindValue(0, session);
    totals.bindValue(1, answer.module);
    totals.bindValue(2, int(answer.right));
    totals.bindValue(3, int(answer.timeCounts));
    if (!totals.exec())
        return fail(totals.lastError());
    if (!query.exec(QStringLiteral("COMMIT")))
        return fail(query.lastError());
    return true;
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
    for (const char* table : {"answers", "days", "session_totals", "sessions"}) {
        if (!query.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table))) {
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
    session = 0;
    return true;
}

QStringList Journal::modules() const
{
    QStringList names;
    if (currentState != State::Open)
        return names;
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
    if (count <= 0)
        return -1;
    int index = 0;
    for (const QVariant& key : keys)
        query.bindValue(index++, key);
    query.bindValue(index, (count - 1) / 2);
    if (!query.exec() || !query.next())
        return -1;
    const qint64 lower = query.value(0).toLongLong();
    const qint64 upper = count % 2 == 1 || !query.next() ? lower : query.value(0).toLongLong();
    query.finish();
    return (lower + upper) / 2;
}

const char dayTimes[] = "SELECT time_ms FROM answers WHERE module = ? AND day = ? AND "
                        "time_counts = 1 ORDER BY time_ms LIMIT 2 OFFSET ?";
const char sessionTimes[] = "SELECT time_ms FROM answers WHERE session = ? AND module = ? AND "
                            "time_counts = 1 ORDER BY time_ms LIMIT 2 OFFSET ?";

} // namespace

QList<JournalFigures> Journal::days(const QString& module) const
{
    QList<JournalFigures> result;
    if (currentState != State::Open)
        return result;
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
    if (currentState != State::Open || session == 0)
        return figures;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral(
        "SELECT answers, right, timed FROM session_totals WHERE session = ? AND module = ?"));
    query.addBindValue(session);
    query.addBindValue(module);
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

QList<JournalFigures> Journal::sessions() const
{
    QList<JournalFigures> result;
    if (currentState != State::Open)
        return result;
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
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    query.prepare(QLatin1String(answerColumns) +
                  QStringLiteral("WHERE module = ? AND right = 0 ORDER BY id DESC LIMIT ?"));
    query.addBindValue(module);
    query.addBindValue(limit);
    query.exec();
    while (query.next())
        result.append(answerFrom(query));
    return result;
}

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
        const QString row =
            QDateTime::fromMSecsSinceEpoch(a.judgedUtcMs, Qt::UTC).toString(Qt::ISODateWithMs) +
            QLatin1Char(',') + QString::number(a.session) + QLatin1Char(',') + csvField(a.module) +
            QLatin1Char(',') + csvField(a.question) + QLatin1Char(',') + csvField(a.typed) +
            (a.right ? QLatin1String(",right,") : QLatin1String(",wrong,")) + csvField(a.solution) +
            QLatin1Char(',') + QString::number(a.timeMs) +
            (a.timeCounts ? QLatin1String(",yes") : QLatin1String(",no")) + rowEnd;
        buffer += row.toUtf8();
        if (buffer.size() > (1 << 16)) {
            if (device->write(buffer) != buffer.size())
                return false;
            buffer.clear();
        }
    }
    return device->write(buffer) == buffer.size();
}
