#pragma once

#include "updater/VersionView.h"

#include <memory>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace Ui {
class VersionWindow;
}

// "Check For Updates": the floating window in which update checks report their steps. One
// instance at a time, reached only through instance(), which makes a new, visible window
// whenever none is open; closing the window ends the instance (it deletes itself).
class VersionWindow : public QWidget, public VersionView {
public:
    static constexpr int kCollapsedHeight = 116;
    static constexpr int kExpandedHeight = 240;

    // The open window, or a new one in its design state.
    static VersionWindow& instance();
    static bool IsOpen();
    // The host through which update checks reach the open window.
    static VersionViewHost& Host();

    ~VersionWindow() override;

    // Set when the user cancels a running check (and by a 404 answer); read by the checker.
    bool cancel = false;

    QLabel& StaticText1();
    QLabel& Status();
    QProgressBar& ProgressBar1();
    QPushButton& stopDone();
    QListWidget& Log();
    QToolButton& DisclosureTriangle1();
    QLabel& StaticText3();
    QPushButton& startTry();

    QStringList LogLines();

    // What a check shows, on the controls above.
    bool IsCancelled() const override;
    void SetCancelled(bool cancelled) override;
    QString StatusText() const override;
    void SetStatusText(const QString& text) override;
    void AppendLog(const QString& line) override;
    QString LastLogLine() const override;
    void SetProgress(int percent) override;
    void FillProgress() override;
    void SetReceivedText(const QString& text) override;
    void SetRetryButton(const QString& caption, bool enabled) override;
    void SetRetryEnabled(bool enabled) override;
    void SetStopButton(const QString& caption) override;
    bool IsShown() const override;
    void Show() override;
    void Hide() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    VersionWindow();
    void stopDone_Action();
    void startTry_Action();
    void DisclosureTriangle1_Action();

    std::unique_ptr<Ui::VersionWindow> ui;
};
