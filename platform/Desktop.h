#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// The effects the program has outside its own windows. The real services are the toolkit's,
// which the widget layer installs at start-up; tests install a recording implementation, so that
// no test opens a browser or touches the user's clipboard.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void SetClipboardText(const QString& text) = 0;
    virtual QString ClipboardText() const = 0;
    // Opens the address in the default browser when it is a web address, and refuses any other
    // quietly (returns false): the addresses come from pages, settings, branding files and
    // services, and the desktop would start whatever handler it has for another scheme. A mailto
    // address is refused too: its handler is the mail client, which takes attachments named in
    // the address, and none of the program's own addresses is one. An address too long for the
    // browser to be started with it (IsTooLongToOpen) is refused without trying.
    bool OpenUrl(const QUrl& url);
    // Opens a file with its default application.
    virtual bool OpenFile(const QString& path) = 0;
    virtual void Beep() = 0;

protected:
    // Hands a web address to the default browser; never through a shell.
    virtual bool OpenWebAddress(const QUrl& url) = 0;
};

// The services in effect: the installed ones, or the toolkit's.
Desktop& DesktopServices();

// The browser is started with the address as one program argument, which the system takes up to
// 128 KiB long (MAX_ARG_STRLEN), its terminating zero included: no browser starts with a longer
// one.
constexpr qsizetype kLongestOpenableAddress = 128 * 1024 - 1;
bool IsTooLongToOpen(const QUrl& url);

// Tells the user through the dialog seam that the browser could not be started with the web
// address: `failure`, or by default that the page could not be opened, followed by the reason
// when the address is too long. Says nothing of an address that is not a web address.
void SayCannotOpen(const QUrl& url, const QString& failure = QString());

// Opens the address as OpenUrl does, and says so when the browser could not be started with it.
// Returns whether the browser was started.
bool OpenUrlOrSay(const QUrl& url, const QString& failure = QString());

// Installs services (tests); nullptr restores the toolkit's. The caller keeps ownership.
void SetDesktopServices(Desktop* services);

// The toolkit's services, installed by the widget layer at start-up; until then every effect
// does nothing and reports that it did not happen. The caller keeps ownership.
void SetToolkitDesktop(Desktop* services);

} // namespace platform
