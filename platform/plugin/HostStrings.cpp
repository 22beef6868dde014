/*
 * Makes reference-counted strings and frees them with their last reference. Each string is one
 * malloc block, header first, then its bytes and a closing zero, so a single free releases it all.
 * A live count goes up on creation and down on the final release.
 */
#include "platform/plugin/HostStrings.h"

#include "platform/ExactUtf8.h"
#include "platform/plugin/PluginRefs.h"

#include <cstdlib>
#include <cstring>

namespace plugin {

namespace {
int gLiveStrings = 0;
}

REALstring BuildString(const char* bytes, int32_t length) {
    if (length < 0)
        length = bytes ? static_cast<int32_t>(std::strlen(bytes)) : 0;
    void* block = std::malloc(sizeof(REALstringData) + static_cast<std::size_t>(length) + 1);
    auto* text = static_cast<REALstringData*>(block);
    char* storage = static_cast<char*>(block) + sizeof(REALstringData);
    // Skipped for an empty string, whose source pointer may be null.
    if (length > 0)
        std::memcpy(storage, bytes, static_cast<std::size_t>(length));
    storage[length] = '\0';
    text->referenceCount = 1;
    text->encoding = REAL_ENCODING_UTF8;
    text->length = length;
    text->bytes = storage;
    ++gLiveStrings;
    return text;
}

REALstring StringFromQString(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // The size is passed explicitly, so zero bytes inside the text are kept.
    return BuildString(bytes.constData(), static_cast<int32_t>(bytes.size()));
}

QString StringToQString(REALstring text) {
    if (!text)
        return {};
    return platform::ExactTextFromUtf8(text->bytes, text->length);
}

void LockString(REALstring text) {
    if (text)
        ++text->referenceCount;
}

void UnlockString(REALstring text) {
    // A null string is ignored. After the last reference the bytes pointer is dead too, as it
    // points into the freed block.
    if (text && --text->referenceCount == 0) {
        --gLiveStrings;
        std::free(text);
    }
}

int LiveStringCount() {
    return gLiveStrings;
}

} // namespace plugin
