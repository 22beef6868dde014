/*
 * Manages the host picture that serves as the row buffer, together with its graphics and port.
 * Create fills the fields and Dispose empties them, while Resize runs both when needed.
 * PreparePortsForCopy must come before RestorePort, which makes the saved window port current
 * again.
 */
#include "gridplugin/COffscreenDC.h"

#include "gridplugin/HostApi.h"
#include "gridplugin/HostDrawing.h"

#include "platform/graphics/CurrentPort.h"

#include <utility>

namespace grid {

namespace gfx = platform::graphics;

COffscreenDC::~COffscreenDC() {
    Dispose();
}

void COffscreenDC::Create(int32_t width, int32_t height) {
    Picture = host::NewPicture(width, height, 32);
    Graphics = host::PictureGraphics(Picture);
    REALpictureDescription description{};
    if (host::PictureDescription(Picture, &description))
        Port = static_cast<gfx::Port*>(description.port);
    Width = width;
    Height = height;
}

void COffscreenDC::Dispose() {
    // The port belongs to the picture, so it is forgotten before the picture is released.
    Port = nullptr;
    host::UnlockObject(std::exchange(Graphics, nullptr));
    host::UnlockObject(std::exchange(Picture, nullptr));
    Width = 0;
    Height = 0;
}

void COffscreenDC::Resize(int32_t width, int32_t height) {
    // Create records the size even when it gets no picture, so the Picture test makes the same
    // size try again.
    if (width == Width && height == Height && Picture)
        return;
    Dispose();
    Create(width, height);
}

void COffscreenDC::PreparePortsForCopy(gfx::Port* windowPort) {
    SavedPort = windowPort;
    windowPort->SetForeColor(gfx::RgbColor::Black());
    windowPort->SetBackColor(gfx::RgbColor::White());
    if (Port)
        gfx::SetCurrentPort(Port);
}

void COffscreenDC::RestorePort() {
    gfx::SetCurrentPort(SavedPort);
}

} // namespace grid
