#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

// A picture of any kind: the common base of bitmaps and PNG images.
class TGraphic
{
public:
    virtual ~TGraphic() = default;

    // The class name under which stored picture data is tagged (see TPicture).
    virtual QString ClassName() const = 0;
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // The picture's own transparency flag; drawing goes by the pixels' alpha.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }

    // The picture's pixels, used for drawing and for the generic conversion into a bitmap.
    virtual QImage ToImage() const = 0;

    // The picture's own file format. Loading fails on data it cannot read and then keeps the
    // picture as it was.
    virtual bool LoadFromData(const QByteArray &data) = 0;
    virtual QByteArray SaveToData() const = 0;

protected:
    TGraphic() = default;
    TGraphic(const TGraphic &) = default;
    TGraphic &operator=(const TGraphic &) = default;

private:
    bool m_transparent = false;
};
