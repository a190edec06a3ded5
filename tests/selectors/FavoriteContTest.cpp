/*
 * Checks a 32-slot favourites popup against the file behind it. The tests write raw bytes, let
 * popup() build the popup on first use, drive its slots, number control or timers, and then read
 * the slots or the file back. The file holds three bytes per slot, a kind and then the number with
 * its high byte first, so 32 slots make 96 bytes. Popup and file are shared state: the popup takes
 * the file in when it is built and again when it is laid out, so a test that changes the file must
 * reset made or call layout before it looks at the slots.
 */
#include "SelectorFixture.h"

#include <algorithm>

#include "model/FileLocations.h"
#include "selectors/FavoriteCont.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/FavBut.h"
#include "widgets/MarvolenCont.h"
#include "widgets/MouseDriver.h"

namespace
{
    // A missing file leaves the block empty, so the size has to be checked before the entries mean
    // anything.
    juce::MemoryBlock fileBytes()
    {
        juce::MemoryBlock bytes;
        favoritesFile().loadFileAsData (bytes);
        return bytes;
    }

    // Stops at the end of the block, so a file that is too short yields fewer pairs and a failed
    // comparison instead of a read past the end. The cast to uint8_t keeps a byte such as FF from
    // being sign-extended to FFFFFFFF.
    juce::String hex (const juce::MemoryBlock& block, int from, int count)
    {
        juce::StringArray out;
        for (int i = from; i < from + count && i < (int) block.getSize(); ++i)
            out.add (juce::String::toHexString ((int) (uint8_t) block[i]).paddedLeft ('0', 2).toUpperCase());
        return out.joinIntoString (" ");
    }

    // Has to return void because ASSERT_TRUE leaves the function with a plain return. A failed
    // write therefore ends this helper, while the calling test runs on.
    void writeFile (const juce::MemoryBlock& bytes)
    {
        favoritesFile().getParentDirectory().createDirectory();
        ASSERT_TRUE (favoritesFile().replaceWithData (bytes.getData(), bytes.getSize()));
    }

    // A favourites file of the given length whose first entry is program 2 and whose entry 10
    // (where the file reaches it) is setup 12.
    juce::MemoryBlock fileOf (int length)
    {
        // The block starts zeroed, so only the two entries need copying. With length 2 the jmin
        // drops the low byte of program 2, and with length 10 entry 0 is whole but entry 10 is
        // missing, since it needs bytes 30 to 32 and so a length of at least 33.
        juce::MemoryBlock bytes ((size_t) length, true);
        const uint8_t first[] = { 0, 0, 2 }, tenth[] = { 1, 0, 12 };
        bytes.copyFrom (first, 0, (size_t) juce::jmin (3, length));
        if (length >= 33)
            bytes.copyFrom (tenth, 30, 3);
        return bytes;
    }
} // namespace

class Favourites : public SelectorFixture
{
protected:
    // The kind counts only when no popup exists yet; after that the same popup comes back whatever
    // kind is passed. Call made.reset() first to get another kind or to have the file read by a
    // new popup.
    FavoriteCont& popup (int kind = FavoriteKind::program)
    {
        if (made == nullptr)
        {
            made = std::make_unique<FavoriteCont> (&engine, kind);
            made->setBounds (-100, -100, 0, 0);
        }
        return *made;
    }

    std::unique_ptr<FavoriteCont> made;
};

