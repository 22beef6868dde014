/*
 * Wraps C++ values in host objects by hanging a heap payload on the instance's host state. Each
 * payload type has its own class, whose finalizer deletes the payload, and readers compare the
 * object's class with it before casting. Callers get plain values or borrowed pointers back, never
 * the payload's ownership.
 */
#include "platform/plugin/HostValues.h"

#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostObjects.h"

namespace plugin {

namespace {

// One static class exists per Payload type, so the name counts only on the first call. The class
// is identified by its address, which is why it is returned by reference.
template <typename Payload> HostClass& PayloadClass(const char* name) {
    static HostClass cls = [name] {
        HostClass c(name, 0);
        c.finalizer = [](REALobject object) { delete static_cast<Payload*>(HostState(object)); };
        return c;
    }();
    return cls;
}

HostClass& VariantClass() {
    return PayloadClass<QVariant>("Variant");
}
struct HostPicture {
    explicit HostPicture(const QImage& image) : picture(image) {}
    HostPicture(int width, int height) : picture(width, height) {}
    platform::graphics::Picture picture;
    bool transparent = false;
};

HostClass& PictureClass() {
    return PayloadClass<HostPicture>("Picture");
}

HostPicture* HostPictureOf(REALobject object) {
    // The class check makes the cast below valid, because host state is an untyped pointer.
    if (!object || ClassOf(object) != &PictureClass())
        return nullptr;
    return static_cast<HostPicture*>(HostState(object));
}

} // namespace

REALobject NewVariant(const QVariant& value) {
    REALobject object = NewInstance(VariantClass());
    // The object owns this copy; the class's finalizer deletes it.
    SetHostState(object, new QVariant(value));
    return object;
}

QVariant VariantValue(REALobject object) {
    if (ClassOf(object) != &VariantClass())
        return {};
    return *static_cast<QVariant*>(HostState(object));
}

REALobject NewPicture(const QImage& image) {
    REALobject object = NewInstance(PictureClass());
    SetHostState(object, new HostPicture(image));
    return object;
}

REALobject NewPicture(int width, int height) {
    REALobject object = NewInstance(PictureClass());
    SetHostState(object, new HostPicture(width, height));
    return object;
}

const QImage* PictureImage(REALobject object) {
    const HostPicture* picture = HostPictureOf(object);
    return picture ? &picture->picture.Image() : nullptr;
}

platform::graphics::Picture* PictureOf(REALobject object) {
    HostPicture* picture = HostPictureOf(object);
    return picture ? &picture->picture : nullptr;
}

bool PictureTransparent(REALobject object) {
    const HostPicture* picture = HostPictureOf(object);
    return picture && picture->transparent;
}

REALobject SystemObject() {
    static HostClass systemClass("System", 0);
    // The reference from NewInstance is kept in the static and never given up here.
    static REALobject system = NewInstance(systemClass);
    return system;
}

} // namespace plugin
