#pragma once

#include <QString>

// What an update check shows while it runs: a status line, a log, a progress bar, the size
// received so far, and its two buttons. The checker reports only through this interface, so
// that it can be read and tested without widgets; VersionWindow is the real one.
class VersionView {
public:
    virtual ~VersionView() = default;

    // Whether the user cancelled the running check (a 404 answer cancels it too).
    virtual bool IsCancelled() const = 0;
    virtual void SetCancelled(bool cancelled) = 0;

    virtual QString StatusText() const = 0;
    virtual void SetStatusText(const QString& text) = 0;

    // Appends a row to the log; rows are never removed.
    virtual void AppendLog(const QString& line) = 0;
    // The last row of the log, empty text when it has none.
    virtual QString LastLogLine() const = 0;

    // The progress bar at a share from 0 to 100; values outside are clamped.
    virtual void SetProgress(int percent) = 0;
    virtual void FillProgress() = 0;
    // The bytes received so far, as the checker formats them.
    virtual void SetReceivedText(const QString& text) = 0;

    // The left button ("Retry") and the right one ("Cancel", "Close" or "Done").
    virtual void SetRetryButton(const QString& caption, bool enabled) = 0;
    virtual void SetRetryEnabled(bool enabled) = 0;
    virtual void SetStopButton(const QString& caption) = 0;

    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Hands out the view that checks report in. The checker asks again after every modal question,
// since the user may have closed the view meanwhile.
class VersionViewHost {
public:
    virtual ~VersionViewHost() = default;
    // The open view, or a new one when none is open.
    virtual VersionView& OpenView() = 0;
    // Closes the open view, if there is one.
    virtual void CloseView() = 0;
};
