/*
 * Draws column 1 of a model as a pie and column 0 as a legend to its right, and lets both be
 * selected, walked by key and read by a screen reader. Rows whose value is not greater than 0 get
 * neither. Slice angles come from a value's share of valueTotal, which is updated with
 * positiveRows as the model changes and must match the rows before painting or hit-testing.
 * contentRect and contentRegion work in unscrolled content coordinates; the scroll bar values are
 * subtracted to reach the viewport and added to come back.
 */
#include "pieview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QItemSelection>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QWindow>

#include <algorithm>
#include <cmath>

// One slice of the pie or one legend entry, as a screen reader meets it. It stands for a row of
// the model, which it reads afresh on every question.
class PieItemAccessible : public QAccessibleInterface
{
public:
    PieItemAccessible(PieView* view, int row, bool legend) : row(row), legend(legend), view(view) {}

    // The view pointer turns null when the view is destroyed, and a row can lose its value or
    // vanish while a screen reader still holds this object. The members that read the model
    // therefore ask this first.
    bool isValid() const override { return view && view->model() && view->rowValue(row) > 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view ? view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(view);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return QString();
        if (kind == QAccessible::Name)
            return view->spokenRow(row);
        if (kind == QAccessible::Value)
            return index(1).data(Qt::DisplayRole).toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // Content coordinates become screen coordinates by taking off the scroll position and
        // adding the viewport's origin on the screen. A slice is reported by the box around its
        // outline.
        const QPoint scrolled(view->horizontalOffset(), view->verticalOffset());
        const QRect shown =
            legend ? view->contentRect(index(0)) : view->contentRegion(index(1)).boundingRect();
        return shown.translated(view->viewport()->mapToGlobal(QPoint()) - scrolled);
    }

    QAccessible::Role role() const override
    {
        return legend ? QAccessible::ListItem : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // Legend entries are the cells of column 0 and slices those of column 1, so the two items
        // of one row are selected and focused separately.
        const QModelIndex shown = index(legend ? 0 : 1);
        state.selected = view->selectionModel() && view->selectionModel()->isSelected(shown);
        state.focused = view->hasFocus() && view->currentIndex() == shown;
        return state;
    }

    const int row;
    const bool legend;

private:
    // Uses the model unchecked: call it only after isValid() has held.
    QModelIndex index(int column) const
    {
        return view->model()->index(row, column, view->rootIndex());
    }

    QPointer<PieView> view;
};

