#include "engine/REALSQLDataGrid.h"

#include "core/RecordPages.h"
#include "core/RecordSet.h"
#include "core/StopQuestions.h"
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"

#include <cstdlib>

REALSQLDataGrid::REALSQLDataGrid() {
    subclassEvents.RequestRowData = [this](int rowNumber, plugin::DataGridRow& row) {
        requestRow(rowNumber, row);
    };
}

void REALSQLDataGrid::SetDataSource(std::shared_ptr<RecordSet> records) {
    if (!records)
        return;
    m_Pages.reset();
    m_Recordset = std::move(records);
    m_Recordset->MoveFirst();
    m_Position = 1;
    rebind(m_Recordset->RecordCount());
}

void REALSQLDataGrid::SetDataPages(std::shared_ptr<RecordPages> pages) {
    if (!pages)
        return;
    m_Recordset.reset();
    m_Position = 0;
    m_Pages = std::move(pages);
    rebind(m_Pages->RecordCount());
}

// The new row count forgets every cached and pinned row, the selection and the scroll position.
void REALSQLDataGrid::rebind(int rowCount) {
    SetLockDrawing(true);
    ReQuery(rowCount, true);
    SetLockDrawing(false);
}

void REALSQLDataGrid::requestRow(int rowNumber, plugin::DataGridRow& row) {
    if (m_Pages) {
        // The page is held for the event, as the record set below.
        if (const std::shared_ptr<RecordSet> page = m_Pages->At(rowNumber); page && RequestRowData)
            RequestRowData(row, *page);
        return;
    }
    if (!walkTo(rowNumber))
        return;
    // Held for the event: a handler that binds anew must not free the record set it reads.
    const std::shared_ptr<RecordSet> records = m_Recordset;
    if (RequestRowData)
        RequestRowData(row, *records);
}

// Walks the cursor one record at a time to the row, yielding after each step, from the current
// record or from whichever end is nearer. The position and the record set are read anew after
// each yield, so a binding made meanwhile is the one the walk goes on with; a row that the new
// binding does not have ends the walk instead of stepping past the end.
bool REALSQLDataGrid::walkTo(int rowNumber) {
    if (!m_Recordset || rowNumber < 1 || rowNumber > m_Recordset->RecordCount())
        return false;
    // The walk yields: the window starts nothing inside it.
    const platform::LongOperation operation(ReadingRowsStopQuestion());
    const int count = m_Recordset->RecordCount();
    if (rowNumber - 1 < std::abs(rowNumber - m_Position)) {
        m_Recordset->MoveFirst();
        m_Position = 1;
    } else if (count - rowNumber < std::abs(rowNumber - m_Position)) {
        m_Recordset->MoveLast();
        m_Position = count;
    }
    platform::YieldUntilStopped yield;
    while (m_Position != rowNumber) {
        if (m_Position > rowNumber) {
            m_Recordset->MovePrevious();
            --m_Position;
        } else {
            m_Recordset->MoveNext();
            ++m_Position;
        }
        yield();
        if (!m_Recordset || rowNumber > m_Recordset->RecordCount())
            return false;
    }
    return true;
}
