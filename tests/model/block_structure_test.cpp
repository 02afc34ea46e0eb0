/*
 * Runs BlockStructureFault over a table of small stages and compares the text it returns. Each
 * case gets a new StageBuilder, its build function places blocks or single halves on it, and the
 * resulting stage must give the expected fault, or an empty text when it is sound.
 */
#include "model/block_structure.h"

#include <gtest/gtest.h>

#include <functional>

#include "stage_builder.h"

namespace picoran {
namespace {

using test::StageBuilder;

struct StructureCase {
    const char* name;
    std::function<void(StageBuilder&)> build;
    const char* fault;  // "" for a sound stage
};

// The check every operation test leans on: it must pass what the editor makes
// and name the first broken block otherwise.
TEST(BlockStructureFault, JudgesEachKindOfHalf) {
    const StructureCase cases[] = {
        {"fresh stage", [](StageBuilder&) {}, ""},
        {"whole blocks",
         [](StageBuilder& b) {
             b.Yoko(0, 0, 3, 4);
             // Covers rows 22 and 23 of the last column, so a block that ends in the grid's corner
             // must pass.
             b.Tate(23, 22, kBlack, 0);
             b.Mini(5, 5, 1, 1);
         },
         ""},
        {"empty pair the eraser leaves, shades differing",
         [](StageBuilder& b) {
             // The shades may differ here because both halves are empty; in a coloured pair the
             // same difference is a fault.
             b.Put(4, 4, NoColor, -1, ckYokoLeft);
             b.Put(5, 4, NoColor, 0, ckYokoRight);
         },
         ""},
        {"unknown kind", [](StageBuilder& b) { b.Put(6, 6, 2, 2, 7); }, ""},
        {"top half on the last row", [](StageBuilder& b) { b.Put(3, 23, 1, 1, ckTateTop); },
         "lone half at (3,23)"},
        {"right half in the first column", [](StageBuilder& b) { b.Put(0, 9, 1, 1, ckYokoRight); },
         "lone half at (0,9)"},
        {"left half beside a mini", [](StageBuilder& b) { b.Put(7, 2, 1, 1, ckYokoLeft); },
         "lone half at (7,2)"},
        {"bottom half under a left half",
         [](StageBuilder& b) {
             b.Yoko(8, 8, 1, 1);
             // The cell above is a left half, which cannot serve as the top of this one.
             b.Put(8, 9, 1, 1, ckTateBottom);
         },
         "lone half at (8,9)"},
        {"colours differ",
         [](StageBuilder& b) {
             b.Yoko(10, 3, 1, 1);
             // Only the right half, at (11,3), is rewritten, yet the fault names the block by its
             // left half, (10,3).
             b.Put(11, 3, 2, 1, ckYokoRight);
         },
         "halves differ at (10,3)"},
        {"one half empty",
         [](StageBuilder& b) {
             b.Tate(12, 12, 4, 4);
             b.Put(12, 13, NoColor, -1, ckTateBottom);
         },
         "halves differ at (12,12)"},
        {"shades differ",
         [](StageBuilder& b) {
             b.Tate(14, 0, 4, 4);
             b.Put(14, 1, 4, 9, ckTateBottom);
         },
         "halves differ at (14,0)"},
    };
    for (const StructureCase& c : cases) {
        StageBuilder b;
        c.build(b);
        EXPECT_EQ(BlockStructureFault(b.doc, b.stage()), c.fault) << c.name;
    }
}

}  // namespace
}  // namespace picoran
