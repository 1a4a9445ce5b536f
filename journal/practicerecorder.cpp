/*
 * Times the question on screen, shows the last answer's time and the median in the status bar, and
 * hands each judged answer to the journal. questionShown() resets the stopwatch, window and focus
 * changes start or stop it through updateClock(), and answered() reads it. The journal is created
 * on first use while keeping is on, and trouble with it is told in a message that leaves practice
 * running. The status bar field exists only after install(); timing and recording work without it.
 */
#include "practicerecorder.h"
#include "historywindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

namespace
{

constexpr QLatin1StringView keepKey("journal/keep");

QString seconds(qint64 ms)
{
    return QLocale::system().toString(ms / 1000.0, 'f', 1);
}

} // namespace

PracticeRecorder::PracticeRecorder(QMainWindow* window, QTabWidget* tabs, int practiceTab)
    : QObject(window), window(window), tabs(tabs), practiceTab(practiceTab),
      clock(std::make_unique<PracticeClock>())
{
    setObjectName(QStringLiteral("practiceRecorder"));
    sessionStart = clock->utcMs();
    keeping = QSettings().value(keepKey, true).toBool();
    window->installEventFilter(this);
    connect(tabs, &QTabWidget::currentChanged, this, &PracticeRecorder::updateClock);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &PracticeRecorder::updateClock);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &PracticeRecorder::updateClock);
}

PracticeRecorder::~PracticeRecorder()
{
    delete history;
}

void PracticeRecorder::install(QMenu* menu, QAction* after, QToolBar* toolBar, QAction* before,
                               QStatusBar* statusBar)
{
    auto* action = new QAction(window->style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                               tr("&History…"), window);
    action->setObjectName(QStringLiteral("actionHistory"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    action->setToolTip(tr("History of your answers"));
    connect(action, &QAction::triggered, this, &PracticeRecorder::showHistory);
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(after);
    // A null position appends, which covers `after` being last or absent from the menu. With five
    // items and `after` at index 2, the new action goes before items[3].
    menu->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, action);
    toolBar->insertAction(before, action);

    field = new QLabel(statusBar);
    field->setObjectName(QStringLiteral("answerTimeField"));
    field->setAccessibleName(tr("Answer time"));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar->addPermanentWidget(field);
    // Read once here, so the window must set the status bar's minimum width before calling
    // install().
    scoreRoom = statusBar->minimumWidth();
    statusBar->installEventFilter(this);
}

bool PracticeRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window) {
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            // A modal dialog: sent as it opens, before it is the active window.
            blocked = event->type() == QEvent::WindowBlocked;
            updateClock();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            updateClock();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Resize && field && watched == field->parent()) {
        fitField();
    }
    return QObject::eventFilter(watched, event);
}

void PracticeRecorder::fitField()
{
    // The score line keeps all the room the window made for it; the field shows in what is
    // left, whole or not at all.
    const int room = field->parentWidget()->width() - scoreRoom;
    // With a bar 400 wide and 300 kept for the score, a field needing 80 may take 100, while one
    // needing 120 is squeezed to 0.
    field->setMaximumWidth(room >= field->sizeHint().width() ? room : 0);
}

void PracticeRecorder::setClock(std::unique_ptr<PracticeClock> newClock)
{
    clock = std::move(newClock);
    // The old start came from another clock's count and can't be subtracted from the new one's, so
    // the stretch under way is dropped.
    runningSince = -1;
    updateClock();
}

