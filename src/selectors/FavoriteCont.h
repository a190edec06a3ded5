#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

class FavBut;
class MarvolenCont;
class EngineServices;
class StsBut;

// The kind of a favourite, and of a favourites popup: which numbers its assignment offers.
namespace FavoriteKind
{
    constexpr int program = 0;
    constexpr int setup = 1;
} // namespace FavoriteKind

// The favourites popup: the 32 favourite slots over a selector, a CLOSE button and a hidden
// number control that carries a held slot through the value-entry panel. Both popups (program
// and setup favourites) show the same favourites, kept in the engine's favourites block and
// in the favourites file. The popup reads the file when it is built and each time it is laid
// out, and rewrites it at each assignment; painting never touches the disk.
//
// The owner listens to the slots and to the number control and hands their messages to
// slotMessage and takeAssignment, which say what the owner has to do.
class FavoriteCont final : public juce::Component,
                           public juce::ChangeListener,
                           public juce::ChangeBroadcaster,
                           public juce::Timer
{
public:
    static constexpr int slotCount = 32;
    static constexpr int entrySize = 3;
    static constexpr int blockSize = slotCount * entrySize;
    static constexpr int slotWidth = 214, slotHeight = 105;
    static constexpr int recallDelayMs = 100;

    FavoriteCont (EngineServices* device, int kind);
    ~FavoriteCont() override;

    // Shows the popup over its owner (the owner's width and height), in front of the owner's
    // other children, with every child at its home position and the favourites read again.
    // The slots keep their width and order; their rows share the height, so that all 32 show.
    void layout (int width, int height);
    // The distance between two slot rows in a popup of that height.
    static int rowPitchFor (int height);
    // Invisible, parked at (-100, -100) with no size; a hold in progress lapses.
    void hide();

    // Reads the favourites file and shows every slot's favourite.
    void refresh();
    // Shows a favourite in a slot; a number below 1 empties it, an unknown kind changes nothing.
    void setSlotText (int slot, int kind, int number);
    // Stores a favourite in the block and the slot and rewrites the favourites file.
    void assignSlot (int slot, int kind, int number);

    struct Entry
    {
        int kind = 0;
        int number = 0;
    };
    // Entry slot of a favourites block; an entry the block does not reach reads empty.
    static Entry entryOf (const juce::MemoryBlock& block, int slot);

    // What the owner does after a slot's message.
    struct SlotAction
    {
        enum Type
        {
            none,
            highlighted,     // an empty slot, or an unknown code: only the highlight moved
            selectHere,      // the popup's own kind: list every object, select number with commit
            recallElsewhere, // the other kind: report a recall (kind 24) of number from slot
            assign           // held: report a value-entry request (kind 19) for the number control
        };
        Type type = none;
        int slot = -1;
        int number = 0;
    };
    // Acts on a slot's change message (moves the highlight, readies the number control) and
    // tells the owner the rest; none for a source that is no slot.
    SlotAction slotMessage (juce::ChangeBroadcaster* source);

    // Acts on the number control's change message: the first value change, unless a value-entry
    // request comes before it, assigns the slot the control carries and gives the number; the
    // queue is emptied either way.
    std::optional<int> takeAssignment();

    // Moves the highlight to one slot, or takes it off one slot.
    void highlightSlot (int slot);
    void clearHighlight (int slot);
    int highlightedSlot() const;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void visibilityChanged() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    // The delayed recall: presses the pending slot once.
    void timerCallback() override;

    FavBut& slot (int index) const { return *slots.getUnchecked (index); }
    StsBut& getCloseButton() const { return *closeButton; }
    MarvolenCont& getNumberControl() const { return *numberControl; }

    EngineServices* const device;
    const int kind;
    // The slot the timer presses; written just before the timer starts.
    int pendingSlot = 0;

private:
    static juce::Point<int> homeOf (int slot, int rowPitch);
    void stopHolds();

    std::unique_ptr<StsBut> closeButton;
    juce::OwnedArray<FavBut> slots;
    std::unique_ptr<MarvolenCont> numberControl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavoriteCont)
};
