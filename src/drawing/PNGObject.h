#pragma once

#include "platform/graphics/PngImage.h"

// The PNG picture class under the name that stored pictures carry.
class TPNGObject : public TPngImage
{
public:
    QString ClassName() const override { return QStringLiteral("TPNGObject"); }
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TPNGObject>(*this); }
};

// The program registers the class with the picture-class registry at start (for no file
// extension) and unregisters it at the end.
void RegisterPNGObject();
void UnregisterPNGObject();