// The chart's own interface: its slices, then its legend entries, one of each per row with a
// value greater than 0.
class PieViewAccessible : public QAccessibleWidget
{
public:
    explicit PieViewAccessible(PieView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

    ~PieViewAccessible() override
    {
        // The items were registered with the accessibility layer, which keeps them until told to
        // delete them by id.
        for (QAccessible::Id id : std::as_const(items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 2 * int(view()->positiveRowList().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<int> rows = view()->positiveRowList();
        if (index < 0 || index >= 2 * rows.size())
            return nullptr;
        // With positive rows 0 and 2, children 0 and 1 are their slices and 2 and 3 their legend
        // entries: index 3 gives rows[1], row 2, as legend.
        return item(rows[index % rows.size()], index >= rows.size());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A null or foreign interface fails the cast and is answered with -1.
        const auto* entry = dynamic_cast<const PieItemAccessible*>(child);
        if (!entry)
            return -1;
        const QList<int> rows = view()->positiveRowList();
        const qsizetype at = rows.indexOf(entry->row);
        if (at < 0)
            return -1;
        // The reverse of child(): the legend entries follow after all the slices.
        return int(entry->legend ? rows.size() + at : at);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // indexAt expects viewport coordinates and adds the scroll position itself, so only the
        // screen offset is removed here.
        const QModelIndex hit = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        if (!hit.isValid())
            return nullptr;
        return item(hit.row(), hit.column() == 0);
    }

private:
    PieView* view() const { return static_cast<PieView*>(widget()); }

    // The same interface each time it is asked for, as the accessibility layer expects.
    QAccessibleInterface* item(int row, bool legend) const
    {
        // Distinct for each row and kind: row 3 has key 6 for its slice and 7 for its legend
        // entry.
        const int key = 2 * row + (legend ? 1 : 0);
        if (const auto found = items.constFind(key); found != items.cend())
            return QAccessible::accessibleInterface(*found);
        auto* entry = new PieItemAccessible(view(), row, legend);
        items.insert(key, QAccessible::registerAccessibleInterface(entry));
        return entry;
    }

    // Mutable because items are created on demand from const queries. It holds ids and not
    // pointers, since the accessibility layer owns the registered interfaces.
    mutable QHash<int, QAccessible::Id> items;
};

namespace
{

QAccessibleInterface* pieViewAccessible(const QString& className, QObject* object)
{
    // The name and widget checks come before the static_cast, which checks nothing itself. Null
    // leaves the object to other factories.
    if (className == QLatin1String("PieView") && object && object->isWidgetType())
        return new PieViewAccessible(static_cast<PieView*>(object));
    return nullptr;
}

} // namespace

// The pie is 300 - 2 * 8 = 284 across. Members are initialised in the order of their declaration,
// so inset and chartSize must be declared before pieDiameter.
PieView::PieView(QWidget* parent)
    : QAbstractItemView(parent), inset(8), chartSize(300), pieDiameter(chartSize - 2 * inset),
      positiveRows(0), valueTotal(0.0), band(nullptr)
{
    // A static initialiser runs once per process, so further views do not install the factory
    // again.
    static const bool accessible = [] {
        QAccessible::installFactory(pieViewAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
}

// Rows in model order, read afresh from the model; the accessible children take their indexes from
// the positions in this list.
QList<int> PieView::positiveRowList() const
{
    QList<int> rows;
    if (!model())
        return rows;
    const int count = model()->rowCount(rootIndex());
    for (int row = 0; row < count; ++row) {
        if (rowValue(row) > 0)
            rows.append(row);
    }
    return rows;
}

QString PieView::spokenRow(int row) const
{
    const QModelIndex label = model()->index(row, 0, rootIndex());
    // A model can supply a separate text for screen readers; the displayed label stands in when it
    // has none.
    QString name = model()->data(label, Qt::AccessibleTextRole).toString();
    if (name.isEmpty())
        name = model()->data(label, Qt::DisplayRole).toString();
    const QString value = model()->data(model()->index(row, 1, rootIndex())).toString();
    // Written as the score line writes its rate: the digits plain, the sign the locale's own.
    const QString share =
        QString::number(qRound(100 * rowValue(row) / valueTotal)) + QLocale::system().percent();
    // The three texts are put in by one arg() call, so a "%2" inside a label is not taken for a
    // placeholder.
    return tr("%1: %2, %3").arg(name, value, share);
}

double PieView::rowValue(int row) const
{
    if (!model())
        return 0.0;
    // Missing data and text that is no number convert to 0, which keeps the row out of the chart.
    const double value = model()->data(model()->index(row, 1, rootIndex())).toDouble();
    // An infinite or NaN value would turn every angle into NaN.
    return std::isfinite(value) ? value : 0.0;
}

// Height of one legend line. contentRect and indexAt both use it, so a click meets the entry that
// is drawn there.
int PieView::lineHeight() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return QFontMetrics(option.font).height();
}

int PieView::siblingCount(const QModelIndex& index) const
{
    if (!model())
        return 0;
    return model()->rowCount(index.parent());
}

void PieView::recount()
{
    positiveRows = 0;
    valueTotal = 0.0;
    if (!model())
        return;
    const int rows = model()->rowCount(rootIndex());
    for (int row = 0; row < rows; ++row) {
        const double value = rowValue(row);
        if (value > 0) {
            valueTotal += value;
            ++positiveRows;
        }
    }
}

void PieView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                          const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // The values before the change are already gone from the model, so the totals cannot be
    // corrected by a difference and are summed anew.
    recount();
    viewport()->update();
}

void PieView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // Rows deeper in a tree are not part of the chart.
    if (parent == rootIndex()) {
        for (int row = start; row <= end; ++row) {
            const double value = rowValue(row);
            if (value > 0) {
                valueTotal += value;
                ++positiveRows;
            }
        }
    }
    QAbstractItemView::rowsInserted(parent, start, end);
}

void PieView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The rows are still in the model at this point, so their values can be read and taken off the
    // totals; after the removal it would be too late.
    if (parent == rootIndex()) {
        for (int row = start; row <= end; ++row) {
            const double value = rowValue(row);
            if (value > 0) {
                valueTotal -= value;
                --positiveRows;
            }
        }
    }
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

// A new model and a model reset come here too (through reset()), bringing rows the incremental
// handlers never saw.
void PieView::setRootIndex(const QModelIndex& index)
{
    QAbstractItemView::setRootIndex(index);
    // Must follow the base call, since recount reads the rows below rootIndex().
    recount();
    viewport()->update();
}

void PieView::paintEvent(QPaintEvent* event)
{
    QStyleOptionViewItem options;
    initViewItemOption(&options);
    const QBrush background = options.palette.base();
    const QPen foreground(options.palette.color(QPalette::WindowText));

    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), background);
    painter.setPen(foreground);

    // Leaves the background alone when nothing is positive; past this point valueTotal is used as
    // a divisor.
    if (positiveRows == 0 || !model())
        return;

    painter.save();
    painter.translate(inset - horizontalScrollBar()->value(), inset - verticalScrollBar()->value());
    painter.drawEllipse(0, 0, pieDiameter, pieDiameter);

    const int rows = model()->rowCount(rootIndex());
    double start = 0.0;
    for (int row = 0; row < rows; ++row) {
        const double value = rowValue(row);
        if (value <= 0)
            continue;
        const double span = 360 * value / valueTotal;
        const QModelIndex valueIndex = model()->index(row, 1, rootIndex());
        const QModelIndex labelIndex = model()->index(row, 0, rootIndex());
        const QColor colour(model()->data(labelIndex, Qt::DecorationRole).toString());
        // The current slice is drawn in one dense pattern and other selected ones in another, so
        // being current hides being selected.
        if (currentIndex() == valueIndex)
            painter.setBrush(QBrush(colour, Qt::Dense4Pattern));
        else if (selectionModel() && selectionModel()->isSelected(valueIndex))
            painter.setBrush(QBrush(colour, Qt::Dense3Pattern));
        else
            painter.setBrush(QBrush(colour));
        // drawPie counts in sixteenths of a degree, anticlockwise from three o'clock. Values 1 and
        // 3 give spans of 90 and 270 degrees: the first slice runs from 0 for 1440 units, the
        // second from 1440 for 4320.
        painter.drawPie(0, 0, pieDiameter, pieDiameter, int(start * 16), int(span * 16));
        start += span;
    }
    // The legend rectangles from visualRect already include the scroll offset, so the translation
    // must be undone before they are painted.
    painter.restore();

    for (int row = 0; row < rows; ++row) {
        if (rowValue(row) <= 0)
            continue;
        const QModelIndex labelIndex = model()->index(row, 0, rootIndex());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(labelIndex);
        if (selectionModel() && selectionModel()->isSelected(labelIndex))
            option.state |= QStyle::State_Selected;
        if (currentIndex() == labelIndex)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(labelIndex)->paint(&painter, option, labelIndex);
    }
}

// Rectangle of a cell before scrolling. The null rectangle for a foreign index or a row without a
// positive value is not valid, and visualRect passes it on unshifted.
QRect PieView::contentRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model() || !model())
        return QRect(0, 0, 0, 0);
    const int row = index.row();
    if (rowValue(row) <= 0)
        return QRect(0, 0, 0, 0);

    if (index.column() == 0) {
        // Only rows that have a legend line are counted: with two of them before this one and a
        // line height of 20, the entry starts at 8 + 2 * 20 = 48.
        int before = 0;
        for (int r = 0; r < row; ++r) {
            if (rowValue(r) > 0)
                ++before;
        }
        const int height = lineHeight();
        return QRect(chartSize, inset + before * height, chartSize - inset, height);
    }
    // A slice answers with an area the size of the whole viewport; contentRegion has its outline.
    if (index.column() == 1)
        return QRect(QPoint(0, 0), viewport()->size());
    return QRect(0, 0, 0, 0);
}

