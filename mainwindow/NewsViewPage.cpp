#include "mainwindow/NewsViewPage.h"

#include "mainwindow/NewsView.h"

#include <QAuthenticator>
#include <QWebEngineCertificateError>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

NewsViewPage::NewsViewPage(NewsView* view) : QWebEnginePage(view), view_(view) {
    // The engine hands an address of a scheme it does not know (ssh:, mailto:, made-up ones) to
    // the desktop by itself once the navigation filter lets it pass; such an address goes nowhere.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // A news page that cannot be loaded leaves the view empty rather than showing the engine's
    // own error page.
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(this, &QWebEnginePage::newWindowRequested, view, [view](QWebEngineNewWindowRequest& request) {
        view->NewWindowRequested(request.requestedUrl());
    });
    refuseRequests();
    refuseScriptWindows();
}

// A window that a script asks for without the user's click is refused in the page itself: the
// engine would make a page for each request before it could be refused here, and a page that asks
// in a loop would cost memory without end. A click lets one window request through (opening a
// window uses the click up), which goes to newWindowRequested as a link that names a window does.
void NewsViewPage::refuseScriptWindows() {
    QWebEngineScript script;
    script.setName(QStringLiteral("refuseScriptWindows"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(
        QStringLiteral("(function() {"
                       "  var open = window.open;"
                       "  var activation = navigator.userActivation;"
                       "  window.open = function() {"
                       "    return activation && activation.isActive ? open.apply(window, arguments) : null;"
                       "  };"
                       "})();"));
    scripts().insert(script);
}

void NewsViewPage::refuseRequests() {
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::selectClientCertificate, this,
            [](QWebEngineClientCertificateSelection selection) { selection.selectNone(); });
    connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError& error) {
        QWebEngineCertificateError refused(error);
        refused.rejectCertificate();
    });
    // An empty authenticator cancels the log-in.
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { *authenticator = QAuthenticator(); });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator, const QString&) {
                *authenticator = QAuthenticator();
            });
}

// Inner frames load on their own, so that a page's embedded parts do not leave it. The engine
// reports a navigation that a page's script starts as a link click too, so a link click counts as
// the user's only when it goes to the link that the user's own click or Enter key chose.
bool NewsViewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (!isMainFrame)
        return true;
    return view_->NavigationStarts(url, type == NavigationTypeLinkClicked && view_->TakeUserChoice(url));
}

// A link that names another window reaches the view through newWindowRequested; the page itself
// opens none.
QWebEnginePage* NewsViewPage::createWindow(WebWindowType type) {
    (void)type;
    return nullptr;
}

QStringList NewsViewPage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                                      const QStringList& acceptedMimeTypes) {
    (void)mode;
    (void)oldFiles;
    (void)acceptedMimeTypes;
    return {};
}

void NewsViewPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg) {
    (void)securityOrigin;
    (void)msg;
}

// Also the leave-page question: the page stays.
bool NewsViewPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) {
    (void)securityOrigin;
    (void)msg;
    return false;
}

// As Cancel would: the script gets null.
bool NewsViewPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                                    const QString& defaultValue, QString* result) {
    (void)securityOrigin;
    (void)msg;
    (void)defaultValue;
    (void)result;
    return false;
}
