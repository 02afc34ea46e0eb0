// Helpers for the stage operation tests: building stages block by block, random
// sound stages, and recording reported cells.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "model/cell_written.h"
#include "model/document.h"
#include "model/stage_planes.h"

namespace picoran::test {

using CellList = std::vector<std::pair<int, int>>;

// Collects the cells an operation reports, in order.
struct Recorder {
    CellList cells;
    CellWritten Callback() {
        return [this](int c, int r) { cells.emplace_back(c, r); };
    }
};

// One stage of a fresh document, with the cells written directly.
class StageBuilder {
  public:
    explicit StageBuilder(int stage = 2) : stage_(stage) { ResetDocument(doc); }

    int stage() const { return stage_; }

    void Put(int c, int r, int color, int shade, int kind) {
        doc.Colors[stage_][c][r] = static_cast<std::int8_t>(color);
        doc.Shades[stage_][c][r] = static_cast<std::int8_t>(shade);
        doc.Kinds[stage_][c][r] = static_cast<std::int8_t>(kind);
    }
    void Mini(int c, int r, int color, int shade) { Put(c, r, color, shade, ckMini); }
    void Yoko(int c, int r, int color, int shade) {
        Put(c, r, color, shade, ckYokoLeft);
        Put(c + 1, r, color, shade, ckYokoRight);
    }
    void Tate(int c, int r, int color, int shade) {
        Put(c, r, color, shade, ckTateTop);
        Put(c, r + 1, color, shade, ckTateBottom);
    }

    int Color(int c, int r) const { return doc.Colors[stage_][c][r]; }
    int Shade(int c, int r) const { return doc.Shades[stage_][c][r]; }
    int Kind(int c, int r) const { return doc.Kinds[stage_][c][r]; }

    StageDocument doc;

  private:
    int stage_;
};

// Whether one cell holds the same three codes in both stages.
inline bool SameCell(const StagePlanes& a, const StagePlanes& b, int c, int r) {
    return a.Colors[c][r] == b.Colors[c][r] && a.Shades[c][r] == b.Shades[c][r] &&
           a.Kinds[c][r] == b.Kinds[c][r];
}

// A random sound stage: minis, horizontal and vertical blocks of random colour
// and shade (black only with its own shades), empty cells, and empty pairs that
// keep long-block kinds as the eraser leaves them.
inline void FillRandomStage(StageBuilder& b, std::mt19937& rng, bool minisOnly = false) {
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_int_distribution<int> color(0, kBlack);
    std::uniform_int_distribution<int> shade(0, kShadeCount - 1);
    bool used[kGridSize][kGridSize] = {};
    for (int c = 0; c < kGridSize; ++c) {
        for (int r = 0; r < kGridSize; ++r) {
            if (used[c][r]) continue;
            int k = color(rng);
            int s = shade(rng);
            if (k == kBlack && s >= 1 && s <= 4) s += kZeroPointShift;
            if (minisOnly && pick(rng) < 40) k = k % 3, s = s % 2;  // many equal neighbours
            const int p = pick(rng);
            const bool canYoko = c + 1 < kGridSize && !used[c + 1][r];
            const bool canTate = r + 1 < kGridSize && !used[c][r + 1];
            if (p < 20) {
                b.Put(c, r, NoColor, -1, ckMini);
            } else if (!minisOnly && p < 40 && canYoko) {
                b.Yoko(c, r, k, s);
                used[c + 1][r] = true;
            } else if (!minisOnly && p < 60 && canTate) {
                b.Tate(c, r, k, s);
                used[c][r + 1] = true;
            } else if (!minisOnly && p < 65 && canYoko) {
                b.Put(c, r, NoColor, -1, ckYokoLeft);
                b.Put(c + 1, r, NoColor, -1, ckYokoRight);
                used[c + 1][r] = true;
            } else {
                b.Mini(c, r, k, s);
            }
            used[c][r] = true;
        }
    }
}

// Sixteen different random sound stages under a header that stage moves must
// keep: six stages in use and a theme name.
inline StageDocument RandomTheme(std::uint32_t seed) {
    std::mt19937 rng(seed);
    StageDocument doc{};
    for (int stage = 0; stage < kStageCount; ++stage) {
        StageBuilder b(stage);
        b.doc = doc;
        FillRandomStage(b, rng);
        doc = b.doc;
    }
    doc.LastStage = 6;
    doc.ThemeName[0] = 'T';
    return doc;
}

}  // namespace picoran::test
