#include "platform/widgets/ToolkitFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace platform {

void ApplyToolkitFont() {
    QFont font = QApplication::font();
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

} // namespace platform
