// The bitmap conversion commands: a picture from a file, the clipboard or a
// drop, the placement dialog, and the conversion into mini blocks by the
// model's rules.
#pragma once

#include <QCoreApplication>
#include <filesystem>
#include <optional>

#include "model/picture_conversion.h"
#include "ui/commands/command_context.h"

namespace picoran {

struct DecodedPicture;

class ImportCommands {
    Q_DECLARE_TR_FUNCTIONS(picoran::MainWindow)

  public:
    explicit ImportCommands(CommandContext& context) : context_(context) {}

    void ImportBitmapFile();
    void ImportClipboardBitmap();
    void ImportPictureFile(const std::filesystem::path& path);
    // The conversion dialog on a picture; aimed at cells, it places the result
    // there at first (the part of a picture that lies over them).
    void ImportPicture(const DecodedPicture& picture, std::optional<CellRect> aim = {});

  private:
    CommandContext& context_;
};

}  // namespace picoran