TEST_F (Favourites, AssignmentsWriteAWhole96ByteFileWhateverLengthItHad)
{
    // The offset is three times the slot, so slot 31 lies at 93. The entry is the kind followed by
    // the number in two bytes: 300 is 01 2C and 8191 is 1F FF.
    struct Case
    {
        const char* name;
        int fileLength; // -1: no file
        int slot, kind, number;
        int offset;
        const char* entry;
        int firstNumberShown; // of slot 0 before the assignment
    };
    const Case cases[] = {
        { "no file, program 300 in slot 5", -1, 5, 0, 300, 15, "00 01 2C", 0 },
        { "program 8191 in slot 31", -1, 31, 0, 8191, 93, "00 1F FF", 0 },
        { "setup 12 in slot 0", -1, 0, 1, 12, 0, "01 00 0C", 0 },
        { "a whole 96-byte file", 96, 7, 0, 3, 21, "00 00 03", 2 },
        // A file of any other length is no favourites file: set aside as it is, and the popup
        // starts with the empty favourites of a first run.
        { "a 2-byte file: entry 0 cut short", 2, 5, 0, 300, 15, "00 01 2C", 0 },
        { "a 10-byte file", 10, 7, 0, 3, 21, "00 00 03", 0 },
        { "a 97-byte file", 97, 5, 0, 300, 15, "00 01 2C", 0 },
    };
    for (const auto& c : cases)
    {
        // Each case starts without the file its predecessor wrote, and the reset further down
        // makes the new popup read this case's file instead of keeping the old slots.
        favoritesFile().deleteFile();
        if (c.fileLength >= 0)
            writeFile (fileOf (c.fileLength));
        made.reset();
        auto& favourites = popup();
        EXPECT_EQ (favourites.slot (0).number, c.firstNumberShown) << c.name;
        EXPECT_EQ (favourites.slot (10).number, c.fileLength == 96 ? 12 : 0) << c.name;
        if (c.fileLength >= 0 && c.fileLength != 96)
        {
            // Copies from earlier cases may still lie in the folder, so one matching file is
            // enough. The three bad lengths 2, 10 and 97 differ, so the copy of one case cannot
            // pass for that of another.
            const auto aside = programFolder().findChildFiles (juce::File::findFiles, false, "Favorites unreadable*");
            ASSERT_FALSE (aside.isEmpty()) << c.name;
            EXPECT_TRUE (std::any_of (aside.begin(), aside.end(),
                                      [&] (const juce::File& f)
                                      {
                                          juce::MemoryBlock b;
                                          f.loadFileAsData (b);
                                          return b == fileOf (c.fileLength);
                                      }))
                << c.name << ": kept byte for byte";
        }

        // The file is read back right after this call, with no save step between, so assigning has
        // to write by itself.
        favourites.assignSlot (c.slot, c.kind, c.number);
        const auto bytes = fileBytes();
        ASSERT_EQ (bytes.getSize(), 96u) << c.name;
        EXPECT_EQ (hex (bytes, c.offset, 3), c.entry) << c.name;
        // Entry 0 tells whether the other slots came through: program 2 survives the rewrite of a
        // whole file, while after a missing or rejected file the entry is zero unless slot 0
        // itself was assigned.
        EXPECT_EQ (hex (bytes, 0, 3), c.slot == 0               ? c.entry
                                      : c.firstNumberShown == 2 ? "00 00 02"
                                                                : "00 00 00")
            << c.name;
        EXPECT_EQ (favourites.slot (c.slot).number, c.number) << c.name;
        EXPECT_EQ (favourites.slot (c.slot).display->isVisible(), true) << c.name;
    }
}

TEST_F (Favourites, SlotsShowTheirFavouriteOfEitherKindInBothPopups)
{
    juce::MemoryBlock bytes (96, true);
    // Slot 0 reads as kind 0 and 1 * 256 + 44 = 300. Slots from 3 on are all zero, which counts as
    // empty.
    const uint8_t entries[] = { 0, 1, 44, 1, 0, 12, 2, 0, 5, 0, 0, 0 }; // 300, setup 12, kind 2, empty
    bytes.copyFrom (entries, 0, sizeof (entries));
    writeFile (bytes);

    for (int kind : { FavoriteKind::program, FavoriteKind::setup })
    {
        // Without the reset the second pass would look at the first popup again and never test the
        // setup kind.
        made.reset();
        auto& favourites = popup (kind);
        const auto& organ = *favourites.slot (0).display;
        EXPECT_EQ (organ.number, 300) << kind;
        EXPECT_EQ (organ.mode, LCD_Comp::program) << kind;
        EXPECT_EQ (organ.text4, "Vux") << kind;
        EXPECT_EQ (organ.category, organCategory) << kind;
        const auto& setup = *favourites.slot (1).display;
        EXPECT_EQ (setup.mode, LCD_Comp::setup) << kind;
        EXPECT_EQ (setup.name.trim(), "Layers") << kind;
        EXPECT_EQ (favourites.slot (2).number, 5) << kind;          // an unknown kind keeps the value...
        EXPECT_EQ (favourites.slot (2).display->number, 0) << kind; // ...and shows nothing new
        EXPECT_FALSE (favourites.slot (3).display->isVisible()) << kind;
    }
}

TEST_F (Favourites, PaintingLeavesTheDiskAloneAndLayingOutReadsItAgain)
{
    auto& favourites = popup();
    favourites.layout (992, 642);
    EXPECT_EQ (favourites.slot (4).number, 0);

    juce::MemoryBlock bytes (96, true);
    // Slot 4 begins at byte 12 with its kind, so byte 14 is the low byte of its number.
    bytes[14] = 3; // slot 4: program 3, written by the other popup
    writeFile (bytes);
    juce::Image image (juce::Image::ARGB, 992, 642, true);
    juce::Graphics g (image);
    // The file already says 3 here, so a slot still at 0 shows that painting did not read it.
    favourites.paintEntireComponent (g, false);
    EXPECT_EQ (favourites.slot (4).number, 0);

    // Same size as before: the reading must not depend on the bounds having changed.
    favourites.layout (992, 642);
    EXPECT_EQ (favourites.slot (4).number, 3);
}

