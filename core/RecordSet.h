#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string_view>
#include <vector>

// The rows of one query, read whole into memory, with a cursor that moves both ways. A new
// record set stands on its first row. Fields are found by column name (letter case ignored) or
// by position counted from 1; an empty or missing field reads as empty text, 0 or false.
//
// The fields of all rows lie in a few large blocks, a row after the other, and the bytes of all
// texts and blobs in one buffer; a text becomes a QString only when it is read, so that reading a
// large query costs no allocation per row or per text, and a block, once full, never moves.
class RecordSet {
public:
    explicit RecordSet(QStringList columns);

    // The fields of a row are added in column order; EndRow closes the row.
    void AddNull();
    void AddInteger(qint64 value);
    void AddDouble(double value);
    void AddText(std::string_view utf8);
    void AddBlob(std::string_view bytes);
    void EndRow();

    int RecordCount() const { return rowCount_; }
    int FieldCount() const { return static_cast<int>(columns_.size()); }
    // The position of a column, found by name as the field readers find it; 0 when it is missing.
    int FieldPosition(const QString& column) const;

    bool AtEnd() const { return cursor_ < 0 || cursor_ >= RecordCount(); }
    bool BOF() const { return cursor_ < 0; }
    void MoveFirst() { cursor_ = RecordCount() > 0 ? 0 : -1; }
    void MoveLast() { cursor_ = RecordCount() - 1; }
    void MoveNext();
    void MovePrevious();
    // Stands on the row counted from 1; a position outside the rows stands after the last.
    void MoveTo(int position) {
        cursor_ = position >= 1 && position <= RecordCount() ? position - 1 : RecordCount();
    }
    // The current row counted from 1; 0 before the first row, RecordCount() + 1 after the last.
    int Position() const { return cursor_ + 1; }

    QString Text(int position) const;
    QString Text(const QString& column) const;
    qint64 Integer(int position) const;
    qint64 Integer(const QString& column) const;
    bool Boolean(int position) const;
    bool Boolean(const QString& column) const;

private:
    enum class Type : quint8 { Null, Integer, Double, Text, Blob };
    struct Field {
        qint64 value = 0; // the integer, the bits of the double, or where the bytes begin
        qint32 size = 0;  // the number of bytes of a text or blob
        Type type = Type::Null;
    };

    static constexpr std::size_t kFieldsPerBlock = 4096;

    void addField(const Field& field);
    const Field* current(int position) const;
    QVariant field(int position) const;
    void addBytes(Type type, std::string_view bytes);

    QStringList columns_;
    std::vector<std::vector<Field>> fieldBlocks_; // each holds at most kFieldsPerBlock
    QByteArray bytes_;
    int rowCount_ = 0;
    int cursor_ = -1;
};
