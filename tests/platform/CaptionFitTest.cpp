// The rule for captions in fixed boxes: a caption that fits keeps its font size; one that does
// not wraps where its label may take several lines, and otherwise, or when wrapped text still
// does not fit, its font steps down to the largest whole pixel size at which it fits.
#include "platform/widgets/CaptionFit.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

const QString kLong = QStringLiteral("Save $$$ by Purchasing Your Domains at");

std::unique_ptr<QWidget> MakeControl(const QString& kind, const QString& text, bool wraps) {
    if (kind == "label") {
        auto label = std::make_unique<QLabel>(text);
        label->setWordWrap(wraps);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    }
    if (kind == "button")
        return std::make_unique<QPushButton>(text);
    if (kind == "check box")
        return std::make_unique<QCheckBox>(text);
    return std::make_unique<QRadioButton>(text);
}

int TextSize(const QWidget* control) {
    return control->font().pixelSize();
}

bool FitsAt(const QWidget* control, int size) {
    QFont font = control->font();
    font.setPixelSize(size);
    return platform::CaptionFits(control, font);
}

} // namespace

TEST(CaptionFitTest, CaptionKeepsItsSizeOrStepsDownToTheLargestThatFits) {
    const struct {
        const char* kind;
        QString text;
        QSize box;
        bool wraps;
        int textSize;
        bool keepsSize;
    } cases[] = {
        {"label", "Category", {62, 20}, false, 12, true},
        {"label", kLong, {166, 24}, false, 16, false},
        // Wrapped, the same text fits two lines at its own size, and steps down when three lines
        // would not fit.
        {"label", kLong, {300, 43}, true, 16, true},
        {"label", kLong, {166, 43}, true, 16, false},
        {"button", "Import Keyword Lists", {124, 28}, false, 12, true},
        {"button", "Import Keyword Lists", {80, 28}, false, 12, false},
        {"button", "Close", {80, 28}, false, 30, false}, // too tall for its box
        {"check box", "Add Domain Names with hyphens", {120, 20}, false, 12, false},
        {"radio button", "Keywords Only", {186, 20}, false, 12, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 \"%2\" in %3x%4")
                         .arg(c.kind, c.text)
                         .arg(c.box.width())
                         .arg(c.box.height())
                         .toStdString());
        const std::unique_ptr<QWidget> control = MakeControl(c.kind, c.text, c.wraps);
        control->resize(c.box);
        control->setProperty("textSize", c.textSize);
        platform::FitCaption(control.get());
        EXPECT_TRUE(platform::CaptionFits(control.get()));
        EXPECT_EQ(control->size(), c.box);
        if (c.keepsSize) {
            EXPECT_EQ(TextSize(control.get()), c.textSize);
        } else {
            EXPECT_LT(TextSize(control.get()), c.textSize);
            EXPECT_FALSE(FitsAt(control.get(), TextSize(control.get()) + 1));
        }
    }
}

TEST(CaptionFitTest, AWatchedWindowFitsACaptionWheneverItChanges) {
    QWidget window;
    window.resize(300, 100);
    auto* label = new QLabel(QStringLiteral("Start"), &window);
    label->setGeometry(10, 10, 200, 20);
    platform::KeepCaptionsFitted(&window);
    auto* later = new QPushButton(&window); // made after the watch began
    later->setGeometry(10, 40, 180, 28);
    window.show();
    const int ownSize = TextSize(label);

    for (const QString& text : {kLong, QStringLiteral("Done")}) {
        SCOPED_TRACE(text.toStdString());
        label->setText(text);
        later->setText(text);
        QCoreApplication::processEvents();
        EXPECT_TRUE(platform::CaptionFits(label));
        EXPECT_TRUE(platform::CaptionFits(later));
        EXPECT_EQ(TextSize(label) == ownSize, text == "Done"); // a short caption gets its size back
    }
}

TEST(CaptionFitTest, FittingAGroupsTitleLeavesItsChildrensFonts) {
    QWidget window;
    window.resize(300, 200);
    auto* group = new QGroupBox(kLong, &window);
    group->setGeometry(10, 10, 120, 150);
    QFont twelve = group->font();
    twelve.setPixelSize(12);
    group->setFont(twelve);
    auto* check = new QCheckBox(QStringLiteral("Dot"), group);
    check->setGeometry(10, 30, 100, 20);
    auto* label = new QLabel(QStringLiteral("Dash"), group);
    label->setGeometry(10, 60, 100, 20);
    platform::KeepCaptionsFitted(&window);
    window.show();
    QCoreApplication::processEvents();

    EXPECT_LT(TextSize(group), 12);
    EXPECT_TRUE(platform::CaptionFits(group));
    for (const QWidget* child : {static_cast<const QWidget*>(check), static_cast<const QWidget*>(label)}) {
        EXPECT_EQ(TextSize(child), 12) << child->metaObject()->className();
        EXPECT_TRUE(platform::CaptionFits(child));
    }
    group->setTitle(QStringLiteral("Dots")); // the title fits again: the group gets its size back
    QCoreApplication::processEvents();
    EXPECT_EQ(TextSize(group), 12);
    EXPECT_EQ(TextSize(check), 12);
}
