/*
 * Routes the program's outside effects through one replaceable object: DesktopServices hands out
 * the installed implementation or else a Qt one built on first use, and OpenUrl checks the address
 * before either one's OpenWebAddress runs.
 */
#include "platform/Desktop.h"

#include "platform/WebAddress.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>

namespace platform {
namespace {

class QtDesktop final : public Desktop {
public:
    void SetClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString ClipboardText() const override { return QGuiApplication::clipboard()->text(); }
    bool OpenFile(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    void Beep() override { QApplication::beep(); }

protected:
    bool OpenWebAddress(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Not owned: whoever installs services must reset this before destroying them, or DesktopServices
// returns a dangling reference.
Desktop* installed = nullptr;

} // namespace

bool Desktop::OpenUrl(const QUrl& url) {
    return IsWebAddress(url) && OpenWebAddress(url);
}

Desktop& DesktopServices() {
    static QtDesktop qtDesktop;
    return installed ? *installed : qtDesktop;
}

void SetDesktopServices(Desktop* services) {
    installed = services;
}

} // namespace platform
