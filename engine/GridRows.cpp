#include "engine/GridRows.h"

#include "core/RecordSet.h"
#include "platform/plugin/DataGridRow.h"

namespace {

// The fields of each row in their query order; the readers below take them by these positions.
enum DomainListField { listId = 1, listName, listKeyword, listCreated };
enum DomainNameField {
    nameText = 1,
    firstStatus,
    nameId = firstStatus + static_cast<int>(kTopLevelDomains.size()),
    nameSelected
};
enum RegisterDomainField { registerId = 1, registerName, registerAdded, registerSelected };

int integer(const RecordSet& record, int field) {
    return static_cast<int>(record.Integer(field));
}

} // namespace

QString DomainListRow::Fields() {
    return QStringLiteral("ID, cListName, cListKeyword, tCreate");
}

DomainListRow::DomainListRow(const RecordSet& record)
    : id(record.Text(listId)), name(record.Text(listName)), keyword(record.Text(listKeyword)),
      created(record.Text(listCreated)) {}

QString DomainNameRow::Fields() {
    return QStringLiteral("cDomainName, ") + StatusColumnList() + QStringLiteral(", ID, lSelected");
}

DomainNameRow::DomainNameRow(const RecordSet& record)
    : id(record.Text(nameId)), name(record.Text(nameText)), selected(integer(record, nameSelected)),
      statuses() {
    for (std::size_t domain = 0; domain < statuses.size(); ++domain)
        statuses[domain] = integer(record, firstStatus + static_cast<int>(domain));
}

QString RegisterDomainRow::Fields() {
    return QStringLiteral("ID, cDomainName, tAdded, lSelected");
}

RegisterDomainRow::RegisterDomainRow(const RecordSet& record)
    : id(record.Text(registerId)), name(record.Text(registerName)), added(record.Text(registerAdded)),
      selected(integer(record, registerSelected)) {}

void FillDomainListRow(plugin::DataGridRow& row, const RecordSet& record) {
    const DomainListRow list(record);
    row.SetItemData(list.id);
    row.CellText(1, list.name);
    row.CellText(2, list.keyword);
    row.CellText(3, list.created);
}

void FillDomainNameRow(plugin::DataGridRow& row, const RecordSet& record, const StatusCell& statusCell) {
    const DomainNameRow name(record);
    row.SetItemData(name.id);
    row.CellText(1, name.name);
    // After the text: the value then goes to the row's own cell, not the column's shared one.
    row.Cell(1).SetValue(name.selected);
    for (int domain = 0; domain < static_cast<int>(name.statuses.size()); ++domain)
        statusCell(row, DomainNameRow::StatusGridColumn(domain), domain,
                   name.statuses[static_cast<std::size_t>(domain)]);
}

void FillRegisterDomainRow(plugin::DataGridRow& row, const RecordSet& record) {
    const RegisterDomainRow name(record);
    row.SetItemData(name.id);
    row.CellText(1, name.name);
    row.Cell(1).SetValue(name.selected);
    row.CellText(2, name.added);
}
