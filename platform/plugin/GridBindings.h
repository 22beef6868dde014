// The grid plug-in's members that the program uses, bound once by their declaration texts
// when the plug-in loads. Binding fails, naming the member, when any of them is missing.
#pragma once

#include "platform/plugin/BoundProperty.h"
#include "pluginabi/PluginABI.h"

#include <QString>

#include <map>
#include <string>

namespace plugin {

class HostClass;
class PluginLibrary;

struct GridBindings {
    const HostClass* gridClass = nullptr;
    const HostClass* pictureClass = nullptr;

    REALobject (*Row)(REALobject, RBInteger) = nullptr;
    REALobject (*Column)(REALobject, RBInteger) = nullptr;
    void (*MakeRowStatic)(REALobject, RBInteger) = nullptr;
    void (*ReQuery)(REALobject, RBInteger, RBBoolean) = nullptr;
    REALobject (*Selection)(REALobject) = nullptr;
    std::map<std::string, BoundProperty, std::less<>> gridProperties;

    REALobject (*RowCell)(REALobject, RBInteger) = nullptr;
    REALobject (*RowWritableCell)(REALobject, RBInteger) = nullptr;
    REALstring (*RowCellText)(REALobject, RBInteger) = nullptr;
    void (*RowSetCellText)(REALobject, RBInteger, REALstring) = nullptr;
    BoundProperty rowItemData;

    void (*SelectionSet)(REALobject, RBInteger, RBInteger) = nullptr;
    BoundProperty firstSelectedRow;
    BoundProperty lastSelectedRow;

    BoundProperty columnHeader;
    BoundProperty columnWidth;
    BoundProperty columnMinWidth;
    BoundProperty columnCellFactoryID;
    BoundProperty columnAlignment;

    BoundProperty cellText;
    BoundProperty cellValue;
    BoundProperty cellChecked;
    BoundProperty cellImage;

    void (*PictureConstructor)(REALobject, REALobject, RBInteger, RBInteger) = nullptr;

    RBInteger (*IndexCount)(REALobject) = nullptr;
    RBInteger (*IndexItem)(REALobject, RBInteger) = nullptr;
};

// Valid after a successful BindGridMembers (LoadGridPlugin runs it).
const GridBindings& Bindings();
bool BindGridMembers(const PluginLibrary& library, QString* error);

// The grid's events the program handles; each must be registered.
const char* const kGridProgramEvents[] = {"ControlCreated",    "CellAction",   "RequestRowData",
                                          "ColumnHeaderClick", "CellDblClick", "SelectionChanged"};

} // namespace plugin
