#pragma once

#include <juce_core/juce_core.h>

#include <vector>

class LCD_Comp;
class StsBut;
class StsGrid;

// The ids a selector's keypad gives its buttons besides the digits, which carry 0 to 9. The
// ids repeat in other groups of the same screen, so an owner hands a press here only when the
// sender is one of its keypad buttons.
namespace KeypadId
{
    constexpr int clear = 99;
    constexpr int enter = 100;
    constexpr int minus = 200;
    constexpr int plus = 201;
} // namespace KeypadId

// What a grid is asked to list: a mode and a value for ObjStore::listIds.
struct Listing
{
    int mode = 4;
    int value = 0;

    bool operator== (const Listing& other) const noexcept { return mode == other.mode && value == other.value; }
    bool operator!= (const Listing& other) const noexcept { return !(*this == other); }
};

// The keypad, stepping and filter rules that every selector and browser shares: the keypad
// types a number into the owner's display, Enter looks it up among all objects, the steppers
// and the knob move the grid's selection, and the filter buttons choose what the grid lists.
namespace SelectorKeypad
{
    constexpr int maximumDigits = 4;

    // Whether a keypad button's id is a digit's.
    bool isDigit (int buttonId) noexcept;

    // The typed number after a digit: -1 when a leading zero is dropped; a number that has
    // its four digits stays as it is.
    int typedAfterDigit (int typed, int digit);

    // A keypad press: a digit or Clear edits the display's typed entry, Enter lists every
    // object and commits the typed number, "+" and "-" step. The listing Enter asks for is
    // recorded in `recorded`.
    void press (int buttonId, LCD_Comp& display, StsGrid& grid, Listing& recorded);

    // Types one digit into the display (nothing for a dropped one).
    void typeDigit (LCD_Comp& display, int digit);
    // Clears the typed entry, so that the display shows its object's number again.
    void clear (LCD_Comp& display);
    // Lists every object and selects the number with commit; a number the list lacks selects
    // nothing and queues nothing.
    void enter (StsGrid& grid, int number, Listing& recorded);
    // One step of the selection (a stepper, or one change message of the knob).
    void step (StsGrid& grid, int direction);

    // The listing of a bank button (FACTORY 0, USER 1, ALL 200) and of a category button
    // (ids 100 and up, one for each category).
    Listing bankListing (int buttonId) noexcept;
    Listing categoryListing (int buttonId) noexcept;
} // namespace SelectorKeypad

// Groups of filter buttons that form one exclusive choice: a press lights the pressed button
// and puts out the lit button of every group. Each group remembers the place of its last
// pressed button; no button is lit until the first press.
class FilterChoice final
{
public:
    // Returns the group's index.
    int addGroup (juce::Array<StsBut*> buttons);

    struct Press
    {
        int group = -1;
        int place = -1;

        explicit operator bool() const noexcept { return group >= 0; }
    };

    // The group and place of the sender, after lighting it; an empty Press for a button of no
    // group, which changes nothing.
    Press press (StsBut* source);

    int selectedPlace (int group) const;
    // Forgets every group (an owner that rebuilds its buttons).
    void clear();

private:
    std::vector<juce::Array<StsBut*>> groups;
    std::vector<int> selected;
};
