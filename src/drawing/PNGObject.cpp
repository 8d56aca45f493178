/*
 * Adds TPNGObject to the picture-class registry and removes it; both calls must use the same class
 * name.
 */
#include "drawing/PNGObject.h"

#include "platform/graphics/Picture.h"

void RegisterPNGObject()
{
    TPicture::RegisterFileFormat("", "", "TPNGObject", [] { return std::make_unique<TPNGObject>(); });
}

void UnregisterPNGObject()
{
    TPicture::UnregisterGraphicClass("TPNGObject");
}
