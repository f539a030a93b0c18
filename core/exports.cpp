#include "core/sitora_extension.h"
#include "platform/gdi.h"
#include "resources/module_bitmaps.h"

#include <new>

namespace {

const WCHAR kToolbarText[] = u"Halyard";
const WCHAR kDescription[] = u"Implements an animated CSS drop down menu";

// Copies at most capacity - 1 characters and a terminating zero; answers the
// smaller of the text's length and the capacity, so that an answer equal to
// the capacity tells the caller the text was cut.
int CopyWithLimit(const WCHAR* text, unsigned int length, WCHAR* buffer, unsigned int capacity)
{
    if (buffer != nullptr && capacity >= 1) {
        const unsigned int copied = length < capacity - 1 ? length : capacity - 1;
        for (unsigned int i = 0; i < copied; ++i)
            buffer[i] = text[i];
        buffer[copied] = 0;
    }
    return static_cast<int>(length < capacity ? length : capacity);
}

} // namespace

extern "C" {

CSitoraExtension* CreateExtensionObject()
{
    try {
        return new CSitoraExtension;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void DeleteExtensionObject(CSitoraExtension* object)
{
    delete object;
}

// A new bitmap made from the module's resource; the caller owns it and frees
// it with DeleteObject.
HBITMAP GetToolbarBitmap()
{
    const std::optional<ModuleBitmap> bitmap = LoadModuleBitmap(kToolbarBitmapId);
    if (!bitmap)
        return nullptr;
    return CreateBitmap(bitmap->width, bitmap->height, 1, 24, bitmap->bits.data());
}

int GetToolbarText(WCHAR* buffer, unsigned int capacity)
{
    return CopyWithLimit(kToolbarText, sizeof(kToolbarText) / sizeof(WCHAR) - 1, buffer, capacity);
}

int GetDescription(WCHAR* buffer, unsigned int capacity)
{
    return CopyWithLimit(kDescription, sizeof(kDescription) / sizeof(WCHAR) - 1, buffer, capacity);
}

} // extern "C"
