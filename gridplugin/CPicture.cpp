/*
 * Takes a host reference on the picture when constructed and returns it when destroyed.
 */
#include "gridplugin/CPicture.h"

#include "gridplugin/HostApi.h"

namespace grid {

CPicture::CPicture(REALpicture pic, uint16_t left, uint8_t top)
    : picture(pic), leftOffset(left), topOffset(top) {
    host::LockObject(picture);
}

CPicture::~CPicture() {
    host::UnlockObject(picture);
}

} // namespace grid
