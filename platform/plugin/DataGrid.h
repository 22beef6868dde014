// Program-side DataGrid: one control instance of the grid plug-in, its properties and the
// members the program uses, and its events as handlers. The grid looks its handlers up
// when it opens, so they are set before Open(). A subclass that answers an event itself
// (SubclassEvents) takes precedence over the handler of the instance.
#pragma once

#include "platform/plugin/DataGridCell.h"
#include "platform/plugin/DataGridColumn.h"
#include "platform/plugin/DataGridRow.h"
#include "platform/plugin/DataGridSelection.h"
#include "platform/plugin/PluginRefs.h"

#include <QString>

#include <functional>
#include <string_view>

namespace plugin {

class ControlState;

class DataGrid {
public:
    struct Events {
        std::function<void()> ControlCreated;
        std::function<void(const DataGridCell& cell, int column, int row, int popUpX, int popUpY)> CellAction;
        std::function<void(int rowNumber, DataGridRow& row)> RequestRowData;
        std::function<void(int column)> ColumnHeaderClick;
        std::function<void(int column, int row, int x, int y)> CellDblClick;
        std::function<void()> SelectionChanged;
    };

    // Constructs the control; the grid plug-in must have been loaded (LoadGridPlugin).
    DataGrid();
    virtual ~DataGrid();
    DataGrid(const DataGrid&) = delete;
    DataGrid& operator=(const DataGrid&) = delete;

    void Open();
    void Close();
    bool IsOpen() const;
    REALcontrolInstance Instance() const { return control_.get(); }
    // Bounds, flags and redraw counters the host keeps for the control.
    ControlState* State() const;

    DataGridRow Row(int y) const;
    DataGridColumn Column(int x) const;
    void MakeRowStatic(int rowNumber) const;
    void ReQuery(int rowCount, bool clearStaticCache) const;
    DataGridSelection Selection() const;

    int Rows() const { return Integer("Rows"); }
    void SetRows(int rows) const { SetInteger("Rows", rows); }
    bool LockDrawing() const { return Boolean("LockDrawing"); }
    void SetLockDrawing(bool locked) const { SetBoolean("LockDrawing", locked); }
    int VScrollValue() const { return Integer("VScrollValue"); }
    void SetVScrollValue(int value) const { SetInteger("VScrollValue", value); }

    // The bound design properties by name (colours are 0xRRGGBB integers).
    int Integer(std::string_view property) const;
    void SetInteger(std::string_view property, int value) const;
    bool Boolean(std::string_view property) const;
    void SetBoolean(std::string_view property, bool value) const;
    QString String(std::string_view property) const;
    void SetString(std::string_view property, const QString& value) const;

    Events events; // the instance's handlers

protected:
    Events subclassEvents; // a subclass's own handlers, preferred over `events`

private:
    friend class DataGridDispatch; // the C handlers the grid calls reach the handler sets
    void InstallHandlers();

    ObjectRef control_;
};

} // namespace plugin
