// What the working document tells the windows: each cell it writes on the stage
// shown, and each change of its state. The windows draw only what they are told.
#pragma once

namespace picoran {

class DocumentObserver {
  public:
    virtual ~DocumentObserver() = default;

    // A cell of the stage shown holds new codes; it is told right after each write.
    virtual void CellWritten(int /*column*/, int /*row*/) {}
    // An edit of the stage shown is complete: its cells have all been told.
    virtual void StageEdited() {}
    // Another stage is shown, or the stage shown changed as a whole.
    virtual void StageShown() {}
    // A new document, or one read from a file: every part of the state may differ.
    virtual void DocumentReplaced() {}
    virtual void ModifiedChanged() {}
    virtual void NamesChanged() {}
    virtual void StageCountChanged() {}
    // The file the document is saved to, or the version it was read with.
    virtual void FileChanged() {}
    // What undo and redo would do.
    virtual void HistoryChanged() {}
};

}  // namespace picoran