TEST_F (Favourites, LayoutFitsAllThirtyTwoSlotsInTheirOrderAndKeepsClose)
{
    auto& favourites = popup();
    // The program selector at the window's default size (with and without the window's
    // border), a larger window, and one tall enough for the slots' full height.
    for (auto size : { juce::Point<int> (984, 614), juce::Point<int> (992, 622), juce::Point<int> (1400, 900),
                       juce::Point<int> (992, 1000) })
    {
        favourites.layout (size.x, size.y);
        EXPECT_EQ (favourites.getBounds(), juce::Rectangle<int> (0, 0, size.x, size.y));
        EXPECT_TRUE (favourites.isVisible());
        EXPECT_TRUE (favourites.isAlwaysOnTop());
        const auto close = favourites.getCloseButton().getBounds();
        EXPECT_EQ (close, juce::Rectangle<int> (912, 540, 60, 36)) << size.y;
        for (int i = 0; i < FavoriteCont::slotCount; ++i)
        {
            const auto bounds = favourites.slot (i).getBounds();
            EXPECT_TRUE (favourites.getLocalBounds().contains (bounds)) << i << " at " << size.y;
            EXPECT_FALSE (bounds.intersects (close)) << i;
            // Four columns start at 12, 236, 460 and 684. The last ends at 684 + 214 = 898, left
            // of the close button at 912, so the slots stay clear of it at any height.
            EXPECT_EQ (bounds.getX(), 12 + 224 * (i % 4)) << i;
            EXPECT_EQ (bounds.getWidth(), 214) << i;
            // Slots run row by row, eight rows of four. The top comes from the first slot of the
            // column, so only the pitch depends on the height.
            EXPECT_EQ (bounds.getY(), favourites.slot (i % 4).getY() + (i / 4) * FavoriteCont::rowPitchFor (size.y))
                << i;
            EXPECT_GE (bounds.getHeight(), 60) << i << ": the name and category lines need their height";
        }
    }
    // The popup still has the last size of the loop, 992 by 1000. Slot 5 is row 1 and slot 31 is
    // row 7, so the pitch is (804 - 144) / 6 = 110, five more than the slot height.
    EXPECT_EQ (favourites.slot (5).getBounds(), juce::Rectangle<int> (236, 144, 214, 105));
    EXPECT_EQ (favourites.slot (31).getBounds(), juce::Rectangle<int> (684, 804, 214, 105));

    favourites.hide();
    EXPECT_FALSE (favourites.isVisible());
    // Hiding brings back the empty off-screen rectangle that popup() set at the start.
    EXPECT_EQ (favourites.getBounds(), juce::Rectangle<int> (-100, -100, 0, 0));
}

TEST_F (Favourites, TheNumberControlIsBoundByThePopupsKind)
{
    struct Case
    {
        int kind;
        const char* label;
        int item, format;
    };
    const Case cases[] = { { 0, "Program Assign", 0, 2100 }, { 1, "Multi Assign", 93, 2800 } };
    for (const auto& c : cases)
    {
        made.reset();
        const auto& control = popup (c.kind).getNumberControl();
        EXPECT_EQ (control.label, c.label);
        EXPECT_EQ ((int) control.binding.address.subIndex, c.item);
        EXPECT_EQ (control.binding.formatCode, c.format);
        EXPECT_EQ (control.binding.min, 0);
        EXPECT_EQ (control.binding.max, 8191);
        EXPECT_EQ (control.binding.address.sendMode, 0); // sends nothing to the instrument
        EXPECT_FALSE (control.isVisible());
    }
}

