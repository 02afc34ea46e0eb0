/*
 * Loads a work file over a freshly reset document, and refills a document's header from its own
 * names and stage count.
 */
#include "cli/open_work_file.h"

#include "formats/work_file.h"

namespace picoran::cli {

TStageDocument OpenWorkFile(const std::filesystem::path& path) {
    TStageDocument doc{};
    ResetDocument(doc);
    LoadWorkFile(path, doc);
    return doc;
}

void FillHeaderAsLoaded(TStageDocument& doc) {
    FillHeader(doc, ReadName(doc.AuthorName), ReadName(doc.ThemeName), ClampedLastStage(doc));
}

}  // namespace picoran::cli
