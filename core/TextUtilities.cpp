// The small text and message operations of App.
#include "core/App.h"

#include "platform/Dialogs.h"

#include <cmath>
#include <QFont>
#include <QFontMetricsF>

QString App::BooleanTo01(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString App::CleanString(const QString& text, const QString& classes) {
    const bool letters = classes.contains(u'A');
    const bool digits = classes.contains(u'N');
    const bool spaces = classes.contains(u'S');
    const bool hyphens = classes.contains(u'-');
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The order of the class letters does not matter, but their case does. S keeps the
        // apostrophe as well as the space. Other characters are dropped, not replaced: "Joe's
        // café-2" with "ANS" gives "Joe's caf2".
        const bool keep = (letters && ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))) ||
                          (digits && u >= u'0' && u <= u'9') || (spaces && (u == u' ' || u == u'\'')) ||
                          (hyphens && u == u'-');
        if (keep)
            cleaned.append(c);
    }
    return cleaned;
}

// Trimming comes last because the filter can expose a space at an end: "- Anna" becomes " Anna",
// then "Anna".
QString App::CleanName(const QString& text) {
    return CleanString(text, QStringLiteral("ANS")).trimmed();
}

QString App::MessageBox(const QString& message, const QString& /*buttons: not read*/, const QString& title) {
    platform::DialogRequest request;
    request.icon = platform::DialogRequest::Icon::Caution;
    request.title = title;
    request.text = message;
    request.buttons = {QStringLiteral("Yes, delete"), QStringLiteral("No, Cancel")};
    request.defaultButton = 0;
    request.escapeButton = 1; // the answer that deletes nothing
    // The cases follow the positions in the button list, so both must change together. Any other
    // result gives an empty text, which IsYes counts as no.
    switch (platform::ShowDialog(request)) {
    case 0:
        return QStringLiteral("YES");
    case 1:
        return QStringLiteral("NO");
    default:
        return QString();
    }
}

bool App::IsYes(const QString& answer) {
    return answer.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
}

// Measures one run of text in the regular weight. A size of zero or less leaves the font's default
// size; a fractional width is rounded up, so 41.2 becomes 42.
int App::StringLength(const QString& text, const QString& fontName, int pointSize) {
    if (text.isEmpty())
        return 0;
    QFont font(fontName);
    // Sizes are points at 72 dpi, that is, pixels.
    if (pointSize > 0)
        font.setPixelSize(pointSize);
    font.setBold(false);
    font.setItalic(false);
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}
