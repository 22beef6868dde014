#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// General utilities: text, dates and the platform name. One object, made by App::Setup.
class ctUtils {
public:
    QString CleanString(const QString& text, const QString& classes) const;
    QString BooleanTo01(bool value) const;
    int StringLength(const QString& text, const QString& fontName, int pointSize) const;
    void Sleep(int milliseconds) const;
    // App::MessageBox: the delete question with its fixed buttons; `buttons` is not read.
    QString MessageBox(const QString& message, const QString& buttons, const QString& title) const;
    QString RemoveSemiColons(const QString& text) const;
    QDateTime LastWeek() const;
    QDateTime FirstDayOfMonth(const QDateTime& date) const;
    QDateTime FirstDayOfNextMonth(const QDateTime& date) const;
    QDateTime LastDayOfTheMonth(const QDateTime& date) const;
    // The platform this program is built for: "Linux", "Windows", "Mac" or "Unknown".
    QString GetOS() const;
};
