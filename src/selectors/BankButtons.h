#pragma once

#include "../widgets/StsBut.h"

// The FACTORY and USER buttons of a selector: the lit one names the bank the grid lists.
class BankButtons final
{
public:
    enum BankId
    {
        factoryBank = 0,
        userBank = 1
    };

    // Adds both buttons to the owner, which hears their presses.
    void build (juce::Component& owner, stsbutListener& listener)
    {
        const char* names[] = { "FACTORY", "USER" };
        for (int id = factoryBank; id <= userBank; ++id)
        {
            auto* button = buttons.add (new StsBut (names[id], id, false, 20, 12.0f));
            button->addButtonListener (&listener);
            owner.addAndMakeVisible (button);
        }
        buttons[factoryBank]->setLit (true);
    }

    // A press on one of them lights it instead of the current one; false for other buttons.
    bool press (StsBut* source)
    {
        if (!buttons.contains (source))
            return false;
        buttons[current]->setLit (false);
        source->setLit (true);
        current = source->getButtonId();
        return true;
    }

    void place (int x, int y)
    {
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setButtonBounds (x + 110 * i, y, 100, 36);
    }

    StsBut* operator[] (int id) const noexcept { return buttons[id]; }
    int size() const noexcept { return buttons.size(); }

    int current = factoryBank;

private:
    juce::OwnedArray<StsBut> buttons;
};
