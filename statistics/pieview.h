#ifndef PIEVIEW_H
#define PIEVIEW_H

#include <QAbstractItemView>
#include <QPoint>
#include <QRect>
#include <QRegion>

class QRubberBand;

// Shows the rows of a two-column model as a pie chart with a legend: column 1 holds the value,
// column 0 the label (display role) and the colour (decoration role). Rows whose value is not
// greater than 0 are left out of the drawing.
//
// A screen reader finds each slice and each legend entry, named after the label with the value
// and its share ("Correct: 3, 75%"); a label's accessible text, where the model gives one, names
// it without the value that its display text may already hold.
class PieView : public QAbstractItemView
{
    Q_OBJECT
    friend class PieViewAccessible;
    friend class PieItemAccessible;

public:
    explicit PieView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    using QAbstractItemView::edit; // keep the public edit(index) visible beside the override

public slots:
    void setRootIndex(const QModelIndex& index) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    QRect contentRect(const QModelIndex& index) const;
    QRegion contentRegion(const QModelIndex& index) const;
    int siblingCount(const QModelIndex& index) const;

    double rowValue(int row) const;
    int lineHeight() const;
    void recount();
    // The rows with a value greater than 0, in model order.
    QList<int> positiveRowList() const;
    // What a screen reader says for the row: its name with the value and its share.
    QString spokenRow(int row) const;

    int inset;
    int chartSize;
    int pieDiameter;
    int positiveRows;
    double valueTotal;
    QPoint pressOrigin;
    QRubberBand* band;
};

#endif
