#include "tests/support/DesktopRecorder.h"

DesktopRecorder::DesktopRecorder() {
    platform::SetDesktopServices(this);
}
DesktopRecorder::~DesktopRecorder() {
    platform::SetDesktopServices(nullptr);
}

bool DesktopRecorder::OpenWebAddress(const QUrl& url) {
    openedUrls.push_back(url);
    return browserStarts;
}

bool DesktopRecorder::OpenFile(const QString& path) {
    openedFiles.append(path);
    return filesOpen;
}
