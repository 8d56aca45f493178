/*
 * Holds a graphic that it owns and loads new ones through a process-wide table of formats. A file
 * finds its entry by extension and stored data by the class name in front of it; both then go
 * through load, which has the entry's factory make an empty graphic and lets that read the bytes.
 * The held graphic is replaced only after the read succeeds, and then the change handler runs.
 * Registering and unregistering change the same table.
 */
#include "platform/graphics/Picture.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PngImage.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

struct FileFormat
{
    QString extension;
    QString description;
    QString className;
    TGraphicFactory factory;
};

std::vector<FileFormat> &fileFormats()
{
    static std::vector<FileFormat> formats{
        {"bmp", "Bitmaps", "TBitmap", [] { return std::make_unique<TBitmap>(); }},
        {"png", "Portable Network Graphics", "TPngImage", [] { return std::make_unique<TPngImage>(); }},
    };
    return formats;
}

// Gives the first match in table order, or null. The pointer leads into the vector, so it holds
// only until a format is registered or unregistered.
const FileFormat *findFormat(const std::function<bool(const FileFormat &)> &match)
{
    const auto &formats = fileFormats();
    const auto found = std::find_if(formats.begin(), formats.end(), match);
    return found == formats.end() ? nullptr : &*found;
}

} // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

TPicture::TPicture(const TPicture &other) : m_graphic(other.m_graphic ? other.m_graphic->Clone() : nullptr) {}

TPicture &TPicture::operator=(const TPicture &other)
{
    if (this != &other)
        SetGraphic(other.m_graphic.get());
    return *this;
}

void TPicture::SetGraphic(const TGraphic *graphic)
{
    // The clone is complete before the old graphic is destroyed, so passing this picture's own
    // graphic works.
    m_graphic = graphic ? graphic->Clone() : nullptr;
    if (OnChange)
        OnChange();
}

bool TPicture::load(const TGraphicFactory &factory, const QByteArray &data)
{
    std::unique_ptr<TGraphic> graphic = factory();
    if (!graphic->LoadFromData(data))
        return false;
    m_graphic = std::move(graphic);
    if (OnChange)
        OnChange();
    return true;
}

bool TPicture::LoadFromFile(const QString &path)
{
    const QString extension = QFileInfo(path).suffix();
    // Entries without an extension are skipped, or a file with no suffix would match them.
    const FileFormat *format = findFormat([&](const FileFormat &f) {
        return !f.extension.isEmpty() && f.extension.compare(extension, Qt::CaseInsensitive) == 0;
    });
    QFile file(path);
    if (!format || !file.open(QIODevice::ReadOnly))
        return false;
    return load(format->factory, file.readAll());
}

bool TPicture::LoadFromStoredData(const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    // Read as unsigned, so that lengths from 128 to 255 do not turn negative. For "TBitmap" the
    // byte is 7, the name takes bytes 1 to 7 and the picture's data starts at byte 8.
    const int length = static_cast<std::uint8_t>(data[0]);
    const QString className = QString::fromLatin1(data.mid(1, length));
    const FileFormat *format = findFormat([&](const FileFormat &f) { return f.className == className; });
    if (data.size() < 1 + length || !format)
        return false;
    return load(format->factory, data.mid(1 + length));
}

QByteArray TPicture::StoredData() const
{
    if (!m_graphic)
        return {};
    const QByteArray className = m_graphic->ClassName().toLatin1();
    return char(className.size()) + className + m_graphic->SaveToData();
}

void TPicture::RegisterFileFormat(const QString &extension, const QString &description,
                                  const QString &className, TGraphicFactory factory)
{
    // Dropping the earlier entry keeps one per class name, so a new registration replaces the old
    // factory.
    UnregisterGraphicClass(className);
    fileFormats().push_back({extension, description, className, std::move(factory)});
}

void TPicture::UnregisterGraphicClass(const QString &className)
{
    std::erase_if(fileFormats(), [&](const FileFormat &f) { return f.className == className; });
}
