/*
 * Pairs an image with a port that draws into it, converting or creating the image as premultiplied
 * 32-bit.
 */
#include "platform/graphics/Picture.h"

namespace platform::graphics {
namespace {

QImage BlankImage(int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

} // namespace

Picture::Picture(int width, int height) : image_(BlankImage(width, height)), port_(&image_) {}

Picture::Picture(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)), port_(&image_) {}

void Picture::Resize(int width, int height) {
    // Assigns into the same QImage object, so the port's pointer to it stays valid.
    image_ = BlankImage(width, height);
}

} // namespace platform::graphics
