#ifndef STATISTICSDIALOG_H
#define STATISTICSDIALOG_H

#include <QDialog>

class PieView;
class QStandardItemModel;

namespace Ui
{
class StatisticsDialog;
}

// Shows the correct and wrong answers given so far as a pie chart.
class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StatisticsDialog(QWidget* parent = nullptr);
    ~StatisticsDialog() override;

    void setStatistics(int correct, int wrong);

private:
    Ui::StatisticsDialog* ui;
    QStandardItemModel* model;
    PieView* pieView;
};

#endif
