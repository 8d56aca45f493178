#include "job/FileReplacer.h"
#include "RandomFile.h"
#include "support/Hex.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The byte path must give exactly what decoding gives.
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
        "k",
        QString::fromUtf8("é"),
        QString::fromUtf8("É"),
        QString::fromUtf8("ß"),
        QString::fromUtf8("\xF0\x9F\x98\x80"),
        QString(QChar(0xD83D)),
        QString::fromUtf8("f\0", 2),
        QString(QChar(0xFEFF)),
        "qz",
    };
    const QString withs[] = {
        "", "bar", "foo", "Foo", "\r", QString::fromUtf8("ıx"), QString(QChar(0xDE00)) + QChar(0xD83D)};
    QRandomGenerator random(2024);
    int compared = 0;
    int judgedRaw = 0;
    for (int n = 0; n < 400; ++n) {
        const QByteArray file = randomFile(random);
        for (const QString &find : finds) {
            for (const QString &with : withs) {
                for (const bool ignoreCase : {false, true}) {
                    const FileReplacer replacer({.find = find, .with = with, .caseSensitive = !ignoreCase});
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
                    // A file judged from its raw bytes is one that decoding leaves as it is.
                    if (!replacer.mayChange(file)) {
                        ASSERT_FALSE(plain.changed) << where();
                        ASSERT_TRUE(plain.loss.isEmpty()) << where();
                        ++judgedRaw;
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
    EXPECT_GT(judgedRaw, 0);
}

// The search takes many places at a time: an occurrence is found wherever it lies, among near
// misses that share its least common bytes, in either letter case when that is ignored.
TEST(FileReplacer, FindsAnOccurrenceAtEveryPlaceOfALongText)
{
    const QByteArray filler = QByteArray("zephyr zeph yrine phyrinez ").repeated(12);
    for (qsizetype at = 0; at <= filler.size(); ++at) {
        for (const bool ignoreCase : {false, true}) {
            QByteArray text = filler;
            text.insert(at, ignoreCase ? "ZePhYrInE" : "zephyrine");
            const FileReplacer replacer({.find = "zephyrine", .with = "x", .caseSensitive = !ignoreCase});
            ASSERT_TRUE(replacer.mayChange(text)) << at;
            const FileChange change = replacer.apply(text);
            ASSERT_EQ(change.count, 1) << at;
            ASSERT_EQ(change.bytes, "\xEF\xBB\xBF" + QByteArray(filler).insert(at, "x") + "\r\n") << at;
        }
    }
    EXPECT_FALSE(FileReplacer({.find = "zephyrine", .with = "x"}).mayChange(filler));
}

// Files that the raw bytes must not settle, though the search text is not in them as bytes.
TEST(FileReplacer, RawBytesDoNotSettleFilesWhoseTextMayDiffer)
{
    const struct
    {
        QByteArray bytes;
        QString find;
        bool ignoreCase;
    } cases[] = {
        {"\xC4\xB1s", "IS", true},   // dotless i upper-cases to I
        {"\xC5\xBFun", "sun", true}, // long s upper-cases to S
        {QByteArray("\xFF\xFE"
                    "f\0o\0o\0",
                    8),
         "foo", false}, // UTF-16 is always decoded
        {QByteArray("\xFE\xFF\0f\0o\0o", 8), "foo", true},
        {"\xEF\xBB\xBF"
         "bar \xFF",
         "foo", false},                                          // not UTF-8 after its mark: an error
        {"a\nb", "a\r\nb", false},                               // line breaks are rebuilt first
        {"caf\xC3\xA9", QString::fromUtf8("caf\xC3\xA9"), true}, // not ASCII
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(
            FileReplacer({.find = c.find, .with = "x", .caseSensitive = !c.ignoreCase}).mayChange(c.bytes))
            << hexBytes(c.bytes);
    }
    EXPECT_FALSE(
        FileReplacer({.find = "foo", .with = "x"}).mayChange("caf\xE9 \xC4\xB0 bar")); // ANSI, dotted I
    // No character of the ANSI code page upper-cases to an ASCII letter, so ignoring case the raw
    // bytes settle ANSI files as well.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            const FileReplacer replacer({.find = QString(QChar(letter)), .with = "x"});
            const QByteArray file(1, char(byte));
            EXPECT_FALSE(replacer.mayChange(file)) << hexBytes(file) << ' ' << letter;
            EXPECT_FALSE(replacer.applyByDecoding(file).changed) << hexBytes(file) << ' ' << letter;
        }
    }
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
        const FileChange change =
            FileReplacer({.find = c.find, .with = c.with, .caseSensitive = !c.ignoreCase}).apply(c.before);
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
            const FileChange change =
                FileReplacer({.find = find, .with = "bar", .caseSensitive = true}).apply(c.bytes);
            EXPECT_EQ(change.loss.toStdString(), c.loss)
                << hexBytes(c.bytes) << " find " << find.toStdString();
            if (*c.loss) {
                EXPECT_FALSE(change.changed) << hexBytes(c.bytes);
            }
        }
    }
}

