/*
 * Turns button ids into typed numbers, grid listings and selection steps, and keeps one filter
 * button lit across several groups. The SelectorKeypad functions hold no state: the typed number
 * lives in the display, and the listing goes into the caller's variable. FilterChoice remembers
 * one place per group, and press uses it to find the buttons to put out.
 */
#include "SelectorKeypad.h"

#include "../widgets/LCD_Comp.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"

namespace SelectorKeypad
{
    bool isDigit (int buttonId) noexcept
    {
        return buttonId != KeypadId::clear && buttonId != KeypadId::enter && buttonId != KeypadId::minus &&
               buttonId != KeypadId::plus;
    }

    int typedAfterDigit (int typed, int digit)
    {
        // A digit after 0 replaces it, and a leading 0 gives -1, which typeDigit ignores.
        // Otherwise the digit is appended: 12 and 5 give 125, while 1234 and 5 stay 1234.
        if (typed <= 0)
            return digit == 0 ? -1 : digit;
        const auto text = juce::String (typed);
        if (text.length() >= maximumDigits)
            return typed;
        return (text + juce::String (digit)).getIntValue();
    }

    void typeDigit (LCD_Comp& display, int digit)
    {
        const auto typed = typedAfterDigit (display.entryNumber, digit);
        if (typed < 0)
            return;
        display.entryNumber = typed;
        display.showEntry = true;
        display.entryText = juce::String (typed);
        display.repaint();
    }

    void clear (LCD_Comp& display)
    {
        display.entryNumber = 0;
        display.showEntry = false;
        display.entryText.clear();
        display.repaint();
    }

    void enter (StsGrid& grid, int number, Listing& recorded)
    {
        // The full listing is loaded before selecting, so a number that the current filter leaves
        // out can still be found.
        recorded = { 4, 0 };
        grid.loadObjectList (recorded.mode, recorded.value);
        grid.selectObject (number, true);
    }

    void step (StsGrid& grid, int direction) { grid.moveSelection (direction >= 0 ? 1 : -1); }

    void press (int buttonId, LCD_Comp& display, StsGrid& grid, Listing& recorded)
    {
        switch (buttonId)
        {
            case KeypadId::clear: clear (display); break;
            case KeypadId::enter: enter (grid, display.entryNumber, recorded); break;
            case KeypadId::minus: step (grid, -1); break;
            case KeypadId::plus: step (grid, 1); break;
            default: typeDigit (display, buttonId); break;
        }
    }

    Listing bankListing (int buttonId) noexcept
    {
        // FACTORY and USER pass their id as the value in mode 1; ALL, with 200, falls through to
        // mode 4.
        if (buttonId <= 99)
            return { 1, buttonId };
        return { 4, 0 };
    }

    Listing categoryListing (int buttonId) noexcept { return { 2, buttonId - 100 }; }
} // namespace SelectorKeypad

int FilterChoice::addGroup (juce::Array<StsBut*> buttons)
{
    groups.push_back (std::move (buttons));
    // Place 0 stands for "nothing pressed yet" as well. Putting out that unlit button on the first
    // press does no harm.
    selected.push_back (0);
    return (int) groups.size() - 1;
}

FilterChoice::Press FilterChoice::press (StsBut* source)
{
    Press found;
    for (size_t g = 0; g < groups.size() && !found; ++g)
        if (const auto place = groups[g].indexOf (source); place >= 0)
            found = { (int) g, place };
    if (!found)
        return found;

    // Goes through the other groups too, so choosing a category puts out the bank button. An empty
    // group yields null from the JUCE array and is passed over.
    for (size_t g = 0; g < groups.size(); ++g)
        if (auto* lit = groups[g][selected[g]]; lit != nullptr && lit != source)
            lit->setLit (false);
    selected[(size_t) found.group] = found.place;
    source->setLit (true);
    return found;
}

int FilterChoice::selectedPlace (int group) const
{
    return juce::isPositiveAndBelow (group, (int) selected.size()) ? selected[(size_t) group] : -1;
}

void FilterChoice::clear()
{
    groups.clear();
    selected.clear();
}
