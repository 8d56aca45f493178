/*
 * Checks path handling as pure text: taking the extension, joining and comparing, with no file
 * touched.
 */
#include "platform/system/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, ExtensionIsFromTheLastDotAfterTheLastSeparator)
{
    // The dot in "/a.d/b" belongs to a folder, so there is no extension. Only '/' separates:
    // colons and backslashes are ordinary characters, which makes "/a/b.c:d" end in ".c:d".
    const struct
    {
        const char *path, *extension;
    } cases[] = {
        {"/a/b.txt", ".txt"},        {"/a/b.tar.gz", ".gz"}, {"/a.d/b", ""},
        {"/a/.profile", ".profile"}, {"/a/b.", "."},         {"b.TXT", ".TXT"},
        {"/a/b:c.txt", ".txt"},      {"/a/b.c:d", ".c:d"},   {"", ""},
        {"/a/b\\c.d", ".d"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileExtension(c.path), QString(c.extension)) << c.path;
}

TEST(Paths, JoinAddsOneSeparator)
{
    EXPECT_EQ(joinPath("/a", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(joinPath("/", "b"), "/b");
}

TEST(Paths, ComparisonIsExact)
{
    EXPECT_TRUE(samePath("/a/B.txt", "/a/B.txt"));
    EXPECT_FALSE(samePath("/a/B.txt", "/a/b.txt"));
    EXPECT_NE(pathKey("/a/B.txt"), pathKey("/a/b.txt"));
}

} // namespace
