/*
 * Checks how a picture stores, loads and copies the graphic it holds. Stored data starts with a
 * class name, which is looked up in a registry shared by all pictures; files are matched by
 * extension instead. The fixture registers a bitmap class of its own before a test and removes it
 * after, so no test sees another's registration.
 */
#include "platform/graphics/Picture.h"
#include "platform/graphics/Bitmap.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A bitmap class of its own, so that loading shows which class the registry picked.
class TTestBitmap : public TBitmap
{
public:
    QString ClassName() const override { return QStringLiteral("TTestBitmap"); }
    // Copies as the derived class, so that a cloned graphic still reports TTestBitmap.
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TTestBitmap>(*this); }
};

struct PictureTest : ::testing::Test
{
    PictureTest()
    {
        TPicture::RegisterFileFormat("", "", "TTestBitmap", [] { return std::make_unique<TTestBitmap>(); });
    }
    // Runs also after the test that has already unregistered the class, so removing a name that is
    // no longer there must do no harm.
    ~PictureTest() override { TPicture::UnregisterGraphicClass("TTestBitmap"); }

    static TBitmap redPixel()
    {
        TBitmap bitmap(1, 1);
        bitmap.Canvas().Brush.Color = clRed;
        bitmap.Canvas().FillRect({0, 0, 1, 1});
        return bitmap;
    }
};

TEST_F(PictureTest, StoredDataLoadsAsTheClassNamedInFrontOfIt)
{
    TTestBitmap tagged;
    tagged.Assign(redPixel());
    TPicture picture;
    picture.SetGraphic(&tagged);
    const QByteArray stored = picture.StoredData();
    // The name follows its length in one byte: 0x0b is 11, the letters of TTestBitmap, which makes
    // 12 bytes.
    EXPECT_EQ(stored.left(12), QByteArray("\x0bTTestBitmap"));

    TPicture loaded;
    ASSERT_TRUE(loaded.LoadFromStoredData(stored));
    EXPECT_EQ(loaded.Graphic()->ClassName(), "TTestBitmap");
    EXPECT_EQ(loaded.Graphic()->ToImage().pixel(0, 0), 0xffff0000);

    TPicture::UnregisterGraphicClass("TTestBitmap");
    // The same data no longer loads once its class is unknown, and the graphic from the earlier
    // load stays.
    EXPECT_FALSE(loaded.LoadFromStoredData(stored));
    EXPECT_EQ(loaded.Graphic()->ClassName(), "TTestBitmap");
}

TEST_F(PictureTest, FilesLoadByExtensionAndAnEmptyExtensionMatchesNoFile)
{
    QTemporaryDir dir;
    const QByteArray data = redPixel().SaveToData();
    // Both files hold the same bytes, so the name alone decides which one loads.
    for (const char *name : {"red.bmp", "red"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    TPicture picture;
    EXPECT_TRUE(picture.LoadFromFile(dir.filePath("red.bmp")));
    EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");
    EXPECT_EQ(picture.Width(), 1);
    EXPECT_FALSE(picture.LoadFromFile(dir.filePath("red")));
    EXPECT_FALSE(picture.LoadFromFile(dir.filePath("missing.bmp")));
}

TEST_F(PictureTest, CopiesAreDeepAndChangesNotify)
{
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    const TBitmap red = redPixel();
    picture.SetGraphic(&red);
    TPicture copy = picture;
    EXPECT_NE(copy.Graphic(), picture.Graphic());
    EXPECT_EQ(copy.Graphic()->ToImage(), red.ToImage());
    picture.SetGraphic(nullptr);
    EXPECT_TRUE(picture.Empty());
    // One notice for setting the graphic and one for clearing it; being copied from gives none.
    EXPECT_EQ(changes, 2);
}

} // namespace
