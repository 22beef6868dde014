// Host objects that the program itself makes and hands to a plug-in: variants (ItemData
// values), pictures and the system object. Each New... answers one reference for the caller.
#pragma once

#include "platform/plugin/PluginABI.h"

#include <QImage>
#include <QVariant>

namespace plugin {

REALobject NewVariant(const QVariant& value);
// The value of a variant object; anything else (or none) is an invalid QVariant.
QVariant VariantValue(REALobject object);

REALobject NewPicture(const QImage& image);
// The image of a picture object, or nullptr.
const QImage* PictureImage(REALobject object);

// The one system object (borrowed; it lives as long as the process).
REALobject SystemObject();

} // namespace plugin
