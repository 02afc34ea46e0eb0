// The editor with a fresh folder for the files its commands read and write,
// and small builders of work files and documents.
#pragma once

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "formats/work_file.h"
#include "support/document_image.h"
#include "support/temp_dir.h"
#include "ui/panels/arrow_spin_box.h"

namespace picoran::test {

namespace fs = std::filesystem;

inline const QString kUnsavedQuestion =
    QStringLiteral("作業ファイルは保存されていません。保存しますか？");

inline QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

inline StageDocument EmptyDocument() {
    StageDocument doc{};
    ResetDocument(doc);
    return doc;
}

inline StageDocument DocumentFromBytes(const std::vector<std::uint8_t>& bytes) {
    StageDocument doc{};
    EXPECT_EQ(bytes.size(), kDocumentSize);
    std::memcpy(Bytes(doc), bytes.data(), std::min(bytes.size(), kDocumentSize));
    return doc;
}

inline bool SameStage(const StageDocument& a, int stageA, const StageDocument& b, int stageB) {
    return std::memcmp(a.Colors[stageA], b.Colors[stageB], kCellsPerStage) == 0 &&
           std::memcmp(a.Shades[stageA], b.Shades[stageB], kCellsPerStage) == 0 &&
           std::memcmp(a.Kinds[stageA], b.Kinds[stageB], kCellsPerStage) == 0;
}

inline bool SameDocument(const StageDocument& a, const StageDocument& b) {
    return std::memcmp(&a, &b, kDocumentSize) == 0;
}

inline void PutIn(StageDocument& doc, int stage, int column, int row, int color, int shade,
                  int kind = ckMini) {
    SetCell(doc, stage, column, row,
            {static_cast<std::int8_t>(color), static_cast<std::int8_t>(shade),
             static_cast<std::int8_t>(kind)});
}

// Types the text into the widget one key at a time, as a keyboard would.
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

// Runs a shell command; false when it failed (or is not available).
inline bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

class FileTest : public EditorTest {
  protected:
    ArrowSpinBox* Spin(const char* name) const { return Find<ArrowSpinBox>(window, name); }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(window, name); }

    // Puts the cells of the given stages into the document as they are.
    void RestoreFrom(const StageDocument& doc, std::initializer_list<int> stages) {
        for (const int stage : stages) Document().SetStageCells(stage, CopyStage(doc, stage));
    }

    // A mini block in every stage, in the stage's own column, so that each
    // stage differs from every other.
    void GiveEachStageItsOwnBlock() {
        for (int stage = 0; stage < kStageCount; ++stage) {
            StagePlanes cells = Document().StageCells(stage);
            cells.Colors[stage][0] = static_cast<std::int8_t>(stage % 9);
            cells.Shades[stage][0] = 2;
            cells.Kinds[stage][0] = ckMini;
            Document().SetStageCells(stage, cells);
        }
    }

    // What the next dialog of a menu item offers; the dialog is cancelled.
    FileDialogSpec NextDialog(const char* action, const std::vector<FileDialogSpec>& shown) {
        const std::size_t before = shown.size();
        platform.FileChoices.push_back(std::nullopt);
        Action(action)->trigger();
        EXPECT_EQ(shown.size(), before + 1) << action << " showed no dialog";
        return shown.size() > before ? shown.back() : FileDialogSpec{};
    }

    // What a user leaves behind after some edits: blocks, names and the flag.
    void EditSomething() {
        Put(3, 4, 2, 1, ckMini);
        Redraw();
        Find<QLineEdit>(window, "themeNameEdit")->setText(QStringLiteral("edited"));
        ASSERT_TRUE(Document().IsModified());
    }

    // A work file of version 122 holding a few blocks on several stages.
    StageDocument SampleDocument() const {
        StageDocument doc = EmptyDocument();
        for (int stage = 0; stage < kStageCount; ++stage) {
            PutIn(doc, stage, stage, 0, stage % kColorCount, 1);
            PutIn(doc, stage, 23, stage, 4, 6, ckMini);
        }
        PutIn(doc, 4, 10, 10, 3, 2, ckYokoLeft);
        PutIn(doc, 4, 11, 10, 3, 2, ckYokoRight);
        WriteName(doc.ThemeName, "Theme");
        WriteName(doc.AuthorName, "Author");
        doc.LastStage = 11;
        // A file read back holds normalised stages.
        for (int stage = 0; stage < kStageCount; ++stage) NormalizeStage(doc, stage);
        return doc;
    }

    fs::path WriteWork(const std::string& name, const StageDocument& doc) const {
        const fs::path path = dir / name;
        WriteBytes(path, ImageOf(doc));
        return path;
    }

    // Opens a work file through the menu, with no unsaved changes to ask about.
    void OpenWork(const fs::path& path) {
        platform.FileChoices.push_back(Q(path));
        Action("openWorkFileAction")->trigger();
    }

    TempDir dir;
};

}  // namespace picoran::test