bool PracticeRecorder::clockShouldRun() const
{
    return !blocked && window->isActiveWindow() && tabs->currentIndex() == practiceTab &&
           !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

// Acts only on a change between running and paused, so several signals may call it for the same
// event. Shown at 1000, blocked at 4000, freed at 9000 and answered at 11000 gives 3000 + 2000 =
// 5000 ms, with `interrupted` set.
void PracticeRecorder::updateClock()
{
    const bool run = clockShouldRun();
    const qint64 now = clock->steadyMs();
    if (run && runningSince < 0) {
        runningSince = now;
        started = true;
    } else if (!run && runningSince >= 0) {
        activeMs += now - runningSince;
        runningSince = -1;
        interrupted = true;
    }
}

void PracticeRecorder::questionShown(const QString& moduleKey, const QString& text)
{
    module = moduleKey;
    question = text;
    activeMs = 0;
    started = false;
    interrupted = false;
    // Cleared before updateClock() so that the last question's stretch is not added to this one or
    // taken for an interruption.
    runningSince = -1;
    // Time on screen before the window is first shown and active is not the user's.
    updateClock();
}

void PracticeRecorder::answered(const QString& typed, bool right, const QString& solution)
{
    // Catches a pause that no signal or event announced, before the time is read.
    updateClock();
    const qint64 now = clock->steadyMs();
    JournalAnswer answer;
    answer.timeMs = activeMs + (runningSince >= 0 ? now - runningSince : 0);
    // A question whose clock never ran has a time of 0, which `started` keeps out of the median.
    answer.timeCounts = started && !interrupted;
    answer.judgedUtcMs = clock->utcMs();
    answer.module = module;
    answer.question = question;
    answer.typed = typed;
    answer.right = right;
    answer.solution = solution;

    lastMs = answer.timeMs;
    // Inserting at the upper bound keeps `times` sorted, so the median is found by index.
    if (answer.timeCounts)
        times.insert(std::upper_bound(times.begin(), times.end(), answer.timeMs), answer.timeMs);
    if (field) {
        field->setText(timeText());
        fitField();
    }

    if (Journal* j = journal()) {
        // A path that changes across record() means a damaged file was moved meanwhile; clearing
        // `warned` lets that be told even after an earlier message.
        const QString before = j->movedAsideTo();
        if (j->record(answer))
            emit recorded();
        if (j->movedAsideTo() != before)
            warned = false;
        warnOnce();
    }
}

QString PracticeRecorder::timeText() const
{
    if (lastMs < 0)
        return QString();
    const size_t n = times.size();
    if (n == 0)
        return timeText(lastMs, -1);
    // For an even count the two middle times are averaged in whole milliseconds: 1200, 2000, 3001
    // and 5000 give 2500.
    return timeText(lastMs, n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2);
}

QString PracticeRecorder::timeText(qint64 lastMs, qint64 medianMs) const
{
    if (medianMs < 0)
        return tr("%1 s").arg(seconds(lastMs));
    return tr("%1 s · median %2 s").arg(seconds(lastMs), seconds(medianMs));
}

int PracticeRecorder::timeFieldRoom() const
{
    if (!field)
        return 0;
    // Slow answers, in the language the window speaks, and the gap before the field.
    constexpr qint64 slow = 888800;
    return field->fontMetrics().horizontalAdvance(timeText(slow, slow)) + 2 * field->margin() +
           std::max(0, field->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
}

void PracticeRecorder::setKeeping(bool keep)
{
    // Turning this off leaves an existing journal object in place; journal() just withholds it,
    // and turning it on again resumes with the same one.
    keeping = keep;
    QSettings().setValue(keepKey, keep);
}

Journal* PracticeRecorder::journal()
{
    if (!keeping)
        return nullptr;
    if (!store) {
        store = std::make_unique<Journal>(Journal::defaultPath(), sessionStart);
        // The result isn't checked because warnOnce() reads the state. The object is kept even
        // when opening fails, so this runs once.
        store->open();
        warnOnce();
    }
    return store.get();
}

void PracticeRecorder::warnOnce()
{
    if (warned || !store)
        return;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    if (!store->movedAsideTo().isEmpty() && store->state() == Journal::State::Open) {
        text = tr("The practice journal was damaged. It has been moved to %1, and a new journal "
                  "has been begun.")
                   .arg(store->movedAsideTo());
    } else if (store->state() == Journal::State::Off) {
        icon = QMessageBox::Warning;
        text = tr("Your answers are not kept in the practice journal. %1").arg(store->whyOff());
    } else {
        return;
    }
    // Set only when there is something to say, so a journal that opens well and fails later is
    // still reported.
    warned = true;
    // Not modal: practice goes on while the message is read.
    auto* box = new QMessageBox(icon, tr("Practice Journal"), text, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("journalMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void PracticeRecorder::showHistory()
{
    if (!history) {
        history = new HistoryWindow(this, window);
    }
    history->refresh();
    history->show();
    history->raise();
    history->activateWindow();
}

HistoryWindow* PracticeRecorder::historyWindow() const
{
    return history;
}
