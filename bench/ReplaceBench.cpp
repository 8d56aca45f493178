// The per-file step of a run on one 4 MB file in each encoding a file can be read in: telling from
// the raw bytes that it cannot change (most files of a run), replacing on the bytes, and the plain
// way (decode, rebuild the lines, replace in UTF-16, encode) that both must match.

#include "job/FileReplacer.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <benchmark/benchmark.h>

namespace {

enum Encoding
{
    Utf8,
    Utf8WithMark,
    Ansi,
    Utf16
};
const char *const encodingNames[] = {"UTF-8", "UTF-8 with mark", "ANSI", "UTF-16"};

// About 4 MB of CR LF lines of words, a few of them the search word (in lower case or capitalised)
// and a few with an accented letter.
QByteArray file(Encoding encoding)
{
    static const QString words[] = {"kalo", "miren", "torvas", "quane", "dilost", "beun", "harse", "se"};
    QRandomGenerator random(7);
    QString text;
    while (text.size() < (4 << 20)) {
        for (int i = 0; i < 12; ++i) {
            const int pick = random.bounded(2000);
            text += pick == 0   ? QStringLiteral("zephyrine")
                    : pick == 1 ? QStringLiteral("Zephyrine")
                    : pick == 2 ? QStringLiteral("caf\u00e9")
                                : words[pick % 8];
            text += u' ';
        }
        text += u"\r\n";
    }
    switch (encoding) {
    case Utf8:
        return text.toUtf8();
    case Utf8WithMark:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case Ansi:
        return QStringEncoder(QStringEncoder::Latin1).encode(text);
    case Utf16:
        break;
    }
    QByteArray units = "\xFF\xFE";
    units.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return units;
}

// Runs step(replacer, bytes) on the file of the benchmark's encoding, finding find.
template <typename Step> void measure(benchmark::State &state, const char *find, Step step)
{
    const QByteArray bytes = file(Encoding(state.range(0)));
    const FileReplacer replacer({.find = find, .with = "sapphire", .caseSensitive = !state.range(1)});
    for (auto _ : state)
        step(replacer, bytes);
    state.SetLabel(encodingNames[state.range(0)]);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// A file without the search text, as a run handles it: judged from its raw bytes where they tell.
void Settle(benchmark::State &state)
{
    measure(state, "absentword", [](const FileReplacer &replacer, const QByteArray &bytes) {
        if (replacer.mayChange(bytes))
            benchmark::DoNotOptimize(replacer.apply(bytes));
    });
}

// A file with the search text, replaced the fastest way that gives the right bytes.
void Apply(benchmark::State &state)
{
    measure(state, "zephyrine", [](const FileReplacer &replacer, const QByteArray &bytes) {
        benchmark::DoNotOptimize(replacer.apply(bytes));
    });
}

// The same, the plain way.
void ApplyByDecoding(benchmark::State &state)
{
    measure(state, "zephyrine", [](const FileReplacer &replacer, const QByteArray &bytes) {
        benchmark::DoNotOptimize(replacer.applyByDecoding(bytes));
    });
}

// Each encoding, case-sensitive (0) and ignoring case (1).
void everyEncoding(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"encoding", "ignoreCase"})->ArgsProduct({{Utf8, Utf8WithMark, Ansi, Utf16}, {0, 1}});
    benchmark->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(Settle)->Apply(everyEncoding);
BENCHMARK(Apply)->Apply(everyEncoding);
BENCHMARK(ApplyByDecoding)->Apply(everyEncoding);
BENCHMARK_MAIN();
