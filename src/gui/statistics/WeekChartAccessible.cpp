/*
 * Exposes the week chart to assistive technology as a read-only table. A factory, installed once,
 * makes a WeekChartAccessible for each WeekChartWidget, and that table hands out ChartCell objects
 * for each row and column on demand. Cells keep only their coordinates and the table pointer:
 * their text and rectangle are worked out each time from the chart's current week, so a new week
 * needs only the model-reset event the widget sends. Cells are registered with QAccessible, cached
 * by row * kColumns + column, and unregistered in the table's destructor.
 */
#include "gui/statistics/WeekChartAccessible.h"

#include "gui/statistics/WeekChartWidget.h"

#include <QLocale>

namespace
{
// One cell of the table; it holds no value of its own.
class ChartCell final : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    ChartCell(WeekChartAccessible* table, int row, int column)
        : m_pTable(table), m_nRow(row), m_nColumn(column)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }
    // A cell stays valid only while its table is valid and its row still exists, so a cached cell
    // for a row that a shorter week no longer has turns invalid rather than being deleted.
    bool isValid() const override { return m_pTable->isValid() && m_nRow < m_pTable->rowCount(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_pTable; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        // The table's object is the chart widget the factory built it for, so this cast matches
        // what the constructor was given.
        return WeekChartAccessible::CellText(
            static_cast<const WeekChartWidget*>(m_pTable->object()), m_nRow, m_nColumn);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // The day's slot of the chart.
        const QRect chart = m_pTable->rect();
        // Each row, one day, gets an equal horizontal slice of the table's rect at full height,
        // and all five columns of a day share it. For example, a 420 px wide rect with 7 rows
        // gives 60 px slots, and row 2 starts at left + 120. The max(1, …) keeps an empty week
        // from dividing by zero.
        const int rows = std::max(1, m_pTable->rowCount());
        const int slot = chart.width() / rows;
        return QRect(chart.left() + m_nRow * slot, chart.top(), slot, chart.height());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_nColumn; }
    int rowIndex() const override { return m_nRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return m_pTable; }

private:
    WeekChartAccessible* m_pTable;
    int m_nRow;
    int m_nColumn;
};

// Qt calls this for objects that need an accessible interface. Only the WeekChartWidget class name
// gets a table; every other class gets nullptr, so other factories or Qt's own interfaces answer
// for it.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("WeekChartWidget"))
        return new WeekChartAccessible(static_cast<WeekChartWidget*>(object));
    return nullptr;
}
} // namespace

WeekChartAccessible::WeekChartAccessible(WeekChartWidget* chart)
    : QAccessibleWidget(chart, QAccessible::Table)
{
}

WeekChartAccessible::~WeekChartAccessible()
{
    // The cells were registered with QAccessible, which owns them by their Id, so they are removed
    // through deleteAccessibleInterface rather than by delete.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

void WeekChartAccessible::Install()
{
    // The function-local static runs its initializer only once, however many charts are built, so
    // the factory is installed once per process.
    static const bool installed = []
    {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

QString WeekChartAccessible::CellText(const WeekChartWidget* chart, int row, int column)
{
    const std::vector<HistoryDay>& week = chart->Week();
    // Any row out of range, including every row of an empty week, reads as an empty string.
    if (row < 0 || row >= static_cast<int>(week.size()))
        return QString();
    const HistoryDay& day = week[static_cast<std::size_t>(row)];
    const QLocale locale;
    switch (column)
    {
    case 0: return locale.toString(day.date, QLocale::LongFormat);
    case 1: return locale.toString(day.completed);
    case 2: return locale.toString(day.closedEarly);
    case 3: return locale.toString(day.postponed);
    // Column 4 matches the legend's "Natural breaks (minutes)" label, so the seconds field goes
    // through MinutesOf.
    case 4: return locale.toString(MinutesOf(day.naturalBreakSeconds));
    default: return QString();
    }
}

const WeekChartWidget* WeekChartAccessible::Chart() const
{
    return static_cast<const WeekChartWidget*>(object());
}

void* WeekChartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString WeekChartAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the widget wins; the translated table name is used only when none
    // is set.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        //: Name of the Statistics chart, read by screen readers as a table
        return WeekChartWidget::tr("Breaks per day");
    return QAccessibleWidget::text(t);
}

int WeekChartAccessible::rowCount() const
{
    return static_cast<int>(Chart()->Week().size());
}

int WeekChartAccessible::childCount() const
{
    // The children are all the cells, row by row: a 7-day week has 35 children.
    return rowCount() * kColumns;
}

QAccessibleInterface* WeekChartAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns)
        return nullptr;
    // The cache key equals the child index, so child and indexOfChild agree: row 2, column 3 has
    // key 13.
    const int key = row * kColumns + column;
    auto found = m_cells.constFind(key);
    if (found != m_cells.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new ChartCell(const_cast<WeekChartAccessible*>(this), row, column);
    // Registering gives the cell to QAccessible and returns an Id. The cache keeps that Id, so
    // later lookups get the same interface back through accessibleInterface.
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* WeekChartAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    // Index 13 splits into row 2, column 3. An index past the last row gets nullptr from cellAt's
    // range check.
    return cellAt(index / kColumns, index % kColumns);
}

int WeekChartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Only cells whose parent is this table are counted, and the cell's own row and column rebuild
    // its index.
    if (child == nullptr || child->parent() != this)
        return -1;
    const QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell != nullptr ? cell->rowIndex() * kColumns + cell->columnIndex() : -1;
}

QString WeekChartAccessible::columnDescription(int column) const
{
    if (column == 0)
        //: Heading of the first column of the Statistics chart's table: the date
        return WeekChartWidget::tr("Day");
    const QStringList labels = WeekChartWidget::LegendLabels();
    // Columns 1 to 4 take the legend labels in order, so column 3 is "Postponed"; any other column
    // is empty.
    return column > 0 && column <= labels.size() ? labels[column - 1] : QString();
}

QString WeekChartAccessible::rowDescription(int row) const
{
    // A row's header is the day's long date, the same text as the row's first cell.
    return CellText(Chart(), row, 0);
}
