// The state that the menu items show, read in one place: whether each is
// enabled, which is checked, and the captions that follow the document.
#pragma once

#include <QStringList>

#include "model/symmetry.h"
#include "ui/stage/tools/pen_tool.h"
#include "ui/stage/tools/stage_tool_table.h"
#include "ui/text/editor_language.h"

namespace picoran {

struct ActionState {
    bool canUndo = false;
    bool canRedo = false;
    const char* undoName = "";  // the step's name, a source text of kUndoStepTexts
    const char* redoName = "";
    bool hasSelection = false;
    DrawingTool tool = DrawingTool::Pen;
    EditMode editMode = EditMode::Place;
    Symmetry symmetry = Symmetry::Off;
    bool overviewShown = false;
    bool overviewActive = false;  // its selected stages take the 編集 menu's commands
    bool gridShown = false;
    bool colorSignsShown = false;
    LanguageChoice language = LanguageChoice::System;
    QStringList recentFiles;
    // The reference picture: whether there is one, shown, at what opacity
    // (percent), and whether the mouse and the keys move it.
    bool hasReference = false;
    bool referenceShown = false;
    int referenceOpacity = 0;
    bool referenceAdjusting = false;
    bool reopenLast = false;
};

}  // namespace picoran
