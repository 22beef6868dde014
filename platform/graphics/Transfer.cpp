/*
 * Copies or blends pixels between images, with a direct loop over raw rows when sizes and formats
 * suit it and with QPainter otherwise. For the raw loops, rectangles are moved by the port's
 * origin into device coordinates, then cut to the clip and to the source image, because the loops
 * check no bounds themselves. CopyBits overwrites what it covers, while DrawPicture adds each
 * pixel to what its alpha leaves of the one below.
 */
#include "platform/graphics/Transfer.h"

#include <QPainter>

#include <cstdint>
#include <cstring>

namespace platform::graphics {
namespace {

bool SameFormat32(const QImage& a, const QImage& b) {
    return a.format() == b.format() && a.depth() == 32;
}

// One channel of a premultiplied pixel times alpha / 255, rounded.
inline std::uint32_t ByteMul(std::uint32_t pixel, std::uint32_t alpha) {
    // Two channels share each word, 16 bits apiece; a product is at most 255 * 255 = 65025, so
    // even with the rounding terms nothing carries into the neighbour. Adding the product's own
    // high byte and 128 before the shift replaces a division by 255: 128 * 127 = 16256 becomes
    // 16256 + 63 + 128 = 16447, and its high byte is 64.
    std::uint32_t rb = (pixel & 0xFF00FFu) * alpha;
    rb = (rb + ((rb >> 8) & 0xFF00FFu) + 0x800080u) >> 8;
    std::uint32_t ag = ((pixel >> 8) & 0xFF00FFu) * alpha;
    ag = ag + ((ag >> 8) & 0xFF00FFu) + 0x800080u;
    return (rb & 0xFF00FFu) | (ag & 0xFF00FF00u);
}

// Unscaled source-over of a premultiplied picture, pixel by pixel inside the port's clip: the grid
// draws many small pictures per row, and this skips setting up a painter for each.
void BlendUnscaled(Port& destination, const QImage& picture, const Rect& sourceRect,
                   const Rect& destinationRect) {
    const Point o = destination.Origin();
    const QRect device = destinationRect.Offset(o.h, o.v).ToQRect();
    // Added to a device position, dh and dv give the picture position: source column 5 drawn at
    // device column 30 makes dh -25. Moving the picture's bounds the opposite way leaves just the
    // device pixels that have a source.
    const int dh = sourceRect.left - device.left();
    const int dv = sourceRect.top - device.top();
    const QRect readable = device.intersected(picture.rect().translated(-dh, -dv));
    QImage& target = *destination.Target();
    uchar* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const uchar* sourceBits = picture.constBits();
    const qsizetype sourceStride = picture.bytesPerLine();
    destination.ForEachClippedPiece(readable, [&](const QRect& piece) {
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            const auto* from =
                reinterpret_cast<const std::uint32_t*>(sourceBits + (y + dv) * sourceStride) + dh;
            auto* to = reinterpret_cast<std::uint32_t*>(targetBits + y * targetStride);
            for (int x = piece.left(); x <= piece.right(); ++x) {
                const std::uint32_t s = from[x];
                const std::uint32_t alpha = s >> 24;
                // Opaque pixels replace and fully transparent ones are skipped, so the
                // multiplication is spent only on the rest. The source is added as it is because
                // its colour already carries its alpha.
                if (alpha == 255)
                    to[x] = s;
                else if (alpha != 0)
                    to[x] = s + ByteMul(to[x], 255 - alpha);
            }
        }
    });
}

// Works on a converted copy, leaving the caller's picture as it was. Only opaque white matches:
// white at alpha 0x80 is premultiplied to 0x80808080 and stays.
QImage WithoutWhite(const QImage& picture) {
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0;
    }
    return masked;
}

} // namespace

void CopyBits(const Port& source, Port& destination, const Rect& sourceRect, const Rect& destinationRect,
              const Region* mask) {
    if (source.IsNull() || destination.IsNull() || sourceRect.IsEmpty() || destinationRect.IsEmpty())
        return;
    const Point so = source.Origin();
    const Point dto = destination.Origin();
    QRegion area = destination.DeviceClip().intersected(destinationRect.Offset(dto.h, dto.v).ToQRect());
    if (mask)
        area = area.intersected(mask->ToQRegion().translated(dto.h, dto.v));
    // Leaving here spares a fully clipped copy within one image the duplicate of that image made
    // below.
    if (area.isEmpty())
        return;
    // Copying inside one image must read the pixels as they were before the copy.
    const QImage sourceImage =
        source.Target() == destination.Target() ? source.Target()->copy() : *source.Target();
    QImage& target = *destination.Target();
    const QRect sourceDevice = sourceRect.Offset(so.h, so.v).ToQRect();
    const QRect destinationDevice = destinationRect.Offset(dto.h, dto.v).ToQRect();

    // Row copying moves raw bytes, so it needs equal sizes and one shared 32-bit format; the
    // painter scales and converts in the other cases.
    if (sourceRect.Width() != destinationRect.Width() || sourceRect.Height() != destinationRect.Height() ||
        !SameFormat32(sourceImage, target)) {
        QPainter painter(&target);
        painter.setClipRegion(area);
        // The painter's default mode would blend translucent pixels instead of replacing what is
        // there.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(destinationDevice, sourceImage, sourceDevice);
        return;
    }
    // Same size: whole rows of pixels, limited to what the source image holds.
    const int dh = sourceDevice.left() - destinationDevice.left();
    const int dv = sourceDevice.top() - destinationDevice.top();
    // Keeps every read inside the source: with dh -40, an image 100 wide can serve destination
    // columns 40 to 139 and no others.
    area = area.intersected(sourceImage.rect().translated(-dh, -dv));
    const qsizetype sourceStride = sourceImage.bytesPerLine();
    const uchar* sourceBits = sourceImage.constBits();
    uchar* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    for (const QRect& piece : area) {
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            const uchar* from = sourceBits + (y + dv) * sourceStride + (piece.left() + dh) * 4;
            uchar* to = targetBits + y * targetStride + piece.left() * 4;
            std::memcpy(to, from, std::size_t(piece.width()) * 4);
        }
    }
}

void DrawPicture(Port& destination, const QImage& picture, Point topLeft, PictureMask mask) {
    DrawPicture(destination, picture, Rect::FromSize(0, 0, picture.width(), picture.height()),
                Rect::FromSize(topLeft.h, topLeft.v, picture.width(), picture.height()), mask);
}

void DrawPicture(Port& destination, const QImage& picture, const Rect& sourceRect,
                 const Rect& destinationRect, PictureMask mask) {
    if (picture.isNull() || sourceRect.IsEmpty() || destinationRect.IsEmpty())
        return;
    if (destination.IsNull())
        return;
    // Masking always yields the premultiplied format, so a masked picture can take the blending
    // loop whatever format it came in, provided the sizes match and the target is premultiplied
    // too.
    const QImage drawn = mask == PictureMask::AlphaAndWhite ? WithoutWhite(picture) : picture;
    if (sourceRect.Width() == destinationRect.Width() && sourceRect.Height() == destinationRect.Height() &&
        drawn.format() == QImage::Format_ARGB32_Premultiplied &&
        destination.Target()->format() == QImage::Format_ARGB32_Premultiplied) {
        BlendUnscaled(destination, drawn, sourceRect, destinationRect);
        return;
    }
    destination.WithPainter([&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(destinationRect.ToQRect(), drawn, sourceRect.ToQRect());
    });
}

} // namespace platform::graphics
