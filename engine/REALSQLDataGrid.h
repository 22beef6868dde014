#pragma once

#include "platform/plugin/DataGrid.h"

#include <functional>
#include <memory>

class RecordSet;

// A grid bound to one query result. Binding a record set sets the row count; for every row the
// grid asks for, the record set's cursor is walked to that row and the grid's owner fills the
// row from it in RequestRowData. The grid shares the record set with whoever made it.
class REALSQLDataGrid : public plugin::DataGrid {
public:
    REALSQLDataGrid();

    // Binds a record set; none is ignored and keeps the current binding.
    void SetDataSource(std::shared_ptr<RecordSet> records);
    std::shared_ptr<RecordSet> DataSource() const { return m_Recordset; }
    // The record the bound record set's cursor stands on, counted from 1.
    int Position() const { return m_Position; }

    // Raised for each row the grid asks for, with the record set standing on that row's record.
    std::function<void(plugin::DataGridRow& row, RecordSet& records)> RequestRowData;

private:
    void requestRow(int rowNumber, plugin::DataGridRow& row);
    bool walkTo(int rowNumber);

    int m_Position = 0;
    std::shared_ptr<RecordSet> m_Recordset;
};
