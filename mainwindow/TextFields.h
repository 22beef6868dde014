#pragma once

#include <limits>
#include <QLineEdit>

// For the text fields that have no length limit. Qt caps a field at 32,767 characters by
// default, which would cut a longer text silently: the program would then store one text and
// work from another.
inline void RemoveLengthLimit(QLineEdit& field) {
    field.setMaxLength(std::numeric_limits<int>::max());
}
