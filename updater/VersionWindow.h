#pragma once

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
class VersionWindow : public QWidget {
public:
    static constexpr int kCollapsedHeight = 116;
    static constexpr int kExpandedHeight = 240;

    // The open window, or a new one in its design state.
    static VersionWindow& instance();
    static bool IsOpen();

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

    // Appends a row to the log; rows are never removed.
    void AppendLog(const QString& line);
    // The last row of the log, empty text when it has none.
    QString LastLogLine();
    QStringList LogLines();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    VersionWindow();
    void stopDone_Action();
    void startTry_Action();
    void DisclosureTriangle1_Action();

    std::unique_ptr<Ui::VersionWindow> ui;
};
