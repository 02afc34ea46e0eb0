/*
 * Lays out and draws numbered stage pictures in a grid under up to two lines of names. RenderSheet
 * sizes the sheet, writes the names, then draws each stage at the spot PicturePlace gives for its
 * index. Both take their distances from MeasuresOf, so a spot found from outside matches the drawn
 * sheet as long as the texts, layout and lettering are the same.
 */
#include "render/stage_sheet.h"

#include <algorithm>
#include <string>

#include "render/stage_picture.h"

namespace picoran::render {

namespace {

constexpr int kMargin = 8;     // around the sheet and between the places, at scale 1
constexpr int kNumberGap = 2;  // between a number and its picture

struct Measures {
    int scale;
    int columns;
    int margin;
    int picture;
    int header;  // the names' lines with the margin under them
    int place;   // a place's height: number, gap and picture
};

Measures MeasuresOf(const SheetTexts& texts, const SheetLayout& layout,
                    const Lettering& lettering) {
    Measures m{};
    // Clamping here keeps a scale or column count of 0 from giving empty pictures or a division by
    // zero in the callers.
    m.scale = std::clamp(layout.scale, 1, kMaxSheetScale);
    m.columns = std::clamp(layout.columns, 1, kStageCount);
    m.margin = kMargin * m.scale;
    m.picture = kStagePictureSize * m.scale;
    const int lines = (texts.theme.empty() ? 0 : 1) + (texts.author.empty() ? 0 : 1);
    // With both names, a line height of 12 and scale 2 this is 2 * 12 + 16 = 40; without names the
    // margin goes too.
    m.header = lines == 0 ? 0 : lines * lettering.LineHeight() + m.margin;
    m.place = lettering.LineHeight() + kNumberGap * m.scale + m.picture;
    return m;
}

}  // namespace

// The y skips the number and its gap, which are what the place has above its picture. At scale 1
// with 4 columns, no names and a line height of 12, a place is 12 + 2 + 192 = 206 high, so index 5
// is column 1, row 1: x = 8 + 200 = 208, y = 8 + 214 + 14 = 236.
SheetPlace PicturePlace(int index, const SheetTexts& texts, const SheetLayout& layout,
                        const Lettering& lettering) {
    const Measures m = MeasuresOf(texts, layout, lettering);
    const int column = index % m.columns;
    const int row = index / m.columns;
    return {m.margin + column * (m.picture + m.margin),
            m.margin + m.header + row * (m.place + m.margin) + m.place - m.picture};
}

RgbImage RenderSheet(const StageDocument& doc, std::span<const int> stages, const SheetTexts& texts,
                     const SheetLayout& layout, const Lettering& lettering) {
    const Measures m = MeasuresOf(texts, layout, lettering);
    // An empty list still gets one blank row.
    const int count = std::max(static_cast<int>(stages.size()), 1);
    // Rounds up: 5 stages in 4 columns give (5 + 3) / 4 = 2 rows.
    const int rows = (count + m.columns - 1) / m.columns;
    RgbImage sheet(m.margin + m.columns * (m.picture + m.margin),
                   m.margin + m.header + rows * (m.place + m.margin), kSheetBackground);
    int y = m.margin;
    for (const std::string* name : {&texts.theme, &texts.author}) {
        if (name->empty()) continue;
        lettering.Draw(sheet, m.margin, y, *name, kSheetText);
        y += lettering.LineHeight();
    }
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const int stage = stages[index];
        const SheetPlace place = PicturePlace(static_cast<int>(index), texts, layout, lettering);
        const std::string number = std::to_string(stage + 1);
        lettering.Draw(sheet, place.x + (m.picture - lettering.Width(number)) / 2,
                       place.y - kNumberGap * m.scale - lettering.LineHeight(), number, kSheetText);
        const RgbImage picture = ScaleNearest(RenderStage(doc, stage), m.scale);
        CopyRect(picture, 0, 0, sheet, place.x, place.y, picture.Width(), picture.Height());
    }
    return sheet;
}

}  // namespace picoran::render
