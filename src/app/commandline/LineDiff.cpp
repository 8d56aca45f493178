#include "app/commandline/LineDiff.h"

#include <QHash>
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

// A stretch without anchors whose table would have more cells than this is replaced whole.
constexpr qsizetype tableLimit = 4'000'000;
// Anchors found between anchors, and so on: nesting this deep is treated like a stretch without any.
constexpr int depthLimit = 64;

using Anchor = std::pair<qsizetype, qsizetype>; // a line of before and the same line of after

class Differ
{
public:
    Differ(const QStringList &before, const QStringList &after)
    {
        // Lines become numbers, equal for equal lines, so that comparing them is cheap.
        QHash<QString, int> numbers;
        const auto number = [&](const QString &line) {
            auto it = numbers.constFind(line);
            if (it == numbers.cend())
                it = numbers.insert(line, int(numbers.size()));
            return it.value();
        };
        for (const QString &line : before)
            a.push_back(number(line));
        for (const QString &line : after)
            b.push_back(number(line));
    }

    std::vector<LineEdit> run()
    {
        diff(0, qsizetype(a.size()), 0, qsizetype(b.size()), 0);
        return std::move(edits);
    }

private:
    void repeat(LineEdit edit, qsizetype count) { edits.insert(edits.end(), size_t(count), edit); }

    void replaceWhole(qsizetype aCount, qsizetype bCount)
    {
        repeat(LineEdit::Remove, aCount);
        repeat(LineEdit::Add, bCount);
    }

    // Edits from a[aLo, aHi) to b[bLo, bHi).
    void diff(qsizetype aLo, qsizetype aHi, qsizetype bLo, qsizetype bHi, int depth)
    {
        qsizetype head = 0;
        while (aLo + head < aHi && bLo + head < bHi && a[aLo + head] == b[bLo + head])
            ++head;
        repeat(LineEdit::Keep, head);
        aLo += head;
        bLo += head;
        qsizetype tail = 0;
        while (aLo < aHi - tail && bLo < bHi - tail && a[aHi - tail - 1] == b[bHi - tail - 1])
            ++tail;
        aHi -= tail;
        bHi -= tail;

        std::vector<Anchor> anchors;
        if (aLo < aHi && bLo < bHi && depth < depthLimit)
            anchors = uniqueAnchors(aLo, aHi, bLo, bHi);
        if (!anchors.empty()) {
            for (const auto &[i, j] : anchors) {
                diff(aLo, i, bLo, j, depth + 1);
                repeat(LineEdit::Keep, 1);
                aLo = i + 1;
                bLo = j + 1;
            }
            diff(aLo, aHi, bLo, bHi, depth + 1);
        } else if (aLo < aHi && bLo < bHi && (aHi - aLo + 1) * (bHi - bLo + 1) <= tableLimit) {
            commonSubsequence(aLo, aHi, bLo, bHi);
        } else {
            replaceWhole(aHi - aLo, bHi - bLo);
        }
        repeat(LineEdit::Keep, tail);
    }

    // The lines that occur exactly once in each stretch, paired, and of those pairs the longest run
    // that is in order on both sides.
    std::vector<Anchor> uniqueAnchors(qsizetype aLo, qsizetype aHi, qsizetype bLo, qsizetype bHi) const
    {
        struct Seen
        {
            qsizetype inA = 0, inB = 0, atB = 0;
        };
        std::unordered_map<int, Seen> seen;
        for (qsizetype i = aLo; i < aHi; ++i)
            ++seen[a[i]].inA;
        for (qsizetype j = bLo; j < bHi; ++j) {
            if (const auto it = seen.find(b[j]); it != seen.end()) {
                ++it->second.inB;
                it->second.atB = j;
            }
        }
        std::vector<Anchor> pairs; // in the order of a
        for (qsizetype i = aLo; i < aHi; ++i) {
            const Seen &s = seen.at(a[i]);
            if (s.inA == 1 && s.inB == 1)
                pairs.emplace_back(i, s.atB);
        }

        // Longest run of increasing positions in b, by patience sorting: ends[k] is the pair ending
        // the best run of length k + 1 found so far, previous[p] the pair before p in its run.
        std::vector<qsizetype> ends;
        std::vector<qsizetype> previous(pairs.size(), -1);
        for (qsizetype p = 0; p < qsizetype(pairs.size()); ++p) {
            const auto place =
                std::lower_bound(ends.begin(), ends.end(), pairs[p].second,
                                 [&](qsizetype e, qsizetype j) { return pairs[e].second < j; });
            if (place != ends.begin())
                previous[p] = *(place - 1);
            if (place == ends.end())
                ends.push_back(p);
            else
                *place = p;
        }
        std::vector<Anchor> anchors(ends.size());
        qsizetype p = ends.empty() ? -1 : ends.back();
        for (qsizetype k = qsizetype(ends.size()); k > 0; p = previous[p])
            anchors[--k] = pairs[p];
        return anchors;
    }

    // A longest common subsequence, by the table of its lengths for every pair of suffixes.
    void commonSubsequence(qsizetype aLo, qsizetype aHi, qsizetype bLo, qsizetype bHi)
    {
        const qsizetype n = aHi - aLo, m = bHi - bLo, width = m + 1;
        std::vector<quint32> longest(size_t((n + 1) * width), 0);
        const auto at = [&](qsizetype i, qsizetype j) -> quint32 & { return longest[size_t(i * width + j)]; };
        for (qsizetype i = n - 1; i >= 0; --i) {
            for (qsizetype j = m - 1; j >= 0; --j)
                at(i, j) =
                    a[aLo + i] == b[bLo + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
        qsizetype i = 0, j = 0;
        while (i < n && j < m) {
            if (a[aLo + i] == b[bLo + j]) {
                repeat(LineEdit::Keep, 1);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                repeat(LineEdit::Remove, 1);
                ++i;
            } else {
                repeat(LineEdit::Add, 1);
                ++j;
            }
        }
        replaceWhole(n - i, m - j);
    }

    std::vector<int> a, b;
    std::vector<LineEdit> edits;
};

} // namespace

std::vector<LineEdit> DiffLines(const QStringList &before, const QStringList &after)
{
    return Differ(before, after).run();
}