QRect PieView::visualRect(const QModelIndex& index) const
{
    const QRect rect = contentRect(index);
    if (!rect.isValid())
        return rect;
    return rect.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

QRegion PieView::contentRegion(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model() || !model())
        return QRegion();
    if (index.column() == 0)
        return QRegion(contentRect(index));
    const int row = index.row();
    if (index.column() != 1 || rowValue(row) <= 0)
        return QRegion();

    // Adds up the spans of the slices before this one, by the same rule as paintEvent and indexAt.
    // The three must change together, or clicks and selections miss the drawn slices.
    double start = 0.0;
    for (int r = 0; r < row; ++r) {
        const double value = rowValue(r);
        if (value > 0)
            start += 360 * value / valueTotal;
    }
    const double span = 360 * rowValue(row) / valueTotal;

    QPainterPath slice;
    slice.moveTo(chartSize / 2, chartSize / 2);
    // arcTo takes whole degrees as doubles, in the same direction and from the same zero as
    // drawPie. The path starts at the centre, and closing it draws the second straight edge.
    slice.arcTo(inset, inset, pieDiameter, pieDiameter, start, span);
    slice.closeSubpath();
    return QRegion(slice.toFillPolygon().toPolygon());
}

QModelIndex PieView::indexAt(const QPoint& point) const
{
    if (positiveRows == 0 || !model())
        return QModelIndex();

    const int x = point.x() + horizontalScrollBar()->value();
    const int y = point.y() + verticalScrollBar()->value();
    const int rows = model()->rowCount(rootIndex());

    // Left of chartSize lies the pie, right of it the legend.
    if (x < chartSize) {
        const double cx = x - chartSize / 2;
        // Widget y grows downwards; turning it round makes angles grow anticlockwise, as the
        // slices are drawn.
        const double cy = chartSize / 2 - y;
        const double d = std::sqrt(cx * cx + cy * cy);
        // The exact centre belongs to no slice and would divide by zero below.
        if (d == 0 || d > pieDiameter / 2)
            return QModelIndex();
        double angle = std::acos(cx / d) * 57.29577951308232;
        // acos covers the upper half only, 0 to 180 degrees. A point straight below the centre
        // gives 90 and becomes 270.
        if (cy < 0)
            angle = 360 - angle;

        double start = 0.0;
        for (int row = 0; row < rows; ++row) {
            const double value = rowValue(row);
            if (value <= 0)
                continue;
            const double span = 360 * value / valueTotal;
            // The end is excluded, so a border belongs to one slice: with spans of 90 and 270, an
            // angle of 90 hits the second.
            if (angle >= start && angle < start + span)
                return model()->index(row, 1, rootIndex());
            start += span;
        }
        return QModelIndex();
    }

    const int height = lineHeight();
    if (height <= 0)
        return QModelIndex();
    const int line = (y - inset) / height;
    if (line < 0)
        return QModelIndex();
    // Counts the rows with a legend line as contentRect does, to turn the line number back into a
    // model row.
    int seen = 0;
    for (int row = 0; row < rows; ++row) {
        if (rowValue(row) <= 0)
            continue;
        if (seen == line)
            return model()->index(row, 0, rootIndex());
        ++seen;
    }
    return QModelIndex();
}

