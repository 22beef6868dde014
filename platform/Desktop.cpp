#include "platform/Desktop.h"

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
    return IsWebAddress(url) && OpenWebAddress(url);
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
