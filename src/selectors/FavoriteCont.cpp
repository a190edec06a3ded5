/*
 * Shows a grid of favourite slots that mirrors the engine's favourites block, and turns presses
 * and holds on them into instructions for the owner. refresh decodes the block's three-byte
 * entries into the slots; assignSlot goes the other way and writes block, slot and file together.
 * An assignment takes two messages: a hold makes slotMessage store the slot's index in the number
 * control, and a later value change makes takeAssignment read it back and fill that slot. The
 * index waits in the control's address in between, so the hold has to come first.
 */
#include "FavoriteCont.h"

#include "../midi/EngineServices.h"
#include "../model/BankClasses.h"
#include "../widgets/FavBut.h"
#include "../widgets/MarvolenCont.h"
#include "../widgets/StsBut.h"
#include "ProgramFace.h"

namespace
{
    constexpr int closeX = 912, closeY = 540, closeWidth = 60, closeHeight = 36;
    // The grid: four columns, slots numbered left to right, then top to bottom.
    constexpr int columns = 4, rows = FavoriteCont::slotCount / columns;
    constexpr int gridX = 12, gridTop = 34, columnPitch = 224;
    // A pitch counts the gap below the slot, so a slot is as high as the pitch minus rowGap: 110 -
    // 5 gives the full height of 105.
    constexpr int fullRowPitch = 110, rowGap = 5, bottomMargin = 4, smallestRowPitch = 45;
    constexpr int largestNumber = 8191;

    // What the number control needs to offer one kind of object. The table below is indexed by the
    // popup's kind, so its order must follow FavoriteKind.
    struct NumberBinding
    {
        const char* label;
        int itemNumber;
        int formatCode;
    };
    // By popup kind: program favourites, setup favourites.
    constexpr NumberBinding numberBindings[] = { { "Program Assign", 0, 2100 }, { "Multi Assign", 93, 2800 } };
} // namespace

// addChildComponent leaves a child invisible, so CLOSE and the slots are shown by separate calls
// while the number control stays hidden. The bounds given here only set sizes; layout finds the
// positions.
FavoriteCont::FavoriteCont (EngineServices* d, int popupKind)
    : device (d)
    , kind (popupKind)
{
    closeButton = std::make_unique<StsBut> ("CLOSE", 0, false, 20, 12.0f);
    addChildComponent (*closeButton);

    for (int i = 0; i < slotCount; ++i)
        addChildComponent (slots.add (new FavBut()));
    for (auto* s : slots)
        s->setVisible (true);

    numberControl = std::make_unique<MarvolenCont> (parameterPortOf (device));
    addChildComponent (*numberControl);
    // The item number is only a starting subIndex, which a held slot overwrites with its own
    // index. A kind outside the table leaves the label and range as they were built.
    if (juce::isPositiveAndBelow (kind, (int) std::size (numberBindings)))
    {
        const auto& binding = numberBindings[kind];
        numberControl->label = binding.label;
        numberControl->binding.address.subIndex = binding.itemNumber;
        numberControl->binding.formatCode = binding.formatCode;
        numberControl->binding.min = 0;
        numberControl->binding.max = largestNumber;
        numberControl->value = 0;
    }
    // The control only carries numbers through the value-entry panel: it sends nothing.
    numberControl->binding.address.sendMode = 0;

    closeButton->setButtonBounds (0, 0, closeWidth, closeHeight);
    closeButton->setVisible (true);
    for (auto* s : slots)
        s->setBounds (0, 0, slotWidth, slotHeight);

    refresh();
}

FavoriteCont::~FavoriteCont()
{
    // The timer stops before the slots are deleted, because its callback reaches into them.
    stopTimer();
    slots.clear (true);
    numberControl.reset();
    closeButton.reset();
}

// The last row needs no gap below it, so one rowGap is added back before dividing. A height of 600
// gives (600 - 34 - 4 + 5) / 8 = 70, and the last row ends at 34 + 7 * 70 + 65 = 589. Under 393
// the pitch stays at 45, so a much lower popup cuts off the last rows.
int FavoriteCont::rowPitchFor (int height)
{
    return juce::jlimit (smallestRowPitch, fullRowPitch, (height - gridTop - bottomMargin + rowGap) / rows);
}

