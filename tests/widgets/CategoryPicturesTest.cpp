/*
 * Checks the table that gives each program category its picture, from three sides: the table's own
 * rows, the agreement of the store, the program grid and the display about one program, and the
 * pixels of the painted sheets. The grid and the display are compared through the cell each
 * arrives at, so a picture chosen differently in one of them shows up even when both look
 * plausible. Each test builds its own grid and display.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/BankClasses.h"
#include "model/ObjStore.h"
#include "support/BankImageBuilder.h"
#include "support/FactoryModel.h"
#include "widgets/CategoryPictures.h"
#include "widgets/LCD_Comp.h"
#include "widgets/StsGrid_Prg.h"

namespace
{
    using CategoryPictures::anyVariant;

    // Whether two cells of a sheet hold the same picture.
    bool sameCell (const juce::Image& sheet, juce::Point<int> a, juce::Point<int> b, int width, int height)
    {
        // Cells are counted in columns and rows, so with 50 x 25 cells the cell (2, 1) starts at
        // pixel (100, 25).
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (sheet.getPixelAt (a.x * width + x, a.y * height + y) !=
                    sheet.getPixelAt (b.x * width + x, b.y * height + y))
                    return false;
        return true;
    }
} // namespace

TEST (CategoryPictureTable, EachCellBelongsToOneCategoryAndNamedVariantsRunWithoutGaps)
{
    std::map<std::pair<int, int>, int> cellOwners;
    std::set<int> withDefault;
    std::map<int, int> lastNamedVariant;
    for (const auto& r : CategoryPictures::table)
    {
        const juce::Point<int> cell (r.column, r.row);
        EXPECT_TRUE (CategoryPictures::isOnSheet (cell)) << r.category << "/" << r.variant;
        EXPECT_NE (cell, CategoryPictures::setupsAndChains) << "setups and FX chains have that picture";
        // emplace keeps the first owner of a cell. Further rows may use the cell again for the
        // same category, as variants do, but not for another one.
        const auto [it, added] = cellOwners.emplace (std::pair (r.column, r.row), r.category);
        EXPECT_TRUE (added || it->second == r.category)
            << "cell " << r.column << "," << r.row << " shows categories " << it->second << " and " << r.category;
        if (r.variant == anyVariant)
            withDefault.insert (r.category);
        if (r.variantName != nullptr)
        {
            // A category not seen yet starts at 0 in the map, so its named variants must come as
            // 1, 2, 3 in table order. After a gap the count goes on from the variant found, so one
            // gap gives one failure.
            EXPECT_EQ (r.variant, lastNamedVariant[r.category] + 1) << r.variantName;
            lastNamedVariant[r.category] = r.variant;
        }
    }
    // The set holds a category once at most, so this asks for at least one default row, category 0
    // included.
    for (int category = 0; category < CategoryPictures::namedCategories; ++category)
        EXPECT_EQ (withDefault.count (category), 1u) << category;
}

// For every category a program can carry, the program grid's text and icon and the object
// display's picture and category line tell the same category: the one the model names. Factory
// programs where the factory bank has one; made-up programs for the others (no category, and
// numbers the write dialog offers beyond the named ones).
TEST (CategoryPictureTable, GridTextGridIconAndDisplayAgreeForEveryCategory)
{
    auto& factory = FactoryModel::get().programBank->store;
    std::map<int, int> factoryProgramOf; // category -> first factory program of it
    for (int id : factory.listIds (1, 0))
        factoryProgramOf.emplace (factory.categoryByte (id), id);

    BankImageBuilder madeUp (138);
    const int madeUpCategories[] = { 0, 12, 20, -3 };
    for (int i = 0; i < (int) std::size (madeUpCategories); ++i)
    {
        auto record = BankImageBuilder::namedRecord ("Program " + juce::String (i + 1), 120);
        // Byte 30 of the record carries the category, and the cast stores -3 as the byte 0xFD.
        record[30] = (char) madeUpCategories[i];
        record[31] = (char) 1;
        // Object ids start at 1, so entry i is object i + 1; the subjects below count on the same
        // offset.
        madeUp.object (i + 1, record);
    }
    ObjStore madeUpStore;
    madeUpStore.parseImage (138, madeUp.build(), 20);

    struct Subject
    {
        ObjStore* store;
        int id;
    };
    std::vector<std::pair<int, Subject>> subjects;
    // Starts at 1 because category 0 comes from the made-up programs.
    for (int category = 1; category < CategoryPictures::namedCategories; ++category)
    {
        // Stops the test here, since the lookup below would otherwise insert id 0 for a category
        // without a program.
        ASSERT_EQ (factoryProgramOf.count (category), 1u) << "the factory bank uses every named category";
        subjects.push_back ({ category, { &factory, factoryProgramOf[category] } });
    }
    for (int i = 0; i < (int) std::size (madeUpCategories); ++i)
        subjects.push_back ({ madeUpCategories[i], { &madeUpStore, i + 1 } });

    LCD_Comp display (LCD_Comp::program, 212, 103);
    for (const auto& [category, subject] : subjects)
    {
        auto& store = *subject.store;
        const int id = subject.id;
        const int variant = store.secondCategoryByte (id);
        // The grid is new for each subject because it is tied to one store; the display is reused
        // and takes the next program's details through setObjectInfo.
        StsGrid_Prg grid (&store);
        display.setObjectInfo (id, store.categoryByte (id), variant, store.objectName (id), store.categoryName (id), {},
                               {});
        const auto what = juce::String (category) + "/" + juce::String (variant) + " " + store.objectName (id);

        EXPECT_EQ (store.categoryName (id), programCategoryName (category)) << what;
        EXPECT_TRUE (
            LCD_Comp::categoryLine (display.category, display.subCategory).startsWith (store.categoryName (id)))
            << what;

        const auto icon = grid.iconCell (id);
        // The grid finds its cell from the program id, while the expected cell comes from the
        // category and variant the display has kept.
        EXPECT_EQ (icon, CategoryPictures::cellFor (display.category, display.subCategory)) << what;
        const auto* owner = CategoryPictures::owner (icon);
        ASSERT_NE (owner, nullptr) << what;
        // A category outside the named range must fall back to a picture of category 0: for -3 the
        // expected owner is 0.
        const bool named = juce::isPositiveAndBelow (category, CategoryPictures::namedCategories);
        EXPECT_EQ (owner->category, named ? category : 0) << what << ": a picture of another category";
    }
}

// The sheets as painted: each named category's plain picture differs from every other's.
TEST (CategoryPictureTable, NoTwoCategoriesShareALook)
{
    // No store is needed, as only the painted sheet is read.
    StsGrid_Prg grid (nullptr);
    LCD_Comp display (LCD_Comp::program, 212, 103);
    for (int a = 0; a < CategoryPictures::namedCategories; ++a)
        for (int b = a + 1; b < CategoryPictures::namedCategories; ++b)
        {
            // One cell position serves both sheets, which differ only in cell size: 50 x 25 for
            // the grid, 212 x 103 for the display. Starting b after a compares each pair once and
            // no category with itself.
            const auto ca = CategoryPictures::cellFor (a, 0), cb = CategoryPictures::cellFor (b, 0);
            EXPECT_FALSE (sameCell (grid.iconSheet, ca, cb, 50, 25)) << a << " and " << b << " share an icon";
            EXPECT_FALSE (sameCell (display.image1, ca, cb, 212, 103)) << a << " and " << b << " share a picture";
        }
}
