#include "platform/Desktop.h"

#include "platform/Dialogs.h"
#include "platform/WebAddress.h"

namespace platform {
namespace {

class NoDesktop final : public Desktop {
public:
    void SetClipboardText(const QString&) override {}
    QString ClipboardText() const override { return {}; }
    bool OpenFile(const QString&) override { return false; }
    void Beep() override {}

protected:
    bool OpenWebAddress(const QUrl&) override { return false; }
};

Desktop* installed = nullptr;
Desktop* toolkit = nullptr;

} // namespace

bool Desktop::OpenUrl(const QUrl& url) {
    return IsWebAddress(url) && !IsTooLongToOpen(url) && OpenWebAddress(url);
}

bool IsTooLongToOpen(const QUrl& url) {
    // Measures the encoded form, where a non-ASCII letter grows: "é" becomes %C3%A9, six bytes.
    return url.toEncoded().size() > kLongestOpenableAddress;
}

void SayCannotOpen(const QUrl& url, const QString& failure) {
    // Other schemes and empty addresses are refused quietly, as OpenUrl says: there was no
    // page to open.
    if (!IsWebAddress(url))
        return;
    QString text =
        failure.isEmpty() ? QStringLiteral("The page could not be opened in your web browser.") : failure;
    if (IsTooLongToOpen(url))
        text += QStringLiteral("\n\nIts address is longer than the %1 KB that the system lets a program hand "
                               "to the browser.")
                    .arg((kLongestOpenableAddress + 1) / 1024);
    Alert(text);
}

bool OpenUrlOrSay(const QUrl& url, const QString& failure) {
    if (DesktopServices().OpenUrl(url))
        return true;
    SayCannotOpen(url, failure);
    return false;
}

Desktop& DesktopServices() {
    static NoDesktop none;
    if (installed)
        return *installed;
    return toolkit ? *toolkit : none;
}

void SetDesktopServices(Desktop* services) {
    installed = services;
}

void SetToolkitDesktop(Desktop* services) {
    toolkit = services;
}

} // namespace platform
