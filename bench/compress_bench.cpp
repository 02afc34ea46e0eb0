// Speed of CompressStream on the inputs it meets, beside the plain method that
// scans every pair slot per claimed code (when the tests' copy of it is built).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "formats/bpe_compress.h"
#include "formats/work_file.h"
#include "model/document.h"

#if PICORAN_BENCH_REFERENCE
#include "formats/bpe_reference.h"
#endif

namespace {

using namespace picoran;
using ByteVec = std::vector<std::uint8_t>;

// The pair of pointers picks the vector's range constructor, so the bytes are copied and outlive
// the caller's local document.
ByteVec ImageOf(const StageDocument& doc) { return {Bytes(doc), Bytes(doc) + kDocumentSize}; }

// A new document as the editor saves it.
ByteVec EmptyDocument() {
    StageDocument doc{};
    ResetDocument(doc);
    FillHeader(doc, "", "", kStageCount - 1);
    return ImageOf(doc);
}

// All 16 stages filled with random horizontal, vertical and mini blocks of
// random colours and shades, a few cells left empty.
ByteVec RandomTheme() {
    // The fixed seed gives the same theme on every run, so timings of different builds can be
    // compared.
    std::mt19937 rng(1);
    StageDocument doc{};
    // Has to come before the filling, which tells a free cell by its NoColor.
    ResetDocument(doc);
    auto put = [&](int s, int c, int r, int color, int shade, int kind) {
        doc.Colors[s][c][r] = static_cast<std::int8_t>(color);
        doc.Shades[s][c][r] = static_cast<std::int8_t>(shade);
        doc.Kinds[s][c][r] = static_cast<std::int8_t>(kind);
    };
    for (int s = 0; s < kStageCount; ++s) {
        for (int r = 0; r < kGridSize; ++r) {
            for (int c = 0; c < kGridSize; ++c) {
                // Taken already, as the right half of a block begun one column back or the lower
                // half of one begun in the row above.
                if (doc.Colors[s][c][r] != NoColor) continue;
                const int color = static_cast<int>(rng() % kColorCount);
                const int shade = static_cast<int>(rng() % kShadeCount);
                const int pick = static_cast<int>(rng() % 10);
                // The right neighbour may hold the lower half of a vertical block from the row
                // above, hence the check. The cell below needs none, as rows are filled downwards.
                // A block that does not fit falls through to the next kind: a pick of 2 in the
                // last column tries a vertical block, and in the last row as well it becomes a
                // mini block. A pick of 9 leaves the cell empty.
                if (pick < 4 && c + 1 < kGridSize && doc.Colors[s][c + 1][r] == NoColor) {
                    put(s, c, r, color, shade, ckYokoLeft);
                    put(s, c + 1, r, color, shade, ckYokoRight);
                } else if (pick < 7 && r + 1 < kGridSize) {
                    put(s, c, r, color, shade, ckTateTop);
                    put(s, c, r + 1, color, shade, ckTateBottom);
                } else if (pick < 9) {
                    put(s, c, r, color, shade, ckMini);
                }
            }
        }
    }
    FillHeader(doc, "bench", "random", kStageCount - 1);
    return ImageOf(doc);
}

// A megabyte of English-like text: 3000 made-up words of English letter
// frequencies, drawn with Zipf's law, with commas, full stops and lines.
ByteVec Text() {
    std::mt19937 rng(7);
    // The standard leaves the distributions' algorithms open, so the text repeats with one
    // standard library but may differ with another.
    std::normal_distribution<> length(4.0, 2.5), letter(0.0, 7.0);
    std::uniform_real_distribution<> unit(0.0, 1.0);
    const char* const letters = "etaoinshrdlcumwfgypbvkjxqz";
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) {
        std::string w;
        // At least one letter: a draw of -1.7 becomes 1.7, is cut to 1 and gives a word of 2.
        const int n = 1 + static_cast<int>(std::abs(length(rng)));
        for (int j = 0; j < n; ++j)
            w += letters[std::min(25, static_cast<int>(std::abs(letter(rng))))];
        words.push_back(w);
    }
    std::string text;
    constexpr std::size_t kSize = 1 << 20;
    while (text.size() < kSize) {
        // The power lies between 1 and 3000, its logarithm evenly spread, so word k comes up about
        // in proportion to 1/k. A draw of 0.5 gives 54.77, cut to 54, thus index 53.
        text += words[static_cast<std::size_t>(std::pow(3000.0, unit(rng))) - 1];
        const unsigned mark = rng() % 30;
        text += mark < 3 ? ", " : mark == 3 ? ".\n" : " ";
    }
    // The last word may run past the size; the cut makes the input exactly 1 MiB.
    text.resize(kSize);
    return {text.begin(), text.end()};
}

void Fast(benchmark::State& state, const ByteVec& input) {
    for (auto _ : state) benchmark::DoNotOptimize(CompressStream(true, input));
    // Counts the input's bytes, not the compressed ones, so the rate shown is that of reading.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

#if PICORAN_BENCH_REFERENCE
void Plain(benchmark::State& state, const ByteVec& input) {
    // Made once outside the loop, so its construction is not timed.
    test::ReferenceCompressor reference;
    for (auto _ : state) benchmark::DoNotOptimize(reference.Compress(input));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
#endif

// Built before main() runs, thus outside the timings.
const ByteVec kEmpty = EmptyDocument();
const ByteVec kTheme = RandomTheme();
const ByteVec kText = Text();

BENCHMARK_CAPTURE(Fast, empty_document, kEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fast, random_theme, kTheme)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fast, text_1mb, kText)->Unit(benchmark::kMillisecond);
#if PICORAN_BENCH_REFERENCE
BENCHMARK_CAPTURE(Plain, empty_document, kEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Plain, random_theme, kTheme)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Plain, text_1mb, kText)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