void PieView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    // Regions are compared in content coordinates, so the scroll position is added; a rectangle
    // dragged up or left is put the right way round.
    const QRect contents =
        rect.translated(horizontalScrollBar()->value(), verticalScrollBar()->value()).normalized();

    int firstRow = -1, lastRow = -1, firstColumn = -1, lastColumn = -1;
    if (model()) {
        const int rows = model()->rowCount(rootIndex());
        const int columns = model()->columnCount(rootIndex());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = model()->index(row, column, rootIndex());
                // Columns beyond 1 and rows without a positive value have an empty region and
                // cannot be hit.
                if (!contentRegion(index).intersects(contents))
                    continue;
                if (firstRow < 0) {
                    firstRow = lastRow = row;
                    firstColumn = lastColumn = column;
                } else {
                    firstRow = std::min(firstRow, row);
                    lastRow = std::max(lastRow, row);
                    firstColumn = std::min(firstColumn, column);
                    lastColumn = std::max(lastColumn, column);
                }
            }
        }
    }

    if (!selectionModel())
        return;
    if (firstRow < 0) {
        // The command is still carried out with nothing hit, so one that clears first empties the
        // selection.
        selectionModel()->select(QItemSelection(), command);
    } else {
        // Selects the whole block between the outermost hits: touching the slices of rows 0 and 2
        // selects row 1 as well.
        const QItemSelection selection(model()->index(firstRow, firstColumn, rootIndex()),
                                       model()->index(lastRow, lastColumn, rootIndex()));
        selectionModel()->select(selection, command);
    }
    viewport()->update();
}

