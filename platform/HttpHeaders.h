#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

// The header block of an HTTP answer, in the order it arrived. Names are looked up without
// regard to letter case, as HTTP prescribes.
class HttpHeaders {
public:
    using Pairs = QList<QPair<QByteArray, QByteArray>>;

    HttpHeaders() = default;
    explicit HttpHeaders(Pairs pairs) : pairs_(std::move(pairs)) {}

    // The value of the first header of that name, empty text when there is none.
    QString Value(const QString& name) const;
    bool Contains(const QString& name) const;
    const Pairs& All() const { return pairs_; }

private:
    Pairs pairs_;
};

} // namespace platform
