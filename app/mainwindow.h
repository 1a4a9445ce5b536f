#ifndef ARITHMO_MAINWINDOW_H
#define ARITHMO_MAINWINDOW_H

#include "preferenceslistener.h"

#include <QMainWindow>

namespace Ui
{
class MainWindow;
}

class PracticeModule;
class PracticeRecorder;

// The one main window: the current module's question above the answer field on the "Main"
// tab, its settings form on the "Settings" tab, and the score on the status bar.
class MainWindow : public QMainWindow, public PreferencesListener
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    QSize sizeHint() const override;

    // Shows a new question of the current module and clears the answer field.
    void nextQuestion();

    void preferencesChanged() override;

public slots:
    void on_tabWidget_currentChanged(int index);
    void on_actionStatistics_triggered();
    // Installs `module` and takes ownership of it; the previous module is deleted.
    void moduleChange(PracticeModule* module);
    // Each module action installs a fresh module, even of the kind already shown: the new one
    // re-reads its stored settings and asks a new question. The score stays.
    void on_actionRoots_triggered();
    void on_actionPowers_triggered();
    void on_actionAbout_triggered();
    void on_actionDivision_triggered();
    void on_actionSubtraction_triggered();
    void on_actionMultiplication_triggered();
    void on_actionAddition_triggered();
    void on_lineEdit_returnPressed();
    // Opens one more help window each time; they live until the main window goes.
    void on_actionContents_triggered();
    void on_actionPreferences_triggered();
    void on_actionAbout_Qt_triggered();

protected:
    bool event(QEvent* event) override;

private:
    void readSettings();
    void writeSettings();
    void showFeedback(const QString& text);
    QString scoreLine(int total, int correct, int wrong) const;
    void fitScoreLine();
    // Gives the focus to where the user types next: the answer field on the "Main" tab, and with
    // `orForm` the first field of the settings form on the "Settings" tab.
    void focusForTyping(bool orForm = false);

    Ui::MainWindow* ui;
    PracticeModule* module = nullptr;
    // The journal's name for the kind of `module`.
    QString moduleName;
    // Times the answers and keeps them in the practice journal.
    PracticeRecorder* recorder = nullptr;
    int total = 0;
    int correct = 0;
    int wrong = 0;
    int currentTab = 0;
    bool plainFeedback = false;
};

#endif
