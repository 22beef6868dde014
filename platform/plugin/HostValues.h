// Host objects that the program itself makes and hands to a plug-in: variants (ItemData
// values), pictures and the system object. Each New... answers one reference for the caller.
#pragma once

#include "pluginabi/PluginABI.h"

#include "platform/graphics/Picture.h"

#include <QImage>
#include <QVariant>

namespace plugin {

REALobject NewVariant(const QVariant& value);
// The value of a variant object; anything else (or none) is an invalid QVariant.
QVariant VariantValue(REALobject object);

REALobject NewPicture(const QImage& image);
// A new opaque white picture of a size (none drawn into when 0 or less).
REALobject NewPicture(int width, int height);
// The image of a picture object, or nullptr.
const QImage* PictureImage(REALobject object);
// The picture behind a picture object (its pixels and its own port), or nullptr; it lives as
// long as the object.
platform::graphics::Picture* PictureOf(REALobject object);
// Whether a picture is drawn with its pure white pixels left out (the host's "Transparent").
bool PictureTransparent(REALobject object);

// The one system object (borrowed; it lives as long as the process).
REALobject SystemObject();

} // namespace plugin
