#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// The effects the program has outside its own windows. The real services use Qt; tests install
// a recording implementation, so that no test opens a browser or touches the user's clipboard.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void SetClipboardText(const QString& text) = 0;
    virtual QString ClipboardText() const = 0;
    // Opens the address in the default browser; never through a shell.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Opens a file with its default application.
    virtual bool OpenFile(const QString& path) = 0;
    virtual void Beep() = 0;
};

// The services in effect: the installed ones, or Qt's.
Desktop& DesktopServices();

// Installs services (tests); nullptr restores Qt's. The caller keeps ownership.
void SetDesktopServices(Desktop* services);

} // namespace platform
