#ifndef ARITHMO_PRACTICERECORDER_H
#define ARITHMO_PRACTICERECORDER_H

#include "journal.h"
#include "practiceclock.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class HistoryWindow;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolBar;

// Times each question while the practice tab of the active main window is shown, writes every
// judged answer to the journal before its feedback shows, and shows the last time and the
// session's median on the status bar.
class PracticeRecorder : public QObject
{
    Q_OBJECT

public:
    // `practiceTab` is the index of the tab on which questions are answered.
    PracticeRecorder(QMainWindow* window, QTabWidget* tabs, int practiceTab);
    ~PracticeRecorder() override;

    // Adds the History action after `after` in `menu` and before `before` on `toolBar`, and the
    // time field at the right of `statusBar`.
    void install(QMenu* menu, QAction* after, QToolBar* toolBar, QAction* before,
                 QStatusBar* statusBar);
    void setClock(std::unique_ptr<PracticeClock> clock);

    // A new question of `module` is on screen: its clock starts.
    void questionShown(const QString& module, const QString& question);
    // The question on screen has been judged.
    void answered(const QString& typed, bool right, const QString& solution);

    bool isKeeping() const { return keeping; }
    void setKeeping(bool keep);
    // The journal, opened if need be; null while keeping is off.
    Journal* journal();
    QString currentModule() const { return module; }
    QString timeText() const;
    // The width the time field asks for beside the score line; the window opens that much
    // wider than the score line needs.
    int timeFieldRoom() const;
    HistoryWindow* historyWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void recorded();

public slots:
    void showHistory();

private:
    bool clockShouldRun() const;
    void updateClock();
    void warnOnce();
    void fitField();
    QString timeText(qint64 lastMs, qint64 medianMs) const;

    QMainWindow* window;
    QTabWidget* tabs;
    int practiceTab;
    std::unique_ptr<PracticeClock> clock;
    std::unique_ptr<Journal> store;
    QPointer<HistoryWindow> history;
    QLabel* field = nullptr;
    int scoreRoom = 0;
    QString module;
    QString question;
    qint64 runningSince = -1;
    qint64 activeMs = 0;
    bool started = false;
    bool interrupted = false;
    bool keeping = true;
    bool warned = false;
    bool blocked = false;
    qint64 lastMs = -1;
    // The counted times of this run, in order.
    std::vector<qint64> times;
    qint64 sessionStart = 0;
};

#endif