// A NUL byte makes a file binary only where nothing says it is text: no mark, not UTF-8. NUL is an
// ordinary character of UTF-8 and of UTF-16 text.
TEST(FileReplacer, AFileWithAMatchThatIsNoTextComesBackUnchangedAsBinary)
{
    const struct
    {
        QByteArray bytes;
        bool binary;
    } cases[] = {
        {QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR foo \xFF\xD8", 23), true},
        {QByteArray("foo\0\xE9", 5), true}, // ANSI with a NUL
        {QByteArray("foo\0bar", 7), false}, // valid UTF-8 with a NUL
        {QByteArray("\xEF\xBB\xBF"
                    "foo\0",
                    7),
         false}, // UTF-8 with its mark
        {QByteArray("\xFF\xFE"
                    "f\0o\0o\0",
                    8),
         false},                                 // UTF-16: NULs in every other byte
        {QByteArray("foo \xE9t\xE9", 7), false}, // ANSI without a NUL
    };
    for (const auto &c : cases) {
        const FileChange change =
            FileReplacer({.find = "foo", .with = "bar", .caseSensitive = true}).apply(c.bytes);
        EXPECT_EQ(change.binary, c.binary) << hexBytes(c.bytes);
        EXPECT_EQ(change.changed, !c.binary) << hexBytes(c.bytes);
        if (c.binary) {
            EXPECT_TRUE(change.bytes.isEmpty());
        }
        // Without a match it is only read, whatever it holds.
        EXPECT_FALSE(
            FileReplacer({.find = "zzz", .with = "bar", .caseSensitive = true}).apply(c.bytes).binary)
            << hexBytes(c.bytes);
    }
}

// Kept, a file's encoding, mark, line breaks and last line break are as they were; only the
// replaced text changes.
TEST(FileReplacer, AKeptFormChangesOnlyTheReplacedText)
{
    const struct
    {
        QByteArray before;
        const char16_t *with;
        QByteArray after;
    } cases[] = {
        {"#!/bin/sh\necho foo\n", u"bar", "#!/bin/sh\necho bar\n"}, // UTF-8, LF, no mark
        {"foo", u"bar", "bar"},                                     // no last line break
        {"a\r\nfoo\nb\rfoo", u"bar", "a\r\nbar\nb\rbar"},           // mixed, kept as mixed
        {"\xEF\xBB\xBF"
         "foo\r\n",
         u"bär",
         "\xEF\xBB\xBF"
         "b\xC3\xA4r\r\n"},                            // UTF-8 with its mark
        {"foo\n", u"bär", "b\xC3\xA4r\n"},             // ASCII is UTF-8: no mark
        {"caf\xE9 foo\n", u"bär", "caf\xE9 b\xE4r\n"}, // Windows-1252 stays so
        {"caf\xE9 foo\n", u"€", "caf\xE9 \x80\n"},
        {QByteArray("\xFF\xFE"
                    "f\0o\0o\0\n\0",
                    10),
         u"é", QByteArray("\xFF\xFE\xE9\0\n\0", 6)},
        {QByteArray("\xFE\xFF\0f\0o\0o\0\r", 10), u"é", QByteArray("\xFE\xFF\0\xE9\0\r", 6)},
    };
    for (const auto &c : cases) {
        const qsizetype occurrences = c.before.startsWith("a\r\n") ? 2 : 1;
        const FileChange change =
            FileReplacer({.find = "foo", .with = QString::fromUtf16(c.with), .form = FileForm::Kept})
                .apply(c.before);
        EXPECT_TRUE(change.changed) << hexBytes(c.before);
        EXPECT_EQ(hexBytes(change.bytes), hexBytes(c.after)) << hexBytes(c.before);
        EXPECT_EQ(change.count, occurrences) << hexBytes(c.before);
    }
}

// A Windows-1252 file cannot hold an arrow: kept, it is not written; allowed, it becomes UTF-8.
TEST(FileReplacer, AnAnsiFileThatCannotHoldTheReplacementIsRefusedUnlessUtf8IsAllowed)
{
    const QByteArray ansi("caf\xE9 -> foo\r\n");
    const FileChange kept = FileReplacer({.find = "->",
                                          .with = QString::fromUtf16(u"\u2192"),
                                          .caseSensitive = true,
                                          .form = FileForm::Kept})
                                .apply(ansi);
    EXPECT_FALSE(kept.changed);
    EXPECT_FALSE(kept.unkept.isEmpty());
    const FileChange utf8 = FileReplacer({.find = "->",
                                          .with = QString::fromUtf16(u"\u2192"),
                                          .caseSensitive = true,
                                          .form = FileForm::KeptOrUtf8})
                                .apply(ansi);
    EXPECT_TRUE(utf8.unkept.isEmpty());
    EXPECT_EQ(utf8.bytes, QByteArray("\xEF\xBB\xBF"
                                     "caf\xC3\xA9 \xE2\x86\x92 foo\r\n"));
    // A binary file is left out before its code page is asked.
    const QByteArray binary("\0caf\xE9 -> foo", 12);
    EXPECT_TRUE(FileReplacer({.find = "->",
                              .with = QString::fromUtf16(u"\u2192"),
                              .caseSensitive = true,
                              .form = FileForm::Kept})
                    .apply(binary)
                    .binary);
}

} // namespace
