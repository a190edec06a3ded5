/*
 * Adds a category icon to the object grid's rows, worked out from the stored record's two category
 * bytes and cut from one sheet, and passes a double click straight to the listeners with the
 * selected id.
 */
#include "StsGrid_Prg.h"

#include "../model/ObjStore.h"
#include "CategoryPictures.h"
#include "../skin/SkinImage.h"

namespace
{
    constexpr int iconWidth = 50, iconHeight = 25;
    // A program record shorter than this has no category worth showing.
    constexpr int shortestCategorised = 24;
} // namespace

StsGrid_Prg::StsGrid_Prg (const ObjStore* objectStore)
    : StsGrid (objectStore)
{
    iconSheet = ZERVA_SKIN (category_icons_argb);
}

void StsGrid_Prg::applyProgramSelectorConfiguration (int ch)
{
    applyStandardConfiguration (11, ch);
    listWidth = 280;
    setColumnWidths ({ 40, 232, 0, 0 });
    columnCount = 2;
    homeRectangle = { 0, 0, programSelectorWidth, programSelectorHeight };
}

void StsGrid_Prg::mouseDoubleClick (const juce::MouseEvent&)
{
    listeners.call (*this, [this] (PrGridListener& l) { l.prGridEvent (this, doubleClickCode, selectedId); });
}

juce::Point<int> StsGrid_Prg::iconCell (int id) const
{
    int category = 0, variant = 0;
    // Without a store, or with a short record, both bytes stay 0 and cellFor is asked with that
    // pair.
    if (store != nullptr && store->objectSize (id) >= shortestCategorised)
    {
        category = store->categoryByte (id);
        variant = store->secondCategoryByte (id);
    }
    return CategoryPictures::cellFor (category, variant);
}

void StsGrid_Prg::paintRowExtra (juce::Graphics& g, int, int id, int baseline)
{
    const auto cell = iconCell (id);
    if (!CategoryPictures::isOnSheet (cell))
        return;
    g.setOpacity (1.0f);
    // With the configured 40 pixel number column the icon covers x 50 to 98, clear of the name,
    // which nameX starts at 106.
    g.drawImage (iconSheet, columnWidth (0) + 10, baseline - 10, iconWidth - 1, iconHeight - 1, cell.x * iconWidth,
                 cell.y * iconHeight, iconWidth - 1, iconHeight - 1);
}
