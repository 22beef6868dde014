#pragma once

#include <QString>

// The statement texts that create a new database file and fill its seed rows.
namespace DatabaseSchema {

QString SchemaBatch();
QString SeedBatch();

} // namespace DatabaseSchema
