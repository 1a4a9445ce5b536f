#ifndef ARITHMO_JOURNAL_H
#define ARITHMO_JOURNAL_H

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class QIODevice;
class QSqlError;
class QSqlQuery;

// One judged answer as the journal keeps it.
struct JournalAnswer {
    qint64 judgedUtcMs = 0;
    QString module;
    QString question;
    QString typed;
    bool right = false;
    QString solution;
    qint64 timeMs = 0;
    // False when the question was interrupted (a dialog, the settings tab, another window).
    bool timeCounts = true;
    qint64 session = 0;

    bool operator==(const JournalAnswer&) const = default;
};

// The figures of one local day, or of one session, for one module. A median of -1 means that no
// answer of it had a time that counts.
struct JournalFigures {
    QDate day;
    qint64 session = 0;
    qint64 startedUtcMs = 0;
    QString module;
    int answers = 0;
    int right = 0;
    qint64 medianMs = -1;

    double percentRight() const { return answers ? 100.0 * right / answers : 0.0; }
};

// The practice journal: every judged answer in an SQLite file, one transaction each, so that an
// answer whose feedback shows survives the process being killed. Several processes may share the
// file. Nothing here ever stops practice: a journal that cannot be written turns itself off and
// says why.
class Journal
{
    Q_DECLARE_TR_FUNCTIONS(Journal)

public:
    enum class State { Closed, Open, Off };

    // Where the program keeps its journal.
    static QString defaultPath();
    // The schema this program writes.
    static int schemaVersion();

    // `sessionStartUtcMs` is when this run began; the session is written with its first answer.
    Journal(const QString& path, qint64 sessionStartUtcMs);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Opens the file, brings an older schema up to date, and moves a damaged file aside. Returns
    // whether the journal can be written.
    bool open();
    State state() const { return currentState; }
    // Why the journal is off, for the user; empty while it works.
    QString whyOff() const { return offReason; }
    // Where a damaged file was moved to by the last open(); empty when none was.
    QString movedAsideTo() const { return movedAside; }
    QString path() const { return filePath; }

    // Writes one answer in a transaction of its own; false (and the journal off) on failure.
    bool record(const JournalAnswer& answer);
    // Empties the journal; the running session starts again with its next answer.
    bool clear();

    qint64 currentSession() const { return session; }
    QStringList modules() const;
    // Per local day, oldest first.
    QList<JournalFigures> days(const QString& module) const;
    // The running session's figures for a module.
    JournalFigures sessionFigures(const QString& module) const;
    // Per session and module, newest first.
    QList<JournalFigures> sessions() const;
    // Wrong answers of a module, newest first, at most `limit`.
    QList<JournalAnswer> missed(const QString& module, int limit) const;
    // Every answer, oldest first.
    QList<JournalAnswer> answers() const;
    // The whole journal as CSV (RFC 4180, UTF-8), one row per answer after a header row.
    bool exportCsv(QIODevice* device) const;

private:
    bool openFile();
    bool migrate(int from);
    bool moveAside();
    void turnOff(const QString& reason);
    // Turns the journal off with the reason the error gives.
    void failed(const QSqlError& error);
    bool ensureSession(QSqlQuery& query);
    // Counts the answers written since the figures were last brought up to date; false when
    // they could not be, and the figures read stay as they were.
    bool catchUp() const;

    // The statements every answer runs, prepared once.
    struct Statements;
    std::unique_ptr<Statements> statements;
    QString filePath;
    QString connection;
    qint64 sessionStart = 0;
    qint64 session = 0;
    State currentState = State::Closed;
    QString offReason;
    QString movedAside;
};

#endif
