// The plug-in's entry point and its registration with the host.
#include "gridplugin/CellFactories.h"
#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/PluginGlobals.h"

#include <cstdlib>

namespace grid {

namespace {

// A host that does not report a version counts as 0.0 and so falls below this limit.
constexpr double kFirstSupportedHost = 5.5;
constexpr double kFirstFourWordMethodHost = 5.9;

// Hosts below 5.9 read three-word method records: they get a copy of the table in that
// form, kept for the life of the process like the records themselves.
REALmethodDefinition* ThreeWordCopy(REALmethodDefinition* methods, RBWord count) {
    // At least one record is allocated, because calloc with a count of zero may return a null
    // pointer.
    auto* copy = static_cast<REALmethodDefinitionV58*>(
        std::calloc(static_cast<std::size_t>(count > 0 ? count : 1), sizeof(REALmethodDefinitionV58)));
    for (RBWord i = 0; i < count; ++i)
        copy[i] = {methods[i].function, methods[i].setterFunction, methods[i].declaration};
    // The cast only makes the pointer fit the methods field. The records behind it are shorter, so
    // plug-in code must not index the result as REALmethodDefinition, nor pass it through
    // ThreeWordCopy a second time.
    return reinterpret_cast<REALmethodDefinition*>(copy);
}

void RegisterClassRecord(REALclassDefinition& definition) {
    // The table has to be swapped before the record reaches the host, which reads it by its own
    // layout.
    if (Globals().hostVersion < kFirstFourWordMethodHost)
        definition.methods = ThreeWordCopy(definition.methods, definition.methodCount);
    host::RegisterClass(&definition);
}

void PluginEntry() {
    PluginGlobals& globals = Globals();
    // Read before anything else, since both the support test and the choice of method layout
    // depend on it.
    globals.hostVersion = host::Version();
    if (globals.hostVersion < kFirstSupportedHost)
        return;
    globals.systemEncoding = REAL_ENCODING_UTF8; // this platform's default text encoding
    FillCellFactoryTable();
    host::LookUpGroupOne();
    globals.keyDownResult = true;

    for (REALclassDefinition* definition : {&gIndexClass, &gPictureClass, &gStyleClass, &gMarkerClass,
                                            &gCellClass, &gRowClass, &gSelectionClass, &gColumnClass})
        RegisterClassRecord(*definition);

    // Looked up after the loop above because the host can name these classes only once they are
    // registered. A null reference makes host::CreateInstance return nullptr.
    globals.cellClass = host::ObjectType("DataGridCell");
    globals.rowClass = host::ObjectType("DataGridRow");
    globals.styleClass = host::ObjectType("DataGridStyle");
    globals.pictureClass = host::ObjectType("DataGridPicture");
    globals.columnClass = host::ObjectType("DataGridColumn");
    globals.selectionClass = host::ObjectType("DataGridSelection");
    globals.indexClass = host::ObjectType("DataGridIndex");

    // The control record has a type of its own, so it cannot go through RegisterClassRecord and
    // gets the same conversion here.
    if (globals.hostVersion < kFirstFourWordMethodHost)
        gGridControl.methods = ThreeWordCopy(gGridControl.methods, gGridControl.methodCount);
    host::RegisterControl(&gGridControl);
}

} // namespace

// Built with its defaults on the first call, so it can be used regardless of the order in which
// static objects are initialised.
PluginGlobals& Globals() {
    static PluginGlobals globals;
    return globals;
}

} // namespace grid

extern "C" __attribute__((visibility("default"))) void REALPluginMain(REALResolver resolver) {
    // Comes first because the two calls below reach the host through this resolver.
    grid::host::KeepResolver(resolver);
    grid::host::RegisterPluginVersion(REAL_PLUGIN_INTERFACE_VERSION);
    grid::PluginEntry();
}
