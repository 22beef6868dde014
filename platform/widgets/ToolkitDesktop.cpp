#include "platform/widgets/ToolkitDesktop.h"

#include "platform/Desktop.h"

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

} // namespace

void InstallToolkitDesktop() {
    static QtDesktop qtDesktop;
    SetToolkitDesktop(&qtDesktop);
}

} // namespace platform