QRegion PieView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column)
                region += visualRect(model()->index(row, column, range.parent()));
        }
    }
    return region;
}

void PieView::scrollTo(const QModelIndex& index, ScrollHint)
{
    const QRect area = viewport()->rect();
    // For a slice this is the viewport-sized area shifted by the scroll position, so scrolling to
    // a slice takes both bars back to 0.
    const QRect rect = visualRect(index);

    if (rect.left() < area.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + rect.left() - area.left());
    else if (rect.right() > area.right())
        horizontalScrollBar()->setValue(
            horizontalScrollBar()->value() +
            std::min(rect.right() - area.right(), rect.left() - area.left()));

    if (rect.top() < area.top())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.top() - area.top());
    else if (rect.bottom() > area.bottom())
        verticalScrollBar()->setValue(
            verticalScrollBar()->value() +
            std::min(rect.bottom() - area.bottom(), rect.top() - area.top()));

    viewport()->update();
}

void PieView::updateGeometries()
{
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The content is two chartSize wide, pie and legend: a viewport of 400 can scroll by 200, one
    // of 600 or more not at all.
    horizontalScrollBar()->setRange(0, std::max(0, 2 * chartSize - viewport()->width()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, chartSize - viewport()->height()));
}

void PieView::resizeEvent(QResizeEvent*)
{
    updateGeometries();
}

void PieView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

int PieView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int PieView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool PieView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

QModelIndex PieView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    QModelIndex current = currentIndex();
    if (model()) {
        const int row = current.row();
        const int column = current.column();
        const int last = siblingCount(current) - 1;
        switch (cursorAction) {
        case MoveDown:
        case MoveRight:
            // The column is kept, so the keys stay among the slices or among the legend entries,
            // and the row stops at either end instead of wrapping round.
            current = model()->index(row < last ? row + 1 : last, column, rootIndex());
            break;
        case MoveUp:
        case MoveLeft:
            current = model()->index(row > 0 ? row - 1 : 0, column, rootIndex());
            break;
        default:
            break;
        }
    }
    viewport()->update();
    return current;
}

bool PieView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Labels may be renamed in place; the values are the counts being charted.
    if (index.column() == 0)
        return QAbstractItemView::edit(index, trigger, event);
    return false;
}

void PieView::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
    pressOrigin = event->position().toPoint();
    // Created on the first press and reused. As a child of the viewport it is deleted with it and
    // shares the coordinates of the mouse events.
    if (!band)
        band = new QRubberBand(QRubberBand::Rectangle, viewport());
    band->setGeometry(QRect(pressOrigin, QSize()));
    band->show();
}

void PieView::mouseMoveEvent(QMouseEvent* event)
{
    // A drag up or to the left gives a negative size until it is normalised.
    if (band)
        band->setGeometry(QRect(pressOrigin, event->position().toPoint()).normalized());
    QAbstractItemView::mouseMoveEvent(event);
}

void PieView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    if (band)
        band->hide();
    viewport()->update();
}
