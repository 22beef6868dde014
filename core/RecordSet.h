#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The rows of one query, read whole into memory, with a cursor that moves both ways. A new
// record set stands on its first row. Fields are found by column name (letter case ignored) or
// by position counted from 1; an empty or missing field reads as empty text, 0 or false.
class RecordSet {
public:
    RecordSet(QStringList columns, std::vector<QVariantList> rows);

    int RecordCount() const { return static_cast<int>(rows_.size()); }
    int FieldCount() const { return static_cast<int>(columns_.size()); }
    QString ColumnName(int position) const;
    // The position of a column, found by name as the field readers find it; 0 when it is missing.
    int FieldPosition(const QString& column) const;

    bool AtEnd() const { return cursor_ < 0 || cursor_ >= RecordCount(); }
    bool BOF() const { return cursor_ < 0; }
    void MoveFirst() { cursor_ = RecordCount() > 0 ? 0 : -1; }
    void MoveLast() { cursor_ = RecordCount() - 1; }
    void MoveNext();
    void MovePrevious();
    // The current row counted from 1; 0 before the first row, RecordCount() + 1 after the last.
    int Position() const { return cursor_ + 1; }

    QString Text(int position) const;
    QString Text(const QString& column) const;
    qint64 Integer(int position) const;
    qint64 Integer(const QString& column) const;
    bool Boolean(int position) const;
    bool Boolean(const QString& column) const;

private:
    QVariant field(int position) const;

    QStringList columns_;
    std::vector<QVariantList> rows_;
    int cursor_ = 0;
};
