// The grid's one-row offscreen buffer and its colour palette. The buffer is a host picture
// (32 bits deep) whose port the cells draw a row into before the row is copied to the window;
// it holds one reference on the picture and one on the picture's graphics.
#pragma once

#include "gridplugin/ColorRule.h"
#include "gridplugin/EObject.h"

#include "pluginabi/PluginABI.h"

namespace platform::graphics {
class Port;
}

namespace grid {

class COffscreenDC : public EObject {
public:
    COffscreenDC() = default;
    ~COffscreenDC() override;

    // A new buffer of a size; without a picture from the host the buffer stays empty.
    void Create(int32_t width, int32_t height);
    void Dispose();
    // Nothing when the size is the current one.
    void Resize(int32_t width, int32_t height);
    // A pass begins: the window port is kept, given black on white, and the buffer made current.
    void PreparePortsForCopy(platform::graphics::Port* windowPort);
    // The window port current again.
    void RestorePort();
    bool HasBuffer() const { return Port != nullptr; }

    int32_t Width = 0;
    int32_t Height = 0;
    REALpicture Picture = nullptr;
    REALgraphics Graphics = nullptr;
    platform::graphics::Port* Port = nullptr; // the picture's own port; valid while Picture lives
    platform::graphics::Port* SavedPort = nullptr;

    RGBColor SelectionRGB;
    RGBColor EvenBackRGB;
    RGBColor OddBackRGB;
    RGBColor GridLineRGB;
    RGBColor OutOfBoundsGridLineRGB;
    RGBColor EvenCellRGB = IntToRGB(0xFFFFFF);
    RGBColor OddCellRGB = IntToRGB(0xFFFFFF);
    RGBColor SelectedTextRGB;
    bool HasSelectedTextColor = false;
    bool Composited = false;
};

} // namespace grid
