#pragma once

#include "platform/graphics/Graphic.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

using TGraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

// Holds one picture of any registered class, or none. Picture classes are registered by class
// name: stored picture data carries the class name in front of the picture's own data and loads
// as that class; a class registered with a file extension also loads files with it. TBitmap
// ("bmp") and TPngImage ("png") are registered from the start.
class TPicture
{
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture &other);
    TPicture &operator=(const TPicture &other);

    TGraphic *Graphic() const { return m_graphic.get(); }
    // Takes a copy of the graphic; null empties the picture.
    void SetGraphic(const TGraphic *graphic);
    int Width() const { return m_graphic ? m_graphic->Width() : 0; }
    int Height() const { return m_graphic ? m_graphic->Height() : 0; }
    bool Empty() const { return !m_graphic || m_graphic->Empty(); }

    // Both fail, keeping the picture as it was, on an unregistered class or extension or on data
    // the class cannot read.
    bool LoadFromFile(const QString &path);
    bool LoadFromStoredData(const QByteArray &data);
    // One byte of class-name length, the class name, then the picture's own data.
    QByteArray StoredData() const;

    // Called after the picture changes.
    std::function<void()> OnChange;

    // An empty extension offers the class for no file extension.
    static void RegisterFileFormat(const QString &extension, const QString &description,
                                   const QString &className, TGraphicFactory factory);
    static void UnregisterGraphicClass(const QString &className);

private:
    bool load(const TGraphicFactory &factory, const QByteArray &data);

    std::unique_ptr<TGraphic> m_graphic;
};
