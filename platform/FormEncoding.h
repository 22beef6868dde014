#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

// Form fields of a POST, in order, and their "application/x-www-form-urlencoded" body: names
// and values percent-encoded, pairs joined by "&".
using FormFields = QList<QPair<QString, QString>>;
QByteArray EncodeForm(const FormFields& fields);

} // namespace platform
