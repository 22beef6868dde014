#include "platform/plugin/HostValues.h"

#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostObjects.h"

namespace plugin {

namespace {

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
HostClass& PictureClass() {
    return PayloadClass<QImage>("Picture");
}

} // namespace

REALobject NewVariant(const QVariant& value) {
    REALobject object = NewInstance(VariantClass());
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
    SetHostState(object, new QImage(image));
    return object;
}

const QImage* PictureImage(REALobject object) {
    if (ClassOf(object) != &PictureClass())
        return nullptr;
    return static_cast<QImage*>(HostState(object));
}

REALobject SystemObject() {
    static HostClass systemClass("System", 0);
    static REALobject system = NewInstance(systemClass);
    return system;
}

} // namespace plugin
