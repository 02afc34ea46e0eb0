// The panel left of the stage: the stage shown and the stage count, the theme
// and author names, the block counters, the exchange of two stages with the
// preview of the other, and the version of the file read. It shows what the
// working document reports and sends it what the user changes.
#pragma once

#include <QFrame>
#include <memory>
#include <vector>

#include "editor/document_observer.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace picoran {

class ArrowSpinBox;
class BlockCounters;
class Platform;
class PictureView;
class TranslatedTexts;
class WorkingDocument;

class LeftPanel : public QFrame, private DocumentObserver {
  public:
    LeftPanel(WorkingDocument& document, Platform& platform, TranslatedTexts& texts,
              QWidget* parent);
    ~LeftPanel() override;

    // The stage to exchange with, counted from 0; back to the first.
    int ExchangeTarget() const;
    void ResetExchangeTarget();
    // Draws the stage to exchange with into its preview.
    void RenderExchangePreview();
    // The spins, which take the tools' single keys.
    std::vector<QWidget*> Spins() const;
    // The filter sees the keys of the name fields and of the spins' text
    // fields, which would take undo, redo and (the spins) the menus' Ctrl
    // shortcuts for themselves.
    void FilterKeys(QObject* filter);

  private:
    void CreateControls(TranslatedTexts& texts);
    void ConnectControls();
    template <class Work>
    void Guard(Work&& work);
    void ExchangeStages();
    void StageEdited() override;
    void StageShown() override;
    void DocumentReplaced() override;
    void NamesChanged() override;
    void StageCountChanged() override;
    void FileChanged() override;

    WorkingDocument& document_;
    Platform& platform_;
    ArrowSpinBox* stageSpin_ = nullptr;
    ArrowSpinBox* stageCountSpin_ = nullptr;
    QLineEdit* themeNameEdit_ = nullptr;
    QLineEdit* authorNameEdit_ = nullptr;
    std::unique_ptr<BlockCounters> counters_;
    PictureView* exchangePreview_ = nullptr;
    ArrowSpinBox* exchangeTargetSpin_ = nullptr;
    QPushButton* exchangeButton_ = nullptr;
    QLabel* versionLabel_ = nullptr;
};

}  // namespace picoran
