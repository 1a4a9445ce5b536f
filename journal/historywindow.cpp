/*
 * Fills one window from the practice journal, and refresh() does nearly all of the work: it reads
 * the journal, rebuilds the module list, then redraws both charts and both tables. It runs when
 * the user picks a module, flips the journal switch or clears the journal, and shortly after an
 * answer is recorded while the window is visible. The recorder's journal may be null or not open,
 * and then charts and tables come out empty and a line of text says why. Between two refreshes
 * only the module chosen in the box is carried over. Free helpers build the widgets and draw a
 * chart.
 */
#include "historywindow.h"
#include "practicerecorder.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>

namespace
{

// What a screen reader reads of a chart: the newest days, then how many came before.
constexpr int spokenDays = 31;
// Bounds the table of missed questions, which refresh() fills cell by cell; older misses stay in
// the journal and in its export.
constexpr int shownMissed = 500;

// One decimal, with the decimal sign of the user's locale: 1340 ms becomes 1.3 or 1,3. Callers
// test for a negative median first, since that stands for no time at all.
QString secondsText(qint64 ms)
{
    return QLocale::system().toString(ms / 1000.0, 'f', 1);
}

// Takes a percentage, not a fraction: 66.7 becomes 67 followed by the locale's percent sign.
QString percentText(double percent)
{
    return QLocale::system().toString(percent, 'f', 0) + QLocale::system().percent();
}

// The table starts without rows, because refresh() sets their number each time it reads the
// journal.
QTableWidget* makeTable(const QStringList& headers, const QString& name, QWidget* parent)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab moves on to the next widget instead of walking through every cell, so the keyboard can
    // leave a long table.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

// The chart in the new view is a blank one until fillChart() puts its own in place.
QChartView* makeChartView(const QString& name, QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setAccessibleName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(180);
    // Reached with Tab, so that a screen reader reads its figures.
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

// Builds a new chart on each call instead of updating the old one, so no series or axis is left
// over from the module shown before. The flag picks the percentages or the median times out of the
// same figures. The days must come oldest first, as Journal::days() lists them.
void fillChart(QChartView* view, const QList<JournalFigures>& days, const JournalFigures& session,
               bool accuracy, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* line = new QLineSeries(chart);
    line->setName(QCoreApplication::translate("HistoryWindow", "Per day"));
    // From 60 days on the dots would run into each other, so only the line is drawn.
    line->setPointsVisible(days.size() < 60);
    QList<QPointF> points;
    points.reserve(days.size());
    // The least height of the time axis is 1 second, so a chart without a single time still gets a
    // valid range, from 0 to 1.1.
    double top = accuracy ? 100 : 1;
    for (const JournalFigures& day : days) {
        // A negative median means that the day had no timed answer. The day is left out of the
        // time chart, where the line runs straight on to the next day with one, but it still
        // counts in the accuracy chart.
        if (!accuracy && day.medianMs < 0)
            continue;
        // Noon puts the point in the middle of its day, between the midnights at which the axis
        // begins and ends.
        const double x = QDateTime(day.day, QTime(12, 0)).toMSecsSinceEpoch();
        const double y = accuracy ? day.percentRight() : day.medianMs / 1000.0;
        top = std::max(top, y);
        points.append(QPointF(x, y));
    }
    line->replace(points);
    chart->addSeries(line);
    auto* mark = new QScatterSeries(chart);
    mark->setName(QCoreApplication::translate("HistoryWindow", "This session"));
    mark->setMarkerSize(12);
    // The session's mark stands at today, whenever the session began. With nothing to show the
    // series stays empty but is still added, so both names remain in the legend.
    if (session.answers > 0 && (accuracy || session.medianMs >= 0)) {
        const double y = accuracy ? session.percentRight() : session.medianMs / 1000.0;
        top = std::max(top, y);
        mark->append(QDateTime(QDate::currentDate(), QTime(12, 0)).toMSecsSinceEpoch(), y);
    }
    chart->addSeries(mark);

    auto* x = new QDateTimeAxis(chart);
    x->setFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    x->setTickCount(5);
    // Starting from today covers an empty list, and also a first day that lies in the future
    // because the clock was changed.
    QDate first = QDate::currentDate();
    if (!days.isEmpty())
        first = std::min(first, days.first().day);
    // One day of margin on either side keeps the outer points off the frame. Without any days the
    // axis runs from yesterday to tomorrow.
    x->setRange(QDateTime(first.addDays(-1), QTime(0, 0)),
                QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
    auto* y = new QValueAxis(chart);
    // A tenth of headroom above the slowest time: 5 seconds at the top give an axis up to 5.5.
    // Percentages cannot pass 100 and need none.
    y->setRange(0, accuracy ? 100 : top * 1.1);
    y->setTitleText(accuracy ? QCoreApplication::translate("HistoryWindow", "% right")
                             : QCoreApplication::translate("HistoryWindow", "seconds"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Attaching works only once both the series and the axes belong to the chart, so this comes
    // after the addSeries() and addAxis() calls.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(mark)}) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // setChart() hands the previous chart back to the caller, who has to delete it. It goes only
    // after the new one is in place, so the view never points to a deleted chart; its series and
    // axes are its children and go with it.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
    view->setAccessibleDescription(HistoryWindow::figuresText(days, session, accuracy));
}

} // namespace

// The window flag makes this a window of its own although it has a parent, which still owns it.
HistoryWindow::HistoryWindow(PracticeRecorder* recorder, QWidget* parent)
    : QWidget(parent, Qt::Window), recorder(recorder)
{
    setObjectName(QStringLiteral("historyWindow"));
    setWindowTitle(tr("History"));
    // Closing only hides the window, so its pointer stays valid and the chosen module is
    // remembered when it is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    keep = new QCheckBox(tr("&Keep a practice journal"), this);
    // Set before toggled is connected below, so that showing the present setting does not count as
    // the user changing it.
    keep->setChecked(recorder->isKeeping());
    state = new QLabel(this);
    state->setObjectName(QStringLiteral("journalState"));
    state->setWordWrap(true);
    state->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    moduleBox = new QComboBox(this);
    moduleBox->setObjectName(QStringLiteral("moduleBox"));
    auto* moduleLabel = new QLabel(tr("&Module:"), this);
    moduleLabel->setBuddy(moduleBox);

    accuracyView = makeChartView(tr("Accuracy per day"), this);
    accuracyView->setObjectName(QStringLiteral("accuracyChart"));
    timeView = makeChartView(tr("Median time per day"), this);
    timeView->setObjectName(QStringLiteral("timeChart"));

    sessionTable =
        makeTable({tr("Start"), tr("Module"), tr("Answers"), tr("% right"), tr("Median time")},
                  tr("Sessions"), this);
    sessionTable->setObjectName(QStringLiteral("sessionTable"));
    missedTable =
        makeTable({tr("Question"), tr("Typed"), tr("Solution")}, tr("Missed questions"), this);
    missedTable->setObjectName(QStringLiteral("missedTable"));
    auto* sessionLabel = new QLabel(tr("&Sessions"), this);
    sessionLabel->setBuddy(sessionTable);
    auto* missedLabel = new QLabel(tr("M&issed questions, newest first"), this);
    missedLabel->setBuddy(missedTable);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* exportButton = buttons->addButton(tr("&Export…"), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    QPushButton* clearButton = buttons->addButton(tr("C&lear…"), QDialogButtonBox::ActionRole);
    clearButton->setObjectName(QStringLiteral("clearButton"));

    auto* top = new QHBoxLayout;
    top->addWidget(moduleLabel);
    top->addWidget(moduleBox, 1);
    top->addWidget(keep);
    auto* charts = new QHBoxLayout;
    charts->addWidget(accuracyView);
    charts->addWidget(timeView);
    auto* tables = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(sessionLabel);
    left->addWidget(sessionTable);
    auto* right = new QVBoxLayout;
    right->addWidget(missedLabel);
    right->addWidget(missedTable);
    tables->addLayout(left);
    tables->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(state);
    layout->addLayout(charts, 3);
    layout->addLayout(tables, 2);
    layout->addWidget(buttons);
    resize(900, 640);

    // Each answer starts the half second anew, so a quick run of answers leads to one refresh
    // after the last of them rather than one for each.
    later = new QTimer(this);
    later->setSingleShot(true);
    later->setInterval(500);
    connect(later, &QTimer::timeout, this, &HistoryWindow::refresh);
    // A hidden window does not read the journal for answers nobody is looking at.
    connect(recorder, &PracticeRecorder::recorded, this, [this] {
        if (isVisible())
            later->start();
    });
    // The member is written with this-> because the constructor's parameter of the same name hides
    // it and is not captured. If the recorder does not follow the switch, refresh() sets the box
    // back to what isKeeping() says.
    connect(keep, &QCheckBox::toggled, this, [this](bool on) {
        this->recorder->setKeeping(on);
        refresh();
    });
    // The activated signal comes only from a choice by the user. A signal for every index change
    // would also fire while refresh() refills the box, and would call refresh() from within
    // itself.
    connect(moduleBox, &QComboBox::activated, this, [this] { refresh(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::askExport);
    connect(clearButton, &QPushButton::clicked, this, &HistoryWindow::askClear);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// Translates the name stored in the journal for display only; lookups keep using the stored name.
// An unknown name is shown as it is, so its answers remain reachable.
QString HistoryWindow::moduleTitle(const QString& module)
{
    if (module == QLatin1String("addition"))
        return tr("Addition");
    if (module == QLatin1String("subtraction"))
        return tr("Subtraction");
    if (module == QLatin1String("multiplication"))
        return tr("Multiplication");
    if (module == QLatin1String("division"))
        return tr("Division");
    if (module == QLatin1String("powers"))
        return tr("Powers");
    if (module == QLatin1String("roots"))
        return tr("Roots");
    return module;
}

QString HistoryWindow::figuresText(const QList<JournalFigures>& days, const JournalFigures& session,
                                   bool accuracy)
{
    const QLocale locale = QLocale::system();
    // The same wording serves the session and each day, so the two cannot drift apart.
    const auto figure = [&](const JournalFigures& f) {
        if (accuracy)
            return tr("%1 right of %2").arg(percentText(f.percentRight())).arg(f.answers);
        return f.medianMs < 0 ? tr("no timed answer") : tr("%1 s").arg(secondsText(f.medianMs));
    };
    QStringList parts;
    if (session.answers > 0)
        parts.append(tr("This session: %1.").arg(figure(session)));
    if (days.isEmpty())
        parts.append(tr("No answers yet."));
    // With 40 days this is 9: days 39 down to 9 are read out, 31 of them, and the closing sentence
    // counts the 9 earlier ones. With 31 days or fewer it is 0 and that sentence is dropped.
    const qsizetype from = std::max<qsizetype>(0, days.size() - spokenDays);
    for (qsizetype i = days.size() - 1; i >= from; --i)
        parts.append(
            tr("%1: %2.").arg(locale.toString(days[i].day, QLocale::LongFormat), figure(days[i])));
    if (from > 0)
        parts.append(tr("Earlier days: %1.").arg(locale.toString(from)));
    return parts.join(QLatin1Char(' '));
}

// The order matters: the module has to be settled before the charts and the missed questions are
// read for it, while the sessions cover all modules.
void HistoryWindow::refresh()
{
    // A refresh still waiting on the timer would only repeat this one.
    later->stop();
    keep->setChecked(recorder->isKeeping());
    Journal* journal = recorder->journal();
    // There may be no journal object at all, or one that has turned itself off and can tell why;
    // both leave nothing to read.
    const bool open = journal && journal->state() == Journal::State::Open;
    if (!journal)
        state->setText(tr("The journal is off: answers are not kept."));
    else if (!open)
        state->setText(tr("The journal is off. %1").arg(journal->whyOff()));
    else
        state->clear();
    state->setVisible(!open);

    QStringList modules = open ? journal->modules() : QStringList();
    const QString current = recorder->currentModule();
    // The module being practised is offered even before its first answer reaches the journal.
    if (!current.isEmpty() && !modules.contains(current))
        modules.append(current);
    // Read before the box is cleared, and taken from the item's data, which holds the stored name
    // rather than the translated title.
    QString chosen = moduleBox->currentData().toString();
    // A choice that is no longer listed, as can happen after clearing, gives way to the module
    // being practised.
    if (chosen.isEmpty() || !modules.contains(chosen))
        chosen = current;
    moduleBox->clear();
    for (const QString& module : std::as_const(modules))
        moduleBox->addItem(moduleTitle(module), module);
    moduleBox->setCurrentIndex(std::max(0, moduleBox->findData(chosen)));
    showCharts(open ? journal : nullptr, chosen);

    const QLocale locale = QLocale::system();
    const QList<JournalFigures> sessions = open ? journal->sessions() : QList<JournalFigures>();
    // Shrinking the count deletes surplus rows, and setItem() below deletes the item it replaces,
    // so nothing from the last refresh remains.
    sessionTable->setRowCount(int(sessions.size()));
    for (int row = 0; row < sessions.size(); ++row) {
        const JournalFigures& s = sessions[row];
        // The cells follow the order of the headers given to makeTable(). The start is stored in
        // UTC milliseconds and converted to local time here.
        const QStringList cells = {
            locale.toString(QDateTime::fromMSecsSinceEpoch(s.startedUtcMs), QLocale::ShortFormat),
            moduleTitle(s.module), locale.toString(s.answers), percentText(s.percentRight()),
            s.medianMs < 0 ? QStringLiteral("–") : tr("%1 s").arg(secondsText(s.medianMs))};
        for (int column = 0; column < cells.size(); ++column)
            sessionTable->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Each column as wide as its dates and figures; the table scrolls when they need more room.
    sessionTable->resizeColumnsToContents();
    const QList<JournalAnswer> missed =
        open ? journal->missed(chosen, shownMissed) : QList<JournalAnswer>();
    missedTable->setRowCount(int(missed.size()));
    for (int row = 0; row < missed.size(); ++row) {
        const JournalAnswer& a = missed[row];
        // One line per question in the table; the line feed of a column sum becomes a space.
        const QStringList cells = {a.question.simplified(), a.typed, a.solution.simplified()};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The question's tool tip keeps the line breaks that the cell has lost.
            item->setToolTip(column == 0 ? a.question : QString());
            missedTable->setItem(row, column, item);
        }
    }
    missedTable->resizeColumnsToContents();
}

// Both charts draw on one reading of the journal, so they show the same days. A null journal gives
// empty figures and clears them.
void HistoryWindow::showCharts(Journal* journal, const QString& module)
{
    const QList<JournalFigures> days = journal ? journal->days(module) : QList<JournalFigures>();
    const JournalFigures session = journal ? journal->sessionFigures(module) : JournalFigures();
    fillChart(accuracyView, days, session, true, tr("Accuracy per day"));
    fillChart(timeView, days, session, false, tr("Median time per answer"));
}

bool HistoryWindow::exportTo(const QString& path)
{
    Journal* journal = recorder->journal();
    QSaveFile file(path);
    // The order of the chain matters: a journal that is off is noticed before any file is opened,
    // and commit() is reached only when every row was written. QSaveFile writes to a temporary
    // file until then, so a failed export leaves an existing file at the path as it was.
    const bool written = journal && journal->state() == Journal::State::Open &&
                         file.open(QIODevice::WriteOnly) && journal->exportCsv(&file) &&
                         file.commit();
    if (!written) {
        QMessageBox::warning(this, tr("Export"),
                             tr("The journal could not be written to %1: %2")
                                 .arg(path, file.errorString().isEmpty() ? tr("the journal is off")
                                                                         : file.errorString()));
    }
    return written;
}

void HistoryWindow::askExport()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export the Journal"), folder + QStringLiteral("/arithmo-journal.csv"),
        tr("CSV files (*.csv)"));
    // An empty path means the dialog was cancelled. A failure needs no handling here, as
    // exportTo() reports it.
    if (!path.isEmpty())
        exportTo(path);
}

void HistoryWindow::askClear()
{
    // No is the default button, so pressing Enter by habit deletes nothing.
    const auto answer = QMessageBox::question(
        this, tr("Clear the Journal"),
        tr("Delete every answer kept in the practice journal? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    Journal* journal = recorder->journal();
    // Without a journal object there is nothing to delete. The window is refreshed even after a
    // failure, because a failed clear() turns the journal off and the window has to say so.
    if (journal && !journal->clear())
        QMessageBox::warning(this, tr("Clear the Journal"), journal->whyOff());
    refresh();
}
