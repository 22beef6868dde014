/*
 * Offers text, message and date helpers as one object without state of its own. Several methods
 * only forward to App's static functions; the date methods return midnight at the start of a day.
 */
#include "core/ctUtils.h"

#include "core/App.h"

namespace {

QDateTime startOfDay(QDate day) {
    return QDateTime(day, QTime(0, 0));
}

} // namespace

QString ctUtils::CleanString(const QString& text, const QString& classes) const {
    return App::CleanString(text, classes);
}

QString ctUtils::BooleanTo01(bool value) const {
    return App::BooleanTo01(value);
}

int ctUtils::StringLength(const QString& text, const QString& fontName, int pointSize) const {
    return App::StringLength(text, fontName, pointSize);
}

void ctUtils::Sleep(int milliseconds) const {
    App::Sleep(milliseconds);
}

QString ctUtils::MessageBox(const QString& message, const QString& buttons, const QString& title) const {
    return App::MessageBox(message, buttons, title);
}

QString ctUtils::RemoveSemiColons(const QString& text) const {
    // Each semicolon becomes one space, so the length stays the same.
    return QString(text).replace(u';', u' ');
}

QDateTime ctUtils::LastWeek() const {
    return startOfDay(QDate::currentDate().addDays(-7));
}

QDateTime ctUtils::FirstDayOfMonth(const QDateTime& date) const {
    return startOfDay(QDate(date.date().year(), date.date().month(), 1));
}

QDateTime ctUtils::FirstDayOfNextMonth(const QDateTime& date) const {
    // Going to day 1 first keeps the month step exact, also across a year's end: 15 December 2023
    // gives 1 January 2024.
    return startOfDay(QDate(date.date().year(), date.date().month(), 1).addMonths(1));
}

QDateTime ctUtils::LastDayOfTheMonth(const QDateTime& date) const {
    // Stepping back from the next month's first day handles every month length: 10 February 2024
    // gives 1 March, then 29 February.
    return startOfDay(FirstDayOfNextMonth(date).date().addDays(-1));
}

QString ctUtils::GetOS() const {
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac");
#else
    return QStringLiteral("Unknown");
#endif
}
