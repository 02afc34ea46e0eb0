// The platform layer for widget tests: questions and file choices are answered
// from queues, and every message, question, dialog and error is recorded.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "formats/stage_clipboard.h"
#include "ui/platform/editor_clipboard.h"
#include "ui/platform/platform.h"

namespace picoran::test {

// An answer to a question: true and false stand for Yes and No.
struct ScriptedAnswer {
    ScriptedAnswer(bool yes) : answer(yes ? Answer::Yes : Answer::No) {}
    ScriptedAnswer(Answer given) : answer(given) {}
    Answer answer;
};

class ScriptedPlatform : public Platform {
  public:
    // Answers, in the order the questions and dialogs come. A Yes/No question
    // given Cancel fails the test.
    std::deque<ScriptedAnswer> Answers;
    std::deque<std::optional<QString>> FileChoices;  // nothing = the dialog was cancelled
    QImage Clipboard;
    QByteArray ClipboardCellBytes;
    // Run in turn while a modal dialog is shown (not modal, so no event loop
    // nests): they use its controls. A dialog still open afterwards is cancelled.
    std::deque<std::function<void(QDialog&)>> DialogScripts;

    // What the windows showed.
    std::vector<QString> Messages;
    std::vector<QString> Questions;
    std::vector<QString> Errors;
    std::vector<FileDialogSpec> OpenDialogs;
    std::vector<FileDialogSpec> SaveDialogs;
    std::vector<QString> ShownDialogs;  // their captions

    void ShowMessage(const QString& text) override { Messages.push_back(text); }

    bool AskYesNo(const QString& text) override {
        const Answer answer = Ask(text, Answer::No);
        EXPECT_NE(answer, Answer::Cancel) << "a Yes/No question cannot be cancelled";
        return answer == Answer::Yes;
    }

    Answer AskYesNoCancel(const QString& text) override { return Ask(text, Answer::Cancel); }

    bool ChooseOpenFile(FileDialogSpec& dialog) override {
        OpenDialogs.push_back(dialog);
        return Choose(dialog);
    }

    bool ChooseSaveFile(FileDialogSpec& dialog) override {
        SaveDialogs.push_back(dialog);
        return Choose(dialog);
    }

    void ReportError(const QString& text) override { Errors.push_back(text); }

    DecodedPicture ClipboardPicture() override { return CheckedPicture(Clipboard); }
    QByteArray ClipboardCells() override { return ClipboardCellBytes; }
    void SetClipboardCells(const QByteArray& cells, const QImage& picture) override {
        ClipboardCellBytes = cells;
        Clipboard = picture;
    }

    // Stages go through the system clipboard, which the windows of one test
    // share as two running editors share it.
    QByteArray ClipboardStages() override { return ClipboardBytes(kStagesMimeType); }
    void SetClipboardStages(const QByteArray& stages, const QImage& picture) override {
        PutOnClipboard(kStagesMimeType, stages, picture);
    }

    int ShowModal(QDialog& dialog) override {
        ShownDialogs.push_back(dialog.windowTitle());
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (DialogScripts.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
        } else {
            const auto script = std::move(DialogScripts.front());
            DialogScripts.pop_front();
            script(dialog);
        }
        if (dialog.isVisible()) dialog.reject();
        return dialog.result();
    }

  private:
    Answer Ask(const QString& text, Answer unexpected) {
        Questions.push_back(text);
        if (Answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return unexpected;
        }
        const Answer answer = Answers.front().answer;
        Answers.pop_front();
        return answer;
    }

    bool Choose(FileDialogSpec& dialog) {
        if (FileChoices.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << dialog.filter.toStdString();
            return false;
        }
        const std::optional<QString> choice = FileChoices.front();
        FileChoices.pop_front();
        if (!choice) return false;
        dialog.fileName = ApplyDefaultExtension(*choice, dialog.defaultExt);
        return true;
    }
};

}  // namespace picoran::test
