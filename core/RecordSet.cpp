#include "core/RecordSet.h"

#include "core/LeadingNumber.h"

RecordSet::RecordSet(QStringList columns, std::vector<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
    MoveFirst();
}

QString RecordSet::ColumnName(int position) const {
    return position >= 1 && position <= FieldCount() ? columns_[position - 1] : QString();
}

void RecordSet::MoveNext() {
    if (cursor_ < RecordCount())
        ++cursor_;
}

void RecordSet::MovePrevious() {
    if (cursor_ >= 0)
        --cursor_;
}

QVariant RecordSet::field(int position) const {
    if (AtEnd() || position < 1 || position > FieldCount())
        return {};
    return rows_[cursor_][position - 1];
}

int RecordSet::FieldPosition(const QString& column) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString RecordSet::Text(int position) const {
    return field(position).toString();
}
QString RecordSet::Text(const QString& column) const {
    return Text(FieldPosition(column));
}

qint64 RecordSet::Integer(int position) const {
    const QVariant value = field(position);
    if (value.typeId() == QMetaType::QString)
        return LeadingInteger(value.toString());
    return value.toLongLong();
}
qint64 RecordSet::Integer(const QString& column) const {
    return Integer(FieldPosition(column));
}

bool RecordSet::Boolean(int position) const {
    const QVariant value = field(position);
    if (value.typeId() == QMetaType::QString)
        return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               Integer(position) != 0;
    return value.toLongLong() != 0;
}
bool RecordSet::Boolean(const QString& column) const {
    return Boolean(FieldPosition(column));
}
