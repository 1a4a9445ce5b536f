/*
 * Feeds a pie chart with the answer counts: the constructor ties an item model to the chart, and
 * setStatistics writes the counts into that model as two rows. The eight rows the model starts
 * with hold no value greater than 0, so the chart leaves them out. setStatistics inserts rows
 * instead of overwriting them, so call it once per dialog.
 */
#include "statisticsdialog.h"
#include "ui_statisticsdialog.h"

#include "pieview.h"

#include <QColor>
#include <QItemSelectionModel>
#include <QStandardItemModel>

StatisticsDialog::StatisticsDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::StatisticsDialog), model(nullptr), pieView(nullptr)
{
    ui->setupUi(this);

    model = new QStandardItemModel(8, 2, this);
    model->setHeaderData(0, Qt::Horizontal, tr("Label"), Qt::EditRole);
    model->setHeaderData(1, Qt::Horizontal, tr("Quantity"), Qt::EditRole);

    pieView = new PieView;
    pieView->setModel(model);
    pieView->doItemsLayout();
    // Has to follow setModel: a view accepts a selection model only for the model it shows.
    pieView->setSelectionModel(new QItemSelectionModel(model, pieView));

    ui->statisticsDisplay->addWidget(pieView);
    ui->statisticsDisplay->update();
}

StatisticsDialog::~StatisticsDialog()
{
    // Deleting the model here also removes it from the dialog's children, so it is not deleted
    // twice.
    delete model;
    delete ui;
}

void StatisticsDialog::setStatistics(int correct, int wrong)
{
    model->insertRow(0);
    model->setData(model->index(0, 0), tr("Correct - %1").arg(correct), Qt::EditRole);
    model->setData(model->index(0, 1), correct, Qt::EditRole);
    model->setData(model->index(0, 0), QColor(QStringLiteral("green")), Qt::DecorationRole);
    // The chart's screen reader names each slice after this, with its count and share.
    model->setData(model->index(0, 0), tr("Correct"), Qt::AccessibleTextRole);

    model->insertRow(1);
    model->setData(model->index(1, 0), tr("Wrong - %1").arg(wrong), Qt::EditRole);
    model->setData(model->index(1, 1), wrong, Qt::EditRole);
    model->setData(model->index(1, 0), QColor(QStringLiteral("red")), Qt::DecorationRole);
    model->setData(model->index(1, 0), tr("Wrong"), Qt::AccessibleTextRole);

    // The counts as text as well: a chart without answers shows nothing else.
    ui->countsLabel->setText(tr("Correct: %1   Wrong: %2").arg(correct).arg(wrong));

    resize(pieView->size());
}
