#pragma once

// Moving pixels between ports: a source copy that replaces the destination's pixels, clipped to the
// destination's clip (the grid copies each finished row into its control image so), and picture
// drawing that blends by alpha. Nothing here keeps or owns what it is handed.
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/Port.h"
#include "platform/graphics/Region.h"

#include <QImage>

namespace platform::graphics {

// Copies sourceRect of the source port into destinationRect of the destination port, replacing
// the pixels there (alpha included). Rectangles are in each port's coordinates; the copy is cut
// to the destination's clip, to mask when one is given, and to both images. Rectangles of
// different sizes scale the source (nearest pixel).
VANTREL_GRAPHICS_EXPORT void CopyBits(const Port& source, Port& destination, const Rect& sourceRect,
                                      const Rect& destinationRect, const Region* mask = nullptr);

// How a picture's pixels let what is below show through: by alpha, or also where they are pure
// white (the host's "transparent" pictures).
enum class PictureMask { Alpha, AlphaAndWhite };

// Draws a picture unscaled with its top-left corner at topLeft, blending it over what is there,
// cut to the port's clip.
VANTREL_GRAPHICS_EXPORT void DrawPicture(Port& destination, const QImage& picture, Point topLeft,
                                         PictureMask mask = PictureMask::Alpha);

// Draws sourceRect of a picture into destinationRect (scaled by nearest pixel when the sizes
// differ), blended over what is there and cut to the port's clip.
VANTREL_GRAPHICS_EXPORT void DrawPicture(Port& destination, const QImage& picture, const Rect& sourceRect,
                                         const Rect& destinationRect, PictureMask mask = PictureMask::Alpha);

} // namespace platform::graphics
