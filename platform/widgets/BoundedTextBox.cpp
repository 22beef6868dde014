#include "platform/widgets/BoundedTextBox.h"

#include "platform/Dialogs.h"

#include <limits>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace platform {

BoundedTextBox::BoundedTextBox(QWidget* parent)
    : QPlainTextEdit(parent), lines_(std::numeric_limits<int>::max()),
      characters_(std::numeric_limits<int>::max()) {}

void BoundedTextBox::SetBounds(int lines, int characters, const QString& cutMessage) {
    lines_ = lines;
    characters_ = characters;
    cutMessage_ = cutMessage;
}

QString BoundedTextBox::Fitting(const QString& text, qsizetype lineBreaks, qsizetype characters) {
    if (text.size() <= characters && text.count(u'\n') <= lineBreaks)
        return text;
    // Lines 0 to i keep i line breaks and end where line i ends.
    qsizetype end = -1;
    qsizetype lineStart = 0;
    for (qsizetype breaks = 0; breaks <= lineBreaks; ++breaks) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        if (lineEnd > characters)
            break;
        end = lineEnd;
        lineStart = lineEnd + 1;
    }
    if (end < 0)
        return lineBreaks < 0 ? QString() : text.left(qMax(characters, qsizetype(0)));
    return text.left(end);
}

void BoundedTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    // What the box keeps around the insertion: all but the selection that the insertion replaces.
    const QString replaced = textCursor().selectedText();
    const qsizetype heldLines = document()->blockCount() - replaced.count(QChar::ParagraphSeparator);
    const qsizetype heldCharacters = document()->characterCount() - 1 - replaced.size();
    QMimeData kept;
    kept.setText(Fitting(text, lines_ - heldLines, characters_ - heldCharacters));
    QPlainTextEdit::insertFromMimeData(&kept);
    if (kept.text().size() < text.size())
        // Once the paste or the drop has ended: a drop's source waits for its answer.
        QMetaObject::invokeMethod(
            this, [message = cutMessage_] { Alert(message); }, Qt::QueuedConnection);
}

} // namespace platform