// At a pitch of 70, slot 5 lies in column 1 of row 1: x is 12 + 224 = 236 and y is 34 + 70 = 104.
juce::Point<int> FavoriteCont::homeOf (int slot, int rowPitch)
{
    return { gridX + columnPitch * (slot % columns), gridTop + rowPitch * (slot / columns) };
}

void FavoriteCont::layout (int width, int height)
{
    // The eight rows share the popup's height, up to the slots' full height: at the window's
    // default size a full-height grid would run 300 pixels past the popup's foot.
    const int rowPitch = rowPitchFor (height);
    for (int i = 0; i < slotCount; ++i)
        slot (i).setBounds (juce::Rectangle<int> (slotWidth, rowPitch - rowGap).withPosition (homeOf (i, rowPitch)));
    // CLOSE moves up once the popup is less than 580 high: at 560 its top is 560 - 36 - 4 = 520.
    closeButton->setButtonBounds (closeX, juce::jmin (closeY, height - closeHeight - bottomMargin), closeWidth,
                                  closeHeight);
    // Setting the flag to the value it already has does nothing, so it is dropped and raised again
    // to bring the popup to the front.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setBounds (0, 0, width, height);
    setVisible (true);
    // The other popup may have assigned a slot since this one last showed.
    refresh();
}

void FavoriteCont::hide()
{
    setVisible (false);
    setBounds (-100, -100, 0, 0);
}

// hide reaches stopHolds through here, as does a direct setVisible (false), so a hold does not
// outlast the popup's showing.
void FavoriteCont::visibilityChanged()
{
    if (!isVisible())
        stopHolds();
}

void FavoriteCont::stopHolds()
{
    for (auto* s : slots)
        s->cancelHold();
}

FavoriteCont::Entry FavoriteCont::entryOf (const juce::MemoryBlock& block, int slot)
{
    // A negative slot needs its own test, since size_t turns it into a huge offset. Slot 31 takes
    // bytes 93 to 95, so a block of 95 bytes reads it as empty.
    const auto start = (size_t) (slot * entrySize);
    if (slot < 0 || start + entrySize > block.getSize())
        return {};
    const auto* bytes = static_cast<const uint8_t*> (block.getData()) + start;
    // The number is stored high byte first: 4 and 210 give 4 * 256 + 210 = 1234.
    return { bytes[0], bytes[1] * 256 + bytes[2] };
}

void FavoriteCont::refresh()
{
    device->loadFavorites();
    for (int i = 0; i < slotCount; ++i)
    {
        const auto entry = entryOf (device->favouriteSlots(), i);
        setSlotText (i, entry.kind, entry.number);
    }
}

void FavoriteCont::setSlotText (int index, int favouriteKind, int number)
{
    if (!juce::isPositiveAndBelow (index, slotCount))
        return;
    auto& s = slot (index);
    // Both fields are stored before the kind is tested, because slotMessage judges a later press
    // by them.
    s.number = number;
    s.kind = favouriteKind;
    if (favouriteKind != FavoriteKind::program && favouriteKind != FavoriteKind::setup)
        return;
    if (number < 1)
    {
        s.setObject (0, 0, {}, {}, 0, {});
    }
    else if (favouriteKind == FavoriteKind::program)
    {
        const auto face = ProgramFace::of (device->listings().programs(), number);
        s.setObject (number, face.category, face.name, face.categoryText, 0, face.mark);
    }
    else
    {
        s.setObject (number, 0, device->listings().setups().bankName (number), {}, 1, {});
    }
}

