// Random documents through random steps, undos and redos. Every position of the
// history must show the state it had when first reached; undoing everything
// gives the start and redoing everything the end.
#include <cstring>
#include <string>
#include <vector>

#include "editor/working_document.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "model/stage_operation_table.h"

using picoran::fuzz::Check;

namespace {

using namespace picoran;

// What undo and redo have to restore: all bytes past the header, plus the stage count and the two
// names, read through their accessors. The current stage is not part of it, which is why switching
// stages counts as no step.
struct State {
    std::vector<std::uint8_t> planes;
    int stageCount;
    std::string themeName, authorName;
    bool operator==(const State&) const = default;
};

State StateOf(const WorkingDocument& d) {
    const auto* bytes = Bytes(d.Record());
    return {{bytes + kHeaderSize, bytes + kDocumentSize},
            d.StageCount(),
            d.ThemeName(),
            d.AuthorName()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    WorkingDocument d;
    // Any codes at all in a few stages, arranged before the history starts.
    for (int n = in.Int(0, 3); n > 0; --n) {
        StagePlanes cells{};
        in.Fill(&cells, sizeof cells);
        d.SetStageCells(in.Int(0, kStageCount - 1), cells);
    }
    // The cells set above must leave nothing to undo, since position starts at 0 and the checks
    // below then expect CanUndo to be false.
    const State start = StateOf(d);
    // The expected history: states[0] is the start, states[position] is what the document must
    // show now, and entries beyond position are what redo can still reach.
    std::vector<State> states{start};
    std::size_t position = 0;
    const auto operations = StageOperations();

    bool typing = false;  // the last step is typing that more typing extends
    // Input yields zeros once its bytes run out, so a round begun on the last byte still finishes,
    // and only the next one is not started.
    for (int round = 0; round < 64 && !in.empty(); ++round) {
        const State before = StateOf(d);
        bool step = true;
        const int kind = in.Int(0, 11);
        switch (kind) {
            case 0: {
                // However many edits the stroke makes, at most one state is pushed for it, so a
                // single undo must take them all back. A stroke of no edits must leave no step.
                d.BeginStroke();
                for (int n = in.Int(0, 4); n > 0; --n) {
                    // -1 and 24 lie just outside the 0 to 23 used for a lone block below, so
                    // strokes also try positions off each edge.
                    const int c = in.Int(-1, 24), r = in.Int(-1, 24);
                    switch (in.Int(0, 2)) {
                        case 0:
                            d.Place({BlockShape(in.Int(0, 2)), in.Int(-1, 9), in.Int(-1, 9)}, c, r);
                            break;
                        case 1:
                            d.MakeZeroPoint(c, r);
                            break;
                        default:
                            d.MakeOnePoint(c, r);
                    }
                }
                d.EndStroke();
                step = !(StateOf(d) == before);
                break;
            }
            case 1:
                d.Apply(
                    operations[static_cast<std::size_t>(in.Int(0, int(operations.size()) - 1))]);
                break;
            case 2:
                d.ClearCurrentStage();
                break;
            case 3:
                d.ExchangeWith(in.Int(0, kStageCount - 1));
                break;
            case 4: {
                StagePlanes cells{};
                in.Fill(&cells, 64);  // a few columns of any codes, repaired on the way in
                d.ReplaceCurrentStage(cells);
                break;
            }
            case 5: {
                PixelGrid picture{in.Int(1, 30), in.Int(1, 30), {}, {}};
                for (int i = 0; i < picture.width * picture.height; ++i)
                    picture.pixels.push_back({in.Byte(), in.Byte(), in.Byte()});
                PictureConversion conversion;
                conversion.options.import.overwrite = in.Byte() & 1;
                conversion.options.import.onePoint = in.Byte() & 1;
                conversion.options.dithering = static_cast<Dithering>(in.Int(0, 2));
                conversion.options.join = static_cast<BlockJoin>(in.Int(0, 2));
                // With sides of up to 30, a picture can start at 23 and reach well past that
                // column or row.
                conversion.startX = in.Int(0, 23);
                conversion.startY = in.Int(0, 23);
                d.ImportPicture(picture, conversion);
                break;
            }
            case 6:
                d.SetStageCount(in.Int(1, kStageCount));
                break;
            case 7:
                d.SetThemeName(d.ThemeName() + char(in.Int('a', 'z')));
                if (typing) {
                    // Overwriting the entry makes a run of letters one step: after "a" and then
                    // "b" the entry holds "ab", and one undo must return to the name before "a".
                    states[position] = StateOf(d);  // the same step, extended
                    step = false;
                }
                typing = true;
                break;
            case 8:
                // typing stays as it was, so letters typed before and after a stage switch must
                // still join into one step.
                d.SetCurrentStage(in.Int(0, kStageCount - 1));
                step = false;
                break;
            case 9:
                d.Undo();
                // Undo with nothing left to undo is called too, and must change nothing.
                if (position > 0) --position;
                step = false;
                typing = false;
                break;
            case 10:
                d.Redo();
                if (position + 1 < states.size()) ++position;
                step = false;
                typing = false;
                break;
            default:
                // A block placed outside BeginStroke and EndStroke must form a step of its own.
                d.Place({BlockShape(in.Int(0, 2)), in.Int(-1, 9), in.Int(-1, 9)}, in.Int(0, 23),
                        in.Int(0, 23));
                step = !(StateOf(d) == before);
        }
        // What leaves the document as it was is no step; typing that changes
        // nothing extends nothing either.
        const bool changed = !(StateOf(d) == before);
        // An edit without effect must also keep the redo entries: states and position stay put, so
        // a history that dropped them fails the CanRedo check.
        if (kind <= 6) step = changed;
        if (kind == 7 && !changed && step) step = false;
        if (step && kind != 7) typing = false;
        if (step) {
            // A new step discards what could be redone: with four states and position 1, two are
            // kept, the new one becomes states[2], and redo must be impossible.
            states.resize(position + 1);
            states.push_back(StateOf(d));
            ++position;
        }
        Check(StateOf(d) == states[position]);
        Check(d.CanUndo() == (position > 0));
        Check(d.CanRedo() == (position + 1 < states.size()));
    }
    while (d.CanUndo()) d.Undo();
    Check(StateOf(d) == start);
    while (d.CanRedo()) d.Redo();
    // Compared with the last state rather than states[position], because the rounds may have ended
    // after some undos.
    Check(StateOf(d) == states.back());
    return 0;
}
