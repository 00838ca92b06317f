#pragma once

#include <QAccessibleWidget>
#include <QHash>

class WeekChartWidget;

// The week's bars as a table for assistive technology: a row a day, its
// columns the day and the numbers the bars stand for (taken in full, closed
// early, postponed, natural-break minutes).
class WeekChartAccessible final : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    static constexpr int kColumns = 5;

    explicit WeekChartAccessible(WeekChartWidget* chart);
    ~WeekChartAccessible() override;

    // Registers the factory that makes it, once.
    static void Install();

    // What a cell says: the day's date, or one of its numbers.
    static QString CellText(const WeekChartWidget* chart, int row, int column);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    int columnCount() const override { return kColumns; }
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString rowDescription(int row) const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const WeekChartWidget* Chart() const;

    // The cells made so far, by row * kColumns + column; they read the
    // chart afresh each time, so a new week needs no new cells.
    mutable QHash<int, QAccessible::Id> m_cells;
};