// The action depends on whether the entry's kind fits the popup's: a fitting favourite is selected
// here and takes the highlight, while one of the other kind is recalled elsewhere and leaves the
// highlight alone. Kind 2 goes with the setup popup. An empty slot just takes the highlight.
TEST_F (Favourites, SlotMessagesMoveTheHighlightAndTellTheOwnerWhatToDo)
{
    juce::MemoryBlock bytes (96, true);
    const uint8_t entries[] = { 0, 1, 44, 1, 0, 12, 2, 0, 5 }; // program 300, setup 12, kind 2
    bytes.copyFrom (entries, 0, sizeof (entries));
    writeFile (bytes);

    using A = FavoriteCont::SlotAction;
    struct Case
    {
        int popupKind, slot, code;
        A::Type action;
        int highlighted;
    };
    // The order matters, since cases of one popup kind share the popup and its highlight: slots 1
    // and 2 still expect 0 because the first case highlighted slot 0.
    const Case cases[] = {
        { 0, 0, 501, A::selectHere, 0 },      { 0, 1, 501, A::recallElsewhere, 0 },
        { 0, 2, 501, A::recallElsewhere, 0 }, { 0, 9, 501, A::highlighted, 9 },
        { 0, 9, 504, A::assign, -1 },         { 1, 1, 501, A::selectHere, 1 },
        { 1, 0, 501, A::recallElsewhere, 1 }, { 1, 2, 501, A::selectHere, 2 },
        { 1, 4, 506, A::highlighted, 4 },
    };
    // No popup kind equals -1, so the first case also starts on a fresh popup.
    int lastKind = -1;
    for (const auto& c : cases)
    {
        if (c.popupKind != lastKind)
            made.reset();
        lastKind = c.popupKind;
        auto& favourites = popup (c.popupKind);
        favourites.slot (c.slot).eventCode = c.code;
        const auto action = favourites.slotMessage (&favourites.slot (c.slot));
        EXPECT_EQ (action.type, c.action) << c.popupKind << " " << c.slot << " " << c.code;
        EXPECT_EQ (action.slot, c.slot);
        EXPECT_EQ (favourites.highlightedSlot(), c.highlighted) << c.popupKind << " " << c.slot << " " << c.code;
        if (c.action == A::assign)
        {
            // An assign request aims the number control at the slot, so that the value entered
            // next lands there.
            EXPECT_EQ ((int) favourites.getNumberControl().binding.address.subIndex, c.slot);
        }
    }
    // A sender that is not a slot yields no action. Both calls return the popup left by the loop,
    // so the control belongs to the popup that gets the message.
    EXPECT_EQ (popup().slotMessage (&popup().getNumberControl()).type, A::none);
}

TEST_F (Favourites, OnlyAValueChangeBeforeAnyRequestAssigns)
{
    auto& favourites = popup();
    auto& control = favourites.getNumberControl();
    // Aims the control at slot 6 directly, in place of an assign message from that slot.
    control.binding.address.subIndex = 6;

    // The request is queued ahead of the value, so the value does not count, and taking still
    // empties the queue. Otherwise these events would spoil the next take.
    control.postValueEntryRequest (0, 0);
    control.setParamValueNotify (300, true, false);
    EXPECT_FALSE (favourites.takeAssignment().has_value());
    EXPECT_TRUE (control.events.isEmpty());
    EXPECT_EQ (favourites.slot (6).number, 0);

    // Two changes before one take make a single assignment, with the later value 2; slot 6 is then
    // found at byte 6 * 3 = 18.
    control.setParamValueNotify (300, true, false);
    control.setParamValueNotify (2, true, false);
    EXPECT_EQ (favourites.takeAssignment(), std::optional<int> (2));
    EXPECT_EQ (favourites.slot (6).number, 2);
    EXPECT_EQ (hex (fileBytes(), 18, 3), "00 00 02");
    EXPECT_FALSE (favourites.takeAssignment().has_value()); // the queue was emptied
}

TEST_F (Favourites, TheDelayedRecallTapsThePendingSlotOnce)
{
    // Notes the event code of each message. The cast holds because the listener is added to a slot
    // only.
    struct Codes : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            codes.add (static_cast<FavBut*> (source)->eventCode);
        }
        juce::Array<int> codes;
    } codes;

    auto& favourites = popup();
    favourites.layout (992, 642);
    favourites.slot (7).addChangeListener (&codes);
    // The slot has to be set before the timer runs out, since the timer carries no slot of its
    // own.
    favourites.pendingSlot = 7;
    favourites.startTimer (FavoriteCont::recallDelayMs);
    ASSERT_TRUE (pumpUntil ([&] { return codes.codes.size() == 1; }));
    EXPECT_FALSE (favourites.isTimerRunning());
    EXPECT_FALSE (favourites.slot (7).isTimerRunning()); // no hold follows
    EXPECT_EQ (codes.codes, juce::Array<int> ({ 501 }));
    // codes is a local and dies before the popup, so the slot must not keep a pointer to it.
    favourites.slot (7).removeChangeListener (&codes);
}

TEST_F (Favourites, HidingThePopupEndsAHold)
{
    auto& favourites = popup();
    favourites.layout (992, 642);
    MouseDriver::press (favourites.slot (3), 5, 5);
    EXPECT_TRUE (favourites.slot (3).isTimerRunning());
    // The press started the slot's hold timer; left running, it would go off on a popup no longer
    // shown.
    favourites.hide();
    EXPECT_FALSE (favourites.slot (3).isTimerRunning());
}
