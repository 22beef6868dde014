// The progress bar fills the share of its width that its value gives, as the toolkit's own bar
// of the same size does.
#include "platform/widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProgressBar>

namespace {

constexpr int kBarWidth = 797;
constexpr int kBarHeight = 9;

// The columns of the bar's middle row that the fill changes from the empty bar.
int FilledWidth(QWidget& bar, const QImage& empty) {
    const QImage drawn = bar.grab().toImage();
    const int middle = drawn.height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < drawn.width(); ++x) {
        if (drawn.pixel(x, middle) == empty.pixel(x, middle))
            continue;
        if (first < 0)
            first = x;
        last = x;
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

TEST(ProgressBarTest, FillsTheShareOfItsWidthThatItsValueGives) {
    platform::ProgressBar bar;
    bar.resize(kBarWidth, kBarHeight);
    QProgressBar toolkit;
    toolkit.setRange(0, 100);
    toolkit.setTextVisible(false);
    toolkit.resize(kBarWidth, kBarHeight);
    const QImage empty = bar.grab().toImage();
    toolkit.setValue(0);
    const QImage toolkitEmpty = toolkit.grab().toImage();
    for (const int value : {2, 20, 50, 100, 250}) {
        bar.SetValue(value);
        toolkit.setValue(std::min(value, 100));
        const int filled = FilledWidth(bar, empty);
        EXPECT_NEAR(filled, kBarWidth * std::min(value, 100) / 100, 4) << value;
        EXPECT_NEAR(filled, FilledWidth(toolkit, toolkitEmpty), 1) << value;
    }
    bar.SetValue(0);
    EXPECT_EQ(FilledWidth(bar, empty), 0);
}
