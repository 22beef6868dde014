#pragma once

// Lets GoogleTest print Qt's text and geometry types readably in failure messages. A test source
// that compares such values includes it.
#include <ostream>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << "QSize(" << s.width() << " x " << s.height() << ')';
}
