// The process-wide current port and the helpers that save and put back ports and port state.
#include "platform/graphics/CurrentPort.h"
#include "platform/graphics/Picture.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::graphics;

namespace {

TEST(CurrentPortTest, WithoutAPortTheImagelessPortIsCurrent) {
    // The current port is shared by the whole process, so the test sets its own starting point
    // instead of relying on what ran before.
    SetCurrentPort(nullptr);
    EXPECT_TRUE(CurrentPort().IsNull());
    CurrentPort().PaintRect({0, 0, 10, 10}); // must not crash
}

TEST(CurrentPortTest, ScopedCurrentPortPutsThePreviousPortBack) {
    Picture window(4, 4);
    Picture buffer(4, 1);
    SetCurrentPort(&window.Port());
    {
        ScopedCurrentPort scope(buffer.Port());
        EXPECT_EQ(&CurrentPort(), &buffer.Port());
        {
            // Without an argument the scope changes nothing at first; it remembers the current
            // port and puts it back at the end. That undoes the plain SetCurrentPort inside the
            // block, so buffer is current again afterwards.
            ScopedCurrentPort inner;
            SetCurrentPort(&window.Port());
        }
        EXPECT_EQ(&CurrentPort(), &buffer.Port());
    }
    EXPECT_EQ(&CurrentPort(), &window.Port());
    // Leaves no port current for the tests that follow.
    SetCurrentPort(nullptr);
}

TEST(CurrentPortTest, PortDestroyedWhileCurrentStopsBeingCurrent) {
    auto picture = std::make_unique<Picture>(4, 4);
    SetCurrentPort(&picture->Port());
    // The port goes away with its picture. CurrentPort must then fall back to the imageless port
    // instead of referring to freed memory.
    picture.reset();
    EXPECT_TRUE(CurrentPort().IsNull());
}

TEST(CurrentPortTest, ScopedPortStatePutsColoursPenClipAndFontBack) {
    Picture picture(8, 8);
    Port& port = picture.Port();
    port.SetForeColor(RgbColor::FromHostColor(0x112233));
    port.SetBackColor(RgbColor::FromHostColor(0x445566));
    port.ClipRect({1, 1, 5, 5});
    port.SetFont({"Geneva", 10, kBold});
    // A copy taken after the set-up and before the scope opens, so later changes to the port do
    // not reach it and it can serve as the expected state.
    const PortState before = port.State();
    {
        ScopedPortState saved(port);
        port.SetForeColor(RgbColor::White());
        port.SetBackColor(RgbColor::Black());
        port.SetTextColor(RgbColor::FromHostColor(0x778899));
        port.SetPenSize(3, 3);
        // The pen position, pen size and text colour were not set beforehand, so here the scope
        // has to bring back the values the port had by itself.
        port.MoveTo(7, 7);
        port.ClipRect({0, 0, 2, 2});
        port.SetFont({"Geneva", 20, kItalic});
    }
    EXPECT_EQ(port.ForeColor(), before.foreColor);
    EXPECT_EQ(port.BackColor(), before.backColor);
    EXPECT_EQ(port.TextColor(), before.textColor);
    EXPECT_EQ(port.PenSize(), before.penSize);
    EXPECT_EQ(port.PenPosition(), before.penPosition);
    EXPECT_EQ(port.Clip(), before.clip);
    EXPECT_EQ(port.Font(), before.font);
    // The Qt font is checked apart from the port's own font: it must follow the restore too, back
    // to 10 pixels and bold from 20 and italic.
    EXPECT_EQ(port.QtFont().pixelSize(), 10);
    EXPECT_TRUE(port.QtFont().bold());
}

} // namespace

TEST(CurrentPortTest, SavedPortThatDiedIsNotMadeCurrentAgain) {
    auto doomed = std::make_unique<Picture>(4, 4);
    SetCurrentPort(&doomed->Port());
    {
        // Declared before other, so it is destroyed after it. By then other's port has died while
        // current and the saved port is gone as well, which leaves keep nothing to put back.
        const ScopedCurrentPort keep; // saves the doomed port
        Picture other(2, 2);
        SetCurrentPort(&other.Port());
        doomed.reset(); // a backing picture replaced inside a nested redraw
    }
    EXPECT_TRUE(CurrentPort().IsNull());
    SetCurrentPort(nullptr);
}

TEST(CurrentPortTest, ResizedPictureKeepsItsPort) {
    Picture picture(4, 4);
    Port* port = &picture.Port();
    port->SetForeColor(RgbColor::FromHostColor(0x123456));
    picture.Resize(10, 6);
    // Callers may hold on to a port pointer across a resize: the address and the colours stay,
    // while the image behind the port takes the new size.
    EXPECT_EQ(&picture.Port(), port);
    EXPECT_EQ(picture.Width(), 10);
    EXPECT_EQ(port->Target()->size(), QSize(10, 6));
    EXPECT_EQ(port->ForeColor(), RgbColor::FromHostColor(0x123456));
}
