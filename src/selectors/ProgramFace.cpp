/*
 * Collects what a display shows of one program, reading the category, picture and mark bytes only
 * from a record long enough to hold them and otherwise keeping the defaults.
 */
#include "ProgramFace.h"

#include "../format/ProgramLayout.h"
#include "../model/BankClasses.h"

namespace
{
    // A record shorter than this (tags included) carries no category, picture or mark.
    constexpr int shortestDescribed = 50;
} // namespace

ProgramFace ProgramFace::of (const ObjStore& store, int program)
{
    ProgramFace face;
    bool organ = false;
    if (store.rawSpan (program) >= shortestDescribed)
    {
        face.category = store.categoryByte (program);
        face.pictureRow = store.secondCategoryByte (program);
        const auto mark = store.readObjectBytes (program, ProgramLayout::organMark.offset, 1);
        // The size is tested first, so a read that returns no byte counts as not organ.
        organ = mark.getSize() == 1 && (uint8_t) mark[0] == ProgramLayout::organMarkCharacter;
    }
    face.name = store.bankName (program);
    face.categoryText = programCategoryName (face.category);
    face.mark = organ ? "Vux" : "Plio";
    return face;
}
