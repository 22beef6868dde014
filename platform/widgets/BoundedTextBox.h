#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace platform {

// A plain-text box that holds at most a number of lines and of characters. What a paste or a
// drop brings is cut, at the end of a whole line where it can be, to what still fits, and the
// cut is told to the user in an alert with the given text once the paste has ended. The text
// that the program sets itself is kept whole. Plain text is laid out line by line, so what the
// box holds costs only what it shows.
class BoundedTextBox : public QPlainTextEdit {
public:
    explicit BoundedTextBox(QWidget* parent = nullptr);

    void SetBounds(int lines, int characters, const QString& cutMessage);

    // The start of `text` (lines ending in LF) that fits into room for `lineBreaks` more line
    // breaks and `characters` more characters: whole lines without the break after the last, or
    // the start of the first line when not even that fits.
    static QString Fitting(const QString& text, qsizetype lineBreaks, qsizetype characters);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    int lines_ = 0;
    int characters_ = 0;
    QString cutMessage_;
};

} // namespace platform
