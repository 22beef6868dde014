#pragma once

#include "platform/plugin/DataGrid.h"

#include <functional>
#include <memory>

class RecordPages;
class RecordSet;

// A grid bound to one query result. Binding a record set sets the row count; for every row the
// grid asks for, the record set's cursor is walked to that row and the grid's owner fills the
// row from it in RequestRowData. The grid shares the record set with whoever made it.
//
// A long result is bound as pages instead: the grid then hands the owner the page that holds the
// row asked for, standing on that row, and reads only the pages of the rows it shows.
class REALSQLDataGrid : public plugin::DataGrid {
public:
    REALSQLDataGrid();

    // Binds a record set; none is ignored and keeps the current binding.
    void SetDataSource(std::shared_ptr<RecordSet> records);
    std::shared_ptr<RecordSet> DataSource() const { return m_Recordset; }
    // Binds pages of a result; none is ignored. Replaces a bound record set, and is replaced by one.
    void SetDataPages(std::shared_ptr<RecordPages> pages);
    std::shared_ptr<RecordPages> DataPages() const { return m_Pages; }
    // The record the bound record set's cursor stands on, counted from 1.
    int Position() const { return m_Position; }

    // Raised for each row the grid asks for, with the record set standing on that row's record.
    std::function<void(plugin::DataGridRow& row, RecordSet& records)> RequestRowData;

private:
    void requestRow(int rowNumber, plugin::DataGridRow& row);
    void rebind(int rowCount);
    bool walkTo(int rowNumber);

    int m_Position = 0;
    std::shared_ptr<RecordSet> m_Recordset;
    std::shared_ptr<RecordPages> m_Pages;
};
