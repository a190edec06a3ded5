/*
 * Applies one keypad press: a step moves the grid's selection at once, while digits build up a
 * number on the display that Enter then selects in the reloaded list.
 */
#pragma once

#include "../widgets/LCD_Comp.h"
#include "../widgets/StsGrid.h"

namespace SelectorKeypad
{
    // Interim: the shared keypad rules replace it.
    inline void press (int id, LCD_Comp& display, StsGrid& grid)
    {
        if (id == 200 || id == 201)
            return grid.moveSelection (id == 200 ? -1 : 1);
        if (id == 99)
        {
            display.entryNumber = 0;
            display.showEntry = false;
            return display.repaint();
        }
        if (id == 100)
        {
            grid.loadObjectList (4, 0);
            return grid.selectObject (display.entryNumber, true);
        }
        // A leading zero is ignored, and a number stops growing at four digits: pressing 1, 2, 3,
        // 4, 5 leaves 1234.
        int n = display.entryNumber;
        if (n <= 0)
        {
            if (id == 0)
                return;
            n = id;
        }
        else if (juce::String (n).length() < 4)
            n = n * 10 + id;
        display.entryNumber = n;
        display.showEntry = true;
        display.entryText = juce::String (n);
        display.repaint();
    }
} // namespace SelectorKeypad
