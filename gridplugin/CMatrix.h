// A grid's row store: the columns, the template cell and styles, the row count and the
// row caches, and the one row handle handed to every RequestRowData. Reference-counted:
// one count for the grid and one for every DataGridRow handle the program holds.
#pragma once

#include "gridplugin/CBuckets.h"
#include "gridplugin/CColumn.h"
#include "gridplugin/CRow.h"

#include "pluginabi/PluginABI.h"

#include <vector>

namespace grid {

struct TableControlData;
struct RowHandleData;

class CMatrix {
public:
    // Takes over the references on both styles.
    CMatrix(CStyle* defaultStyle, CStyle* headerStyle, TableControlData* control);
    ~CMatrix();

    void AddMatrixReference() { ++referenceCount; }
    void RemoveMatrixReference();

    int32_t ColumnCount() const { return columns.Count(); }
    CColumn* ColumnAt(int32_t c) const { return static_cast<CColumn*>(columns.GetAt(c)); }
    Ref<CRow> NewRow() const;

    // Fetches row n (from 1), raising RequestRowData when no cache holds it.
    Ref<CRow> MatrixRequestData(int32_t n);
    void MatrixBeginClearBuffer();
    void MatrixEndClearBuffer();
    bool PassRunning() const { return passDepth > 0; }

    void MatrixSetRows(int32_t n, bool clearPinned);
    void MatrixSetCols(int32_t n, int16_t width);
    void MatrixInsertCol(int32_t position, REALstring label);
    void MatrixRemoveCol(int32_t position);

    // Cell look-up rules; columns count from 0.
    CCell* CellOf(const CRow& row, int32_t c) const;
    CCell* WritableCell(CRow& row, int32_t c);
    CCell* RecreatedCell(CRow& row, int32_t c, int32_t factoryId);

    void InvalidateRow(int32_t n);
    // Whether row n may be pinned: in range and not pinned yet.
    bool CanPin(int32_t n) const { return n >= 1 && n <= rowCount && !StaticCache->Exists(n - 1); }
    void PinRow(int32_t n, const Ref<CRow>& row);
    void MakeRowDynamic(int32_t n);
    bool RowIsStatic(int32_t n) const { return n >= 1 && StaticCache->Exists(n - 1); }
    std::vector<int32_t> StaticRows() const;

    int32_t referenceCount = 1;
    int16_t defaultRowHeight = 16;
    Ref<CCell> defaultCell;
    EObjectArray columns{10};
    int32_t MaxRowHeight = 0;
    bool sortedBackwards = false;
    int32_t sortIndicatorColumn = 0;
    Ref<CStyle> defaultStyle;
    Ref<CStyle> headerStyle;
    Ref<CBuckets> CurrentCache;
    Ref<CBuckets> PreviousCache;
    Ref<CBuckets> StaticCache;
    int32_t rowCount = 0;
    REALobject RowHandle = nullptr;
    RowHandleData* rowHandleData = nullptr;
    TableControlData* control;

private:
    struct Filling {
        int32_t key;
        CRow* row;
    };
    void RaiseRequestRowData(int32_t n, const Ref<CRow>& row);
    CCell* TemplateFor(int32_t c) const;

    int32_t passDepth = 0;
    std::vector<Filling> filling_; // rows whose RequestRowData is running
};

// Fetches row n (from 1) of the grid's store for a member of the grid. A RequestRowData handler
// may close or reopen the grid, so the store is held across the fetch; the row is answered only
// when the grid still has that store afterwards, and the caller may then go on using it.
Ref<CRow> FetchRow(TableControlData* data, int32_t n);

} // namespace grid
