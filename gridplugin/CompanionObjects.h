// New companion objects wrapping inner objects. Each answers a host instance holding one
// reference for the caller (and one reference on the inner object), or nullptr when the
// host makes no instance or there is nothing to wrap.
#pragma once

#include "pluginabi/PluginABI.h"

#include <vector>

namespace grid {

class CCell;
class CColumn;
class CMatrix;
class CPicture;
class CRow;
class CStyle;
class ESelectionModel;

REALobject NewCellObject(CCell* cell);
REALobject NewColumnObject(CColumn* column);
REALobject NewStyleObject(CStyle* style);
REALobject NewPictureObject(CPicture* picture);
REALobject NewRowObject(CRow* row, CMatrix* matrix);
REALobject NewSelectionObject(REALcontrolInstance control, ESelectionModel* model);
REALobject NewIndexObject(const std::vector<int32_t>& items);

} // namespace grid
