#include "core/RecordSet.h"

#include "core/LeadingNumber.h"
#include "platform/ExactUtf8.h"

#include <bit>

RecordSet::RecordSet(QStringList columns) : columns_(std::move(columns)) {}

void RecordSet::AddNull() {
    addField({});
}

void RecordSet::AddInteger(qint64 value) {
    addField({value, 0, Type::Integer});
}

void RecordSet::AddDouble(double value) {
    // The double's bits are kept unchanged in the integer slot and cast back in field(), so no
    // precision is lost.
    addField({std::bit_cast<qint64>(value), 0, Type::Double});
}

void RecordSet::addField(const Field& field) {
    if (fieldBlocks_.empty() || fieldBlocks_.back().size() == kFieldsPerBlock)
        fieldBlocks_.emplace_back().reserve(kFieldsPerBlock);
    fieldBlocks_.back().push_back(field);
}

void RecordSet::AddText(std::string_view utf8) {
    addBytes(Type::Text, utf8);
}

void RecordSet::AddBlob(std::string_view bytes) {
    addBytes(Type::Blob, bytes);
}

void RecordSet::addBytes(Type type, std::string_view bytes) {
    // The offset must be taken before the bytes are appended. An empty text still gets a field of
    // its own type, which keeps it distinct from null; the size has to fit in 32 bits.
    addField({bytes_.size(), static_cast<qint32>(bytes.size()), type});
    if (!bytes.empty())
        bytes_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The row must have received exactly one field per column: rows are found by multiplication, so a
// missing or extra field would shift every later row.
void RecordSet::EndRow() {
    ++rowCount_;
    if (cursor_ < 0)
        cursor_ = 0;
}

// Stops one past the last row, from where MovePrevious returns to the last row.
void RecordSet::MoveNext() {
    if (cursor_ < RecordCount())
        ++cursor_;
}

void RecordSet::MovePrevious() {
    if (cursor_ >= 0)
        --cursor_;
}

const RecordSet::Field* RecordSet::current(int position) const {
    if (AtEnd() || position < 1 || position > FieldCount())
        return nullptr;
    const std::size_t index = static_cast<std::size_t>(cursor_) * columns_.size() + (position - 1);
    return &fieldBlocks_[index / kFieldsPerBlock][index % kFieldsPerBlock];
}

QVariant RecordSet::field(int position) const {
    const Field* found = current(position);
    if (!found)
        return {};
    switch (found->type) {
    case Type::Null:
        return {};
    case Type::Integer:
        return QVariant(static_cast<qlonglong>(found->value));
    case Type::Double:
        return std::bit_cast<double>(found->value);
    case Type::Text:
        return platform::ExactTextFromUtf8(bytes_.constData() + found->value, found->size);
    case Type::Blob:
        return QByteArray(bytes_.constData() + found->value, found->size);
    }
    return {};
}

int RecordSet::FieldPosition(const QString& column) const {
    // When two columns share a name, the first one wins. The 0 for a missing name is a position
    // that current() rejects, so the readers by name need no check of their own.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString RecordSet::Text(int position) const {
    const Field* found = current(position);
    if (found && found->type == Type::Text)
        return platform::ExactTextFromUtf8(bytes_.constData() + found->value, found->size);
    return field(position).toString();
}
QString RecordSet::Text(const QString& column) const {
    return Text(FieldPosition(column));
}

qint64 RecordSet::Integer(int position) const {
    if (const Field* found = current(position); found && found->type == Type::Integer)
        return found->value;
    const QVariant value = field(position);
    // Text is parsed by its leading digits, because QVariant's own conversion would turn "12abc"
    // into 0.
    if (value.typeId() == QMetaType::QString)
        return LeadingInteger(value.toString());
    return value.toLongLong();
}
qint64 RecordSet::Integer(const QString& column) const {
    return Integer(FieldPosition(column));
}

bool RecordSet::Boolean(int position) const {
    if (const Field* found = current(position); found && found->type == Type::Integer)
        return found->value != 0;
    const QVariant value = field(position);
    // Text counts as true when it is "true" in any letter case or begins with a nonzero number, so
    // "1x" is true and "yes" is false.
    if (value.typeId() == QMetaType::QString)
        return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               Integer(position) != 0;
    return value.toLongLong() != 0;
}
bool RecordSet::Boolean(const QString& column) const {
    return Boolean(FieldPosition(column));
}
