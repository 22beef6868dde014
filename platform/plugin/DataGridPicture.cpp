/*
 * Creates the plug-in's picture object and then runs its constructor on it, or leaves the handle
 * empty when either is not bound.
 */
#include "platform/plugin/DataGridPicture.h"

#include "platform/plugin/GridBindings.h"
#include "platform/plugin/HostObjects.h"
#include "platform/plugin/HostValues.h"

namespace plugin {

DataGridPicture::DataGridPicture(const QImage& image, int left, int top) {
    const GridBindings& b = Bindings();
    if (!b.pictureClass || !b.PictureConstructor)
        return;
    object_ = ObjectRef::Adopt(NewInstance(*b.pictureClass));
    // A null image reaches the constructor as nullptr, with the offsets still passed.
    const ObjectRef picture = image.isNull() ? ObjectRef() : ObjectRef::Adopt(NewPicture(image));
    b.PictureConstructor(object_.get(), picture.get(), left, top);
}

} // namespace plugin