void FavoriteCont::assignSlot (int index, int favouriteKind, int number)
{
    if (!juce::isPositiveAndBelow (index, slotCount))
        return;
    // A block of another length (a short or long file) becomes a whole one: the entries it
    // lacked read empty, and the file is written in the one length it has.
    auto& block = device->favouriteSlots();
    if (block.getSize() != (size_t) blockSize)
        block.setSize ((size_t) blockSize, true);
    auto* entry = static_cast<uint8_t*> (block.getData()) + index * entrySize;
    entry[0] = (uint8_t) favouriteKind;
    entry[1] = (uint8_t) ((number >> 8) & 0xff);
    entry[2] = (uint8_t) (number & 0xff);
    setSlotText (index, favouriteKind, number);
    device->saveFavorites();
}

// An index outside the grid takes the highlight off all slots, since the array gives null for it.
// Slots whose state stays the same are not repainted.
void FavoriteCont::highlightSlot (int index)
{
    for (int i = 0; i < slotCount; ++i)
        if (i != index)
            clearHighlight (i);
    if (auto* s = slots[index]; s != nullptr && !s->highlighted)
    {
        s->highlighted = true;
        s->repaint();
    }
}

void FavoriteCont::clearHighlight (int index)
{
    if (auto* s = slots[index]; s != nullptr && s->highlighted)
    {
        s->highlighted = false;
        s->repaint();
    }
}

int FavoriteCont::highlightedSlot() const
{
    for (int i = 0; i < slotCount; ++i)
        if (slot (i).highlighted)
            return i;
    return -1;
}

FavoriteCont::SlotAction FavoriteCont::slotMessage (juce::ChangeBroadcaster* source)
{
    int index = -1;
    for (int i = 0; i < slotCount && index < 0; ++i)
        if (static_cast<juce::ChangeBroadcaster*> (slots.getUnchecked (i)) == source)
            index = i;
    if (index < 0)
        return {};

    auto& s = slot (index);
    // A hold is handled before the number is tested, so that an empty slot can be assigned too.
    if (s.eventCode == LcdEventCode::held)
    {
        numberControl->binding.address.subIndex = (uint8_t) index;
        clearHighlight (index);
        return { SlotAction::assign, index, s.number };
    }
    if (s.eventCode != LcdEventCode::pressed || s.number < 1)
    {
        highlightSlot (index);
        return { SlotAction::highlighted, index, s.number };
    }
    // Every kind but a program counts as a setup.
    const bool programFavourite = s.kind == FavoriteKind::program;
    // A favourite of the other kind is passed on without moving the highlight here.
    if (programFavourite != (kind == FavoriteKind::program))
        return { SlotAction::recallElsewhere, index, s.number };
    highlightSlot (index);
    return { SlotAction::selectHere, index, s.number };
}

std::optional<int> FavoriteCont::takeAssignment()
{
    // The queue is copied and emptied before the loop, so the early returns leave nothing behind
    // for the next message. The assignment takes the popup's own kind, so holding a setup
    // favourite in the program popup turns it into a program.
    const auto words = numberControl->events;
    numberControl->events.clear();
    for (const auto word : words)
    {
        const int wordKind = ControlEvent::kind (word);
        if (wordKind == MarvolenContEventKind::valueEntryRequest)
            return std::nullopt;
        if (wordKind == MarvolenContEventKind::valueChanged)
        {
            assignSlot (numberControl->binding.address.subIndex, kind, numberControl->value);
            return numberControl->value;
        }
    }
    return std::nullopt;
}

void FavoriteCont::timerCallback()
{
    // Stopping first makes each start give one tap, and keeps a restart made during that tap
    // alive.
    stopTimer();
    if (auto* s = slots[pendingSlot])
        s->tap();
}

void FavoriteCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    g.setColour (juce::Colour (0xfff0f0f0));
    g.setFont (juce::Font ("Arial", 23.2f, juce::Font::plain));
    g.drawText ("Favorites", 24, 0, 200, 30, juce::Justification::centredLeft, true);
    g.setColour (juce::Colour (0xff858383));
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    // Wide enough for the whole hint at this font: a cut-off hint would hide how to reassign.
    g.drawText ("To reassign favorite Program or Multi press and hold", 180, 0, 560, 30,
                juce::Justification::centredLeft, true);
}
