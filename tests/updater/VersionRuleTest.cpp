/*
 * Checks the rules that decide whether an update is offered, and the text used for transfer sizes,
 * without a window or a server. Version texts are read as floating-point numbers by two functions,
 * one for the running and one for the served version, and the results are compared with a plain
 * less-than. Most tests set a default locale for their own duration, because number reading and
 * formatting could otherwise follow the machine's settings.
 */
#include "tests/support/QtPrinting.h"
#include "updater/VersionCheck.h"
#include "updater/VersionNumber.h"

#include <gtest/gtest.h>
#include <QLocale>

namespace {

// Keeps the locale of the test to itself.
class LocaleScope {
public:
    // The old default is saved in the initializer, before the body replaces it. The default locale
    // is process-wide, so it would leak into later tests if it were not restored.
    explicit LocaleScope(const QLocale& locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

struct VersionCase {
    const char* running;
    const char* served;
    bool newer;
};

class VersionRule : public testing::TestWithParam<VersionCase> {};

// Versions compare as decimals, not part by part: 1.10 reads as 1.1 and is older than 1.9, while
// 1.6 and 1.60 are equal.
TEST_P(VersionRule, NewerExactlyWhenTheRunningNumberIsSmaller) {
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const VersionCase& c = GetParam();
    const bool newer =
        RunningVersionNumber(QString::fromUtf8(c.running)) < ServedVersionNumber(QString::fromUtf8(c.served));
    EXPECT_EQ(newer, c.newer) << c.running << " against " << c.served;
}

// Text without a leading number reads as 0, so v1.7, x and an empty answer offer nothing, even to
// a running 0.0. Leading line ends are skipped, and text behind the number is ignored.
INSTANTIATE_TEST_SUITE_P(Table, VersionRule,
                         testing::Values(VersionCase{"1.10", "1.9", true}, VersionCase{"1.9", "1.10", false},
                                         VersionCase{"1.6", "1.6", false}, VersionCase{"1.6", "1.60", false},
                                         VersionCase{"1.6", "1.7 beta", true},
                                         VersionCase{"1.6", "v1.7", false}, VersionCase{"1.6", "", false},
                                         VersionCase{"0.0", "x", false},
                                         VersionCase{"1.6", "\n1.7\n", true}));

// German uses a decimal comma, yet 1,7 gives 1 because reading stops at the comma. In 2.25.1 it
// stops at the second point.
TEST(VersionNumbers, ServedTextReadsItsLeadingNumberWithAPoint) {
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(ServedVersionNumber("1.7 beta"), 1.7);
    EXPECT_DOUBLE_EQ(ServedVersionNumber("2.25.1"), 2.25);
    EXPECT_DOUBLE_EQ(ServedVersionNumber("beta 1.7"), 0);
    EXPECT_DOUBLE_EQ(ServedVersionNumber("1,7"), 1);
}

TEST(VersionNumbers, RunningTextReadsWithAPointInEveryLocale) {
    for (const QLocale& locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::French, QLocale::France)}) {
        // Lives for one round, so the former default is back before the next locale is set.
        const LocaleScope scope(locale);
        EXPECT_DOUBLE_EQ(RunningVersionNumber("1.100"), 1.1) << locale.name().toStdString();
        EXPECT_DOUBLE_EQ(RunningVersionNumber("1.6"), 1.6) << locale.name().toStdString();
        EXPECT_DOUBLE_EQ(RunningVersionNumber("1.10"), 1.1) << locale.name().toStdString();
    }
}

struct NumberCase {
    const char* text;
    double served;
    double running;
};

class NonFiniteReadings : public testing::TestWithParam<NumberCase> {};

// A number too large for a double, an infinity or a NaN is no version: no update is offered.
TEST_P(NonFiniteReadings, CountAsZero) {
    const NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ServedVersionNumber(QString::fromUtf8(c.text)), c.served) << c.text;
    EXPECT_DOUBLE_EQ(RunningVersionNumber(QString::fromUtf8(c.text)), c.running) << c.text;
}

// 1e308 still fits a double and is kept, so large values are not cut off in general. In the last
// row the 1.7 behind NaN is not searched for.
INSTANTIATE_TEST_SUITE_P(Table, NonFiniteReadings,
                         testing::Values(NumberCase{"4e444", 0, 0}, NumberCase{"-4e444", 0, 0},
                                         NumberCase{"1e308", 1e308, 1e308}, NumberCase{"2.5e1", 25, 25},
                                         NumberCase{"inf", 0, 0}, NumberCase{"Infinity", 0, 0},
                                         NumberCase{"-inf", 0, 0}, NumberCase{"nan", 0, 0},
                                         NumberCase{"NaN 1.7", 0, 0}));

// Read as infinity, 4e444 would be greater than 1.6 and offer an update; read as 0 it does not.
INSTANTIATE_TEST_SUITE_P(Overflow, VersionRule, testing::Values(VersionCase{"1.6", "4e444", false}));

struct BytesCase {
    qint64 bytes;
    const char* text;
};

class PrettyBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(PrettyBytes, UsesKilobytesUpTo512000AndMegabytesAbove) {
    // The expected texts use a comma for thousands and a point for decimals, so the locale is
    // fixed.
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(VersionCheck::prettyBytes(GetParam().bytes), QString::fromUtf8(GetParam().text));
}

// Units are 1024-based and two decimals are rounded: 512000 / 1024 is 500.00KB, while one byte
// more switches to 512001 / 1048576, about 0.488, shown as 0.49MB.
INSTANTIATE_TEST_SUITE_P(Table, PrettyBytes,
                         testing::Values(BytesCase{0, "0.00KB"}, BytesCase{1536, "1.50KB"},
                                         BytesCase{512000, "500.00KB"}, BytesCase{512001, "0.49MB"},
                                         BytesCase{1048576, "1.00MB"}, BytesCase{2147483647, "2,048.00MB"},
                                         BytesCase{1572864000, "1,500.00MB"}));

} // namespace
