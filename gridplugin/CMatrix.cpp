/*
 * Finds, creates and caches the rows of a grid and keeps their cells in step with column changes.
 * A row request looks in StaticCache, then among the rows being filled, then in CurrentCache and
 * PreviousCache, and raises RequestRowData when none of them has it. During a pass CurrentCache
 * starts out empty and takes over the rows that are asked for, so the rest drop out when the
 * outermost pass ends. Row numbers count from 1 while cache keys are n - 1; columns count from 0.
 */
#include "gridplugin/CMatrix.h"

#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/PluginGlobals.h"
#include "gridplugin/RowHandleData.h"
#include "gridplugin/TableControlData.h"

#include "platform/graphics/CurrentPort.h"

#include <algorithm>

namespace grid {

namespace {

// Column captions "A", "B", ... for the first 100 columns; codes past "Z" are taken as
// Latin-1 characters and written in UTF-8, the encoding of host strings.
REALstring ColumnCaption(int32_t position) {
    // Position 0 gives 65, "A"; position 63 gives 128, the first code to need two bytes; position
    // 99 gives 164, written as C2 A4.
    const int32_t code = 65 + position;
    char bytes[2];
    int32_t length = 1;
    if (code < 0x80) {
        bytes[0] = static_cast<char>(code);
    } else {
        bytes[0] = static_cast<char>(0xC0 | (code >> 6));
        bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
        length = 2;
    }
    return host::BuildString(bytes, length);
}

} // namespace

CMatrix::CMatrix(CStyle* defaultStyleIn, CStyle* headerStyleIn, TableControlData* controlIn)
    : defaultCell(MakeRef<CCell>(nullptr, defaultStyleIn)), defaultStyle(Ref<CStyle>::Adopt(defaultStyleIn)),
      headerStyle(Ref<CStyle>::Adopt(headerStyleIn)), CurrentCache(MakeRef<CBuckets>()),
      PreviousCache(CurrentCache), StaticCache(MakeRef<CBuckets>()), control(controlIn) {
    RowHandle = host::CreateInstance(Globals().rowClass);
    rowHandleData = DataOf<RowHandleData>(RowHandle, gRowClass);
    if (rowHandleData)
        rowHandleData->matrix = this;
}

CMatrix::~CMatrix() {
    host::UnlockObject(RowHandle);
}

// May delete the store, so a caller must not touch it afterwards unless it holds another count.
void CMatrix::RemoveMatrixReference() {
    if (--referenceCount <= 0)
        delete this;
}

Ref<CRow> CMatrix::NewRow() const {
    return MakeRef<CRow>(ColumnCount() + 1, defaultRowHeight);
}

Ref<CRow> CMatrix::MatrixRequestData(int32_t n) {
    const int32_t key = n - 1;
    if (auto* pinned = static_cast<CRow*>(StaticCache->FindItem(key)))
        return Ref<CRow>::Share(pinned);
    // A handler that asks for the row it is filling gets that row, not a new request.
    for (const Filling& f : filling_) {
        // If the handler empties CurrentCache, as MatrixSetRows does, this list still finds the
        // row and prevents a nested request for it.
        if (f.key == key)
            return Ref<CRow>::Share(f.row);
    }
    if (auto* current = static_cast<CRow*>(CurrentCache->FindItem(key)))
        return Ref<CRow>::Share(current);
    if (auto* previous = static_cast<CRow*>(PreviousCache->FindItem(key))) {
        // Carried into the new table, the row outlives the pass, when the previous table is
        // replaced.
        CurrentCache->AddValue(Ref<CRow>::Share(previous), key);
        return Ref<CRow>::Share(previous);
    }
    Ref<CRow> row = NewRow();
    // The row is cached before its handler runs; the local reference keeps it for the caller even
    // if the handler clears the caches.
    CurrentCache->AddValue(Ref<CRow>(row), key);
    RaiseRequestRowData(n, row);
    return row;
}

void CMatrix::RaiseRequestRowData(int32_t n, const Ref<CRow>& row) {
    if (!control || !HasHandler(control, kRequestRowData))
        return;
    if (!RowHandle) {
        RowHandle = host::CreateInstance(Globals().rowClass);
        rowHandleData = DataOf<RowHandleData>(RowHandle, gRowClass);
        if (rowHandleData)
            rowHandleData->matrix = this;
    }
    // The handler may close the grid; the store stays alive until this call is done.
    AddMatrixReference();
    TableControlData* owner = control;
    filling_.push_back({n - 1, row.get()});
    CRow* outer = nullptr;
    if (rowHandleData) {
        outer = rowHandleData->row; // a fill of another row may be running
        row->AddReference();
        rowHandleData->row = row.get();
    }
    {
        // The handler may draw elsewhere; the port of the caller's drawing stays current.
        const platform::graphics::ScopedCurrentPort keepPort;
        RaiseEvent<int32_t, REALobject>(owner, kRequestRowData, n, RowHandle);
    }
    if (rowHandleData) {
        // Gives back the count added before the event, then points the shared handle at the outer
        // row again. If the handler for row 3 asks for row 7, the handle shows 7 during the inner
        // event and 3 after it.
        if (rowHandleData->row)
            rowHandleData->row->RemoveReference();
        rowHandleData->row = outer;
    }
    filling_.pop_back();
    RemoveMatrixReference();
}

void CMatrix::MatrixBeginClearBuffer() {
    // Passes nest, and only the outermost one starts a new table; PreviousCache keeps the old one
    // for look-ups meanwhile.
    if (passDepth++ == 0)
        CurrentCache = MakeRef<CBuckets>();
}

void CMatrix::MatrixEndClearBuffer() {
    if (passDepth <= 0)
        return;
    if (--passDepth == 0)
        PreviousCache = CurrentCache;
}

void CMatrix::MatrixSetRows(int32_t n, bool clearPinned) {
    rowCount = std::max(n, 0);
    if (clearPinned)
        StaticCache = MakeRef<CBuckets>();
    // Both caches must change to the same new table, or a request would bring back old rows
    // through PreviousCache.
    CurrentCache = MakeRef<CBuckets>();
    PreviousCache = CurrentCache;
}

void CMatrix::MatrixSetCols(int32_t n, int16_t width) {
    n = std::max(n, 0);
    const int32_t old = ColumnCount();
    columns.Resize(n, nullptr);
    // Only added columns are built: going from 3 to 5 makes columns 3 and 4 and leaves 0 to 2 as
    // they are.
    for (int32_t i = old; i < n; ++i) {
        auto* column = new CColumn(defaultCell.get(), headerStyle.get());
        column->width = width;
        if (i <= 99) {
            REALstring caption = ColumnCaption(i);
            column->headerCell->SetString(caption);
            host::UnlockString(caption);
        }
        columns[i] = column;
    }
}

void CMatrix::MatrixInsertCol(int32_t p, REALstring label) {
    if (p < 0 || p > ColumnCount())
        return;
    auto* column = new CColumn(defaultCell.get(), headerStyle.get());
    column->headerCell->SetString(label);
    columns.Insert(p, column);
    // The count already includes the new column, so this holds when it was appended and no cell
    // has to shift.
    if (p == ColumnCount() - 1)
        return;
    std::vector<EObject*> rows;
    CurrentCache->Values(rows);
    for (EObject* object : rows) {
        auto* row = static_cast<CRow*>(object);
        if (p >= row->cells.Count() - 1)
            continue;
        CCell* at = row->CellAt(p);
        // A span of 0 marks a place covered by a cell to its left, so the new column falls inside
        // that span. With a span of 3 at column 1, inserting at 2 walks back to column 1 and makes
        // its span 4.
        if (at && at->columnSpan == 0) {
            row->cells.Insert(p, CellFactory_Default(*defaultCell));
            for (int32_t k = p - 1; k >= 0; --k) {
                CCell* covering = row->CellAt(k);
                if (covering && covering->columnSpan != 0) {
                    covering->columnSpan = static_cast<uint8_t>(covering->columnSpan + 1);
                    break;
                }
            }
        } else {
            row->cells.Insert(p, nullptr);
        }
    }
}

void CMatrix::MatrixRemoveCol(int32_t p) {
    if (p < 0 || p >= ColumnCount())
        return;
    std::vector<EObject*> rows;
    CurrentCache->Values(rows);
    for (EObject* object : rows) {
        auto* row = static_cast<CRow*>(object);
        if (row->cells.Count() <= p)
            continue;
        if (CCell* at = row->CellAt(p)) {
            if (at->columnSpan > 1) {
                // Removing the cell that owns a span frees the places it covered: with a span of 3
                // at column 1, columns 2 and 3 get span 1 and stand alone.
                for (int32_t k = p + 1; k < p + at->columnSpan && k < row->cells.Count(); ++k) {
                    if (CCell* covered = row->CellAt(k))
                        covered->columnSpan = 1;
                }
            } else if (at->columnSpan == 0) {
                // A covered place goes away, so the nearest cell to the left with a nonzero span
                // shrinks by one; empty places on the way are skipped.
                for (int32_t k = p - 1; k >= 0; --k) {
                    CCell* covering = row->CellAt(k);
                    if (covering && covering->columnSpan != 0) {
                        covering->columnSpan = static_cast<uint8_t>(covering->columnSpan - 1);
                        break;
                    }
                }
            }
        }
        row->cells.Remove(p, 1);
    }
    columns.Remove(p, 1);
}

CCell* CMatrix::TemplateFor(int32_t c) const {
    if (CColumn* column = ColumnAt(c))
        return column->defaultCell.get();
    return defaultCell.get();
}

// A column beyond the row's places shows the grid's default cell, while an empty place shows its
// column's template. The result may be shared by many rows, so writes go through WritableCell.
CCell* CMatrix::CellOf(const CRow& row, int32_t c) const {
    if (c < 0 || c >= row.cells.Count())
        return defaultCell.get();
    if (CCell* own = row.CellAt(c))
        return own;
    return TemplateFor(c);
}

// Gives the row a cell of its own on first write, made by the column or, where there is no column,
// copied from the default cell. The row owns the result.
CCell* CMatrix::WritableCell(CRow& row, int32_t c) {
    if (c < 0)
        return nullptr;
    row.EnsurePlaces(c + 1);
    if (!row.CellAt(c)) {
        CColumn* column = ColumnAt(c);
        row.PutCell(c, column ? column->MakeCell() : Ref<CCell>::Adopt(CellFactory_Default(*defaultCell)));
    }
    return row.CellAt(c);
}

// Replaces the cell with one built from the template, not from the old cell, so pointers to the
// old cell must not be used afterwards. An empty factory entry falls back to the default factory.
CCell* CMatrix::RecreatedCell(CRow& row, int32_t c, int32_t factoryId) {
    if (c < 0 || factoryId < 0 || factoryId >= kCellFactoryCount)
        return nullptr;
    const CellFactory factory = gCellFactories[factoryId] ? gCellFactories[factoryId] : CellFactory_Default;
    row.PutCell(c, Ref<CCell>::Adopt(factory(*TemplateFor(c))));
    return row.CellAt(c);
}

// Makes the next request raise RequestRowData again, except for a pinned row, which stays in
// StaticCache.
void CMatrix::InvalidateRow(int32_t n) {
    if (n < 1)
        return;
    CurrentCache->RemoveItem(n - 1);
    // During a pass the previous table would carry the stale row back in.
    if (PreviousCache != CurrentCache)
        PreviousCache->RemoveItem(n - 1);
}

void CMatrix::PinRow(int32_t n, const Ref<CRow>& row) {
    if (!CanPin(n) || !row)
        return;
    StaticCache->AddValue(Ref<CRow>(row), n - 1);
    CurrentCache->RemoveItem(n - 1);
}

void CMatrix::MakeRowDynamic(int32_t n) {
    if (n < 1)
        return;
    auto* row = static_cast<CRow*>(StaticCache->FindItem(n - 1));
    if (!row)
        return;
    // The row joins CurrentCache before it leaves StaticCache, because the pointer found above
    // holds no reference of its own.
    CurrentCache->AddValue(Ref<CRow>::Share(row), n - 1);
    StaticCache->RemoveItem(n - 1);
}

// Answers cache keys, not row numbers: pinned row 5 appears as 4.
std::vector<int32_t> CMatrix::StaticRows() const {
    std::vector<int32_t> rows;
    StaticCache->SetKeyValues(rows);
    return rows;
}

Ref<CRow> FetchRow(TableControlData* data, int32_t n) {
    CMatrix* matrix = data->Matrix;
    if (!matrix)
        return {};
    matrix->AddMatrixReference();
    Ref<CRow> row = matrix->MatrixRequestData(n);
    // Compared while the store is still held, so a store opened by the handler cannot have the
    // same address.
    const bool kept = data->Matrix == matrix;
    matrix->RemoveMatrixReference();
    if (!kept)
        row.Reset();
    return row;
}

} // namespace grid
