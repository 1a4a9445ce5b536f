#ifndef ARITHMO_HISTORYWINDOW_H
#define ARITHMO_HISTORYWINDOW_H

#include "journal.h"

#include <QWidget>

class PracticeRecorder;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QTimer;

class QChartView;

// The journal at a glance: accuracy and median time per day for one module, the sessions, and
// the questions missed; with export, clearing, and the switch that keeps the journal.
class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    HistoryWindow(PracticeRecorder* recorder, QWidget* parent);

    // Reads the journal again.
    void refresh();
    // Writes the journal as CSV to `path`; false after telling the user why not.
    bool exportTo(const QString& path);
    // The figures of a chart as a screen reader hears them.
    static QString figuresText(const QList<JournalFigures>& days, const JournalFigures& session,
                               bool accuracy);
    static QString moduleTitle(const QString& module);

private:
    void showCharts(Journal* journal, const QString& module);
    void askExport();
    void askClear();

    PracticeRecorder* recorder;
    QCheckBox* keep;
    QLabel* state;
    QComboBox* moduleBox;
    QChartView* accuracyView;
    QChartView* timeView;
    QTableWidget* sessionTable;
    QTableWidget* missedTable;
    QTimer* later;
};

#endif
