#include "job/FileReplacer.h"
#include "support/Hex.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The byte path must give exactly what decoding gives. Files are drawn from pieces that stress
// every step: marks, line breaks of all kinds, ill-formed bytes, UTF-16, letters whose upper case
// is ASCII (dotless i, long s), characters that upper-case to themselves, and surrogate pairs.
QByteArray randomFile(QRandomGenerator &random)
{
    static const QByteArray pieces[] = {
        "foo",
        "FOO",
        "Foo",
        "o",
        "f",
        " ",
        "\r",
        "\n",
        "\r\n",
        "\n\r",
        "i",
        "I",
        "s",
        "S",
        "\xC4\xB1", // dotless i
        "\xC5\xBF", // long s
        "\xC3\xA9",
        "\xC3\x89",
        "\xC3\x9F",         // é É ß
        "\xF0\x9F\x98\x80", // a surrogate pair in UTF-16
        "\xEF\xBB\xBF",     // a mark inside or at the start
        "\xFF",
        "\xE9",
        "\x81",
        QByteArray("\0", 1),
    };
    QByteArray file;
    const int start = random.bounded(8);
    if (start == 0)
        file = "\xEF\xBB\xBF";
    else if (start == 1)
        file = "\xFF\xFE";
    else if (start == 2)
        file = "\xFE\xFF";
    for (int n = random.bounded(14); n > 0; --n)
        file += pieces[random.bounded(int(std::size(pieces)))];
    return file;
}

TEST(FileReplacer, BytePathGivesTheBytesOfDecoding)
{
    const QString finds[] = {
        "foo",
        "FOO",
        "oo",
        "o\r\nf",
        "\n",
        "\r\n",
        "I",
        "is",
        "S",
        QString::fromUtf8("é"),
        QString::fromUtf8("É"),
        QString::fromUtf8("ß"),
        QString::fromUtf8("\xF0\x9F\x98\x80"),
        QString(QChar(0xD83D)),
        QString::fromUtf8("f\0", 2),
        QString(QChar(0xFEFF)),
    };
    const QString withs[] = {
        "", "bar", "foo", "Foo", "\r", QString::fromUtf8("ıx"), QString(QChar(0xDE00)) + QChar(0xD83D)};
    QRandomGenerator random(2024);
    int compared = 0;
    for (int n = 0; n < 400; ++n) {
        const QByteArray file = randomFile(random);
        for (const QString &find : finds) {
            for (const QString &with : withs) {
                for (const bool ignoreCase : {false, true}) {
                    const FileReplacer replacer(find, with, ignoreCase);
                    const FileChange fast = replacer.apply(file);
                    const FileChange plain = replacer.applyByDecoding(file);
                    const auto where = [&] {
                        return "file " + hexBytes(file) + " find " + hexBytes(find.toUtf8()) + " with " +
                               hexBytes(with.toUtf8()) + (ignoreCase ? " ignoring case" : "");
                    };
                    ASSERT_EQ(fast.loss, plain.loss) << where();
                    ASSERT_EQ(fast.changed, plain.changed) << where();
                    ASSERT_EQ(fast.bytes, plain.bytes) << where() << "\n fast " << hexBytes(fast.bytes)
                                                       << "\n plain " << hexBytes(plain.bytes);
                    if (plain.changed) {
                        ASSERT_EQ(fast.count, plain.count) << where();
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
}

TEST(FileReplacer, WritesMarkTextAndCrLf)
{
    const struct
    {
        QByteArray before;
        QString find, with;
        bool ignoreCase;
        QByteArray after; // empty: unchanged
        qsizetype count;
    } cases[] = {
        {"a foo\nb", "foo", "bar", false,
         "\xEF\xBB\xBF"
         "a bar\r\nb\r\n",
         1},
        {"a foo\nb", "zzz", "bar", false, "", 0},
        {"FoO fOo", "foo", "x", true,
         "\xEF\xBB\xBF"
         "x x\r\n",
         2},
        {"FoO fOo", "foo", "x", false, "", 0},
        {"foo", "foo", "foo", false, "", 0},
        {"foo", "", "x", false, "", 0},
        {"a\r\nb", "\r\n", "-", false,
         "\xEF\xBB\xBF"
         "a-b-",
         2},
        {"caf\xE9", QString::fromUtf8("\xC3\xA9"), "e", false,
         "\xEF\xBB\xBF"
         "cafe\r\n",
         1}, // ANSI
        {"\xC4\xB1s", "is", "x", true,
         "\xEF\xBB\xBF"
         "x\r\n",
         1}, // dotless i upper-cases to I
    };
    for (const auto &c : cases) {
        const FileChange change = FileReplacer(c.find, c.with, c.ignoreCase).apply(c.before);
        EXPECT_EQ(change.changed, !c.after.isEmpty()) << hexBytes(c.before);
        EXPECT_EQ(change.bytes, c.after) << hexBytes(c.before);
        if (change.changed) {
            EXPECT_EQ(change.count, c.count) << hexBytes(c.before);
        }
    }
}

// Bytes that would not come back from decoding and encoding again stop the run, whatever the
// search text, and are never written.
TEST(FileReplacer, BytesThatCannotBeDecodedWithoutLossAreNeverWritten)
{
    const struct
    {
        QByteArray bytes;
        const char *loss; // "" when it decodes
    } cases[] = {
        {"\xEF\xBB\xBF"
         "foo \xE9\xFF\xFE",
         "It is not valid UTF-8 after its UTF-8 byte-order mark"},
        {QByteArray("\xFF\xFE"
                    "f\0o\0o\0x",
                    9),
         "It is UTF-16 with an odd number of bytes"},
        {QByteArray("\xFE\xFF\0f\0o\0o\xD8\x3D", 10), "It is UTF-16 with an unpaired surrogate"},
        {QByteArray("\xFF\xFE"
                    "f\0o\0o\0\x3D\xD8\x00\xDE",
                    12),
         ""},                     // a pair
        {"foo \xE9\xFF\xFE", ""}, // no mark: the ANSI code page, where every byte is a character
    };
    for (const auto &c : cases) {
        for (const QString &find : {QString("foo"), QString()}) {
            const FileChange change = FileReplacer(find, "bar", false).apply(c.bytes);
            EXPECT_EQ(change.loss.toStdString(), c.loss)
                << hexBytes(c.bytes) << " find " << find.toStdString();
            if (*c.loss) {
                EXPECT_FALSE(change.changed) << hexBytes(c.bytes);
            }
        }
    }
}

} // namespace
