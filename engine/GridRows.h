#pragma once

#include "engine/TopLevelDomains.h"

#include <functional>
#include <QString>

class RecordSet;
namespace plugin {
class DataGridRow;
}

// The rows of the three engine grids: which field of each grid's query holds what. A view's
// query takes its field list from Fields(), a row filler reads a record into the named fields,
// and the Fill functions put them into a grid row, so the order lives here alone.

// A saved domain list on the "Lists" tab: its ID and the three shown columns.
struct DomainListRow {
    static QString Fields();
    // The record's current row.
    explicit DomainListRow(const RecordSet& record);

    QString id; // as the row's item data keeps it
    QString name;
    QString keyword;
    QString created;
};

// A candidate name on the "Generate Domain Names" tab: the ticked name in column 1 and one status
// column for each top-level domain after it, in the order of kTopLevelDomains.
struct DomainNameRow {
    static QString Fields();
    explicit DomainNameRow(const RecordSet& record);

    // The grid's columns: the name's and the status columns.
    static constexpr int kGridColumns = 1 + static_cast<int>(kTopLevelDomains.size());
    // The grid column that shows a domain's status, by the domain's index in kTopLevelDomains.
    static constexpr int StatusGridColumn(int domain) { return domain + 2; }
    // The domain whose status a grid column shows, or -1 for the name's column and any other.
    static constexpr int GridColumnDomain(int column) {
        return column >= StatusGridColumn(0) && column <= kGridColumns ? column - StatusGridColumn(0) : -1;
    }

    QString id;
    QString name;
    int selected; // the stored tick, the name cell's value
    PerDomain<int> statuses;
};

// A name on the registration list: the ticked name and the date it was added.
struct RegisterDomainRow {
    static QString Fields();
    explicit RegisterDomainRow(const RecordSet& record);

    QString id;
    QString name;
    QString added;
    int selected;
};

// Shows one status of a names row in its grid cell: its status column, the domain's index in
// kTopLevelDomains and its status code.
using StatusCell = std::function<void(plugin::DataGridRow& row, int column, int domain, int status)>;

void FillDomainListRow(plugin::DataGridRow& row, const RecordSet& record);
void FillDomainNameRow(plugin::DataGridRow& row, const RecordSet& record, const StatusCell& statusCell);
void FillRegisterDomainRow(plugin::DataGridRow& row, const RecordSet& record);
