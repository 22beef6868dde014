#include "updater/VersionWindow.h"

#include "platform/widgets/CancelKey.h"
#include "updater/VersionCheck.h"

#include "ui_VersionWindow.h"

#include <algorithm>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The open window; cleared as soon as it closes, so that the next access makes a new one even
// before the closed one has been deleted.
VersionWindow* openWindow = nullptr;

} // namespace

// The window deletes itself after closing, so a returned reference must not be kept across
// anything that lets the user close it; call again instead. An open but hidden window is returned
// as it is, still hidden.
VersionWindow& VersionWindow::instance() {
    if (!openWindow) {
        openWindow = new VersionWindow;
        openWindow->show();
    }
    return *openWindow;
}

bool VersionWindow::IsOpen() {
    return openWindow != nullptr;
}

VersionViewHost& VersionWindow::Host() {
    class WindowHost : public VersionViewHost {
    public:
        VersionView& OpenView() override { return instance(); }
        void CloseView() override {
            // Tests the pointer directly, since instance() would create a window just to close it.
            if (openWindow)
                openWindow->close();
        }
    };
    static WindowHost host;
    return host;
}

VersionWindow::VersionWindow() : QWidget(nullptr, Qt::Tool), ui(std::make_unique<Ui::VersionWindow>()) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // A floating window without a close box: it closes through its right button only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(width(), kCollapsedHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The right button has the cancel role: Escape presses it.
    platform::SetCancelButton(this, ui->stopDone);
    connect(ui->stopDone, &QPushButton::clicked, this, [this] { stopDone_Action(); });
    connect(ui->startTry, &QPushButton::clicked, this, [this] { startTry_Action(); });
    connect(ui->DisclosureTriangle1, &QToolButton::toggled, this, [this] { DisclosureTriangle1_Action(); });
}

// By the time a closed window is deleted, openWindow may already point to its successor, hence the
// comparison. Defined here because destroying the unique_ptr needs the complete Ui type.
VersionWindow::~VersionWindow() {
    if (openWindow == this)
        openWindow = nullptr;
}

QLabel& VersionWindow::StaticText1() {
    return *ui->StaticText1;
}
QLabel& VersionWindow::Status() {
    return *ui->Status;
}
QProgressBar& VersionWindow::ProgressBar1() {
    return *ui->ProgressBar1;
}
QPushButton& VersionWindow::stopDone() {
    return *ui->stopDone;
}
QListWidget& VersionWindow::Log() {
    return *ui->Log;
}
QToolButton& VersionWindow::DisclosureTriangle1() {
    return *ui->DisclosureTriangle1;
}
QLabel& VersionWindow::StaticText3() {
    return *ui->StaticText3;
}
QPushButton& VersionWindow::startTry() {
    return *ui->startTry;
}

void VersionWindow::AppendLog(const QString& line) {
    ui->Log->addItem(line);
    ui->Log->scrollToBottom();
}

QString VersionWindow::LastLogLine() const {
    const int count = ui->Log->count();
    return count == 0 ? QString() : ui->Log->item(count - 1)->text();
}

bool VersionWindow::IsCancelled() const {
    return cancel;
}

void VersionWindow::SetCancelled(bool cancelled) {
    cancel = cancelled;
}

QString VersionWindow::StatusText() const {
    return ui->Status->text();
}

void VersionWindow::SetStatusText(const QString& text) {
    ui->Status->setText(text);
}

void VersionWindow::SetProgress(int percent) {
    // QProgressBar ignores a value outside its range and keeps the old one; clamping moves the bar
    // to the nearer end instead, so with a maximum of 100, 130 shows as 100.
    ui->ProgressBar1->setValue(std::clamp(percent, ui->ProgressBar1->minimum(), ui->ProgressBar1->maximum()));
}

void VersionWindow::FillProgress() {
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
}

void VersionWindow::SetReceivedText(const QString& text) {
    ui->StaticText3->setText(text);
}

void VersionWindow::SetRetryButton(const QString& caption, bool enabled) {
    ui->startTry->setText(caption);
    ui->startTry->setEnabled(enabled);
}

void VersionWindow::SetRetryEnabled(bool enabled) {
    ui->startTry->setEnabled(enabled);
}

void VersionWindow::SetStopButton(const QString& caption) {
    ui->stopDone->setText(caption);
}

bool VersionWindow::IsShown() const {
    return isVisible();
}

void VersionWindow::Show() {
    show();
}

// Hiding is not closing: openWindow stays set, so IsOpen() remains true and the log is kept.
void VersionWindow::Hide() {
    hide();
}

QStringList VersionWindow::LogLines() {
    QStringList lines;
    for (int row = 0; row < ui->Log->count(); ++row)
        lines.append(ui->Log->item(row)->text());
    return lines;
}

void VersionWindow::closeEvent(QCloseEvent* event) {
    if (openWindow == this)
        openWindow = nullptr;
    QWidget::closeEvent(event);
}

// The caption is the button's state, so text passed to SetStopButton also selects what a click
// does; an unknown caption does nothing. Cancelling takes one click and leaves the window open as
// "Close"; a second click closes it.
void VersionWindow::stopDone_Action() {
    const QString caption = ui->stopDone->text();
    if (caption.compare(u"Cancel", Qt::CaseInsensitive) == 0) {
        cancel = true;
        ui->Status->setText(QStringLiteral("Operation Cancelled"));
        ui->startTry->setText(QStringLiteral("Retry"));
        ui->stopDone->setText(QStringLiteral("Close"));
    } else if (caption.compare(u"Done", Qt::CaseInsensitive) == 0 ||
               caption.compare(u"Close", Qt::CaseInsensitive) == 0) {
        // Deletion on close is deferred to the event loop, so the object still exists while this
        // click returns.
        close();
    }
}

void VersionWindow::startTry_Action() {
    VersionCheck::Start(false);
}

void VersionWindow::DisclosureTriangle1_Action() {
    const bool open = ui->DisclosureTriangle1->isChecked();
    ui->DisclosureTriangle1->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    // Only the height changes, between 116 and 240; the current width is fixed again.
    setFixedSize(width(), open ? kExpandedHeight : kCollapsedHeight);
}
