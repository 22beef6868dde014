#pragma once

#include "platform/Desktop.h"

#include <QStringList>
#include <QUrl>
#include <vector>

// Stands in for the clipboard, the browser and the file opener while it lives, and records
// what the program asked of them: openedUrls holds the addresses that reached the browser, which
// starts unless browserStarts is false; openedFiles the files handed to their applications, which
// open unless filesOpen is false.
class DesktopRecorder : public platform::Desktop {
public:
    DesktopRecorder();
    ~DesktopRecorder() override;

    void SetClipboardText(const QString& text) override { clipboard = text; }
    QString ClipboardText() const override { return clipboard; }
    bool OpenFile(const QString& path) override;
    void Beep() override { ++beeps; }

    QString clipboard;
    std::vector<QUrl> openedUrls;
    bool browserStarts = true;
    QStringList openedFiles;
    bool filesOpen = true;
    int beeps = 0;

protected:
    bool OpenWebAddress(const QUrl& url) override;
};
