#pragma once

#include <QWebEnginePage>

class NewsView;

// The news view's page. It hands every main-frame navigation, and every link that names another
// window, to its view; whatever else a page asks for it answers at once, without a window, with
// the answer that changes nothing: the script dialogs (alert, confirm, prompt and the leave-page
// question), file choosers, permissions, full screen, protocol handlers, file-system access,
// client certificates and log-ins. A window that a script asks for without the user's click is
// refused in the page. Addresses of other schemes than the engine's own go nowhere.
class NewsViewPage : public QWebEnginePage {
public:
    explicit NewsViewPage(NewsView* view);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;

private:
    void refuseRequests();
    void refuseScriptWindows();

    NewsView* view_;
};
