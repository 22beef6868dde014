#pragma once

#include <QString>

// The outcome of one call to the database: success, or the database's error code and message.
struct SqlStatus {
    int code = 0; // SQLite's result code; 0 on success
    QString message;

    bool ok() const { return code == 0; }
    static SqlStatus success() { return {}; }
};
