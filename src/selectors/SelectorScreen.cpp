/*
 * Connects a selector screen's grid, knob and keypad: words from the grid are reported onwards,
 * while knob turns and keypad presses act on the grid. Without a grid, both paths do nothing.
 */
#include "SelectorScreen.h"

SelectorScreen::SelectorScreen (EngineServices* d, int displayMode, int displayWidth, int displayHeight)
    : device (d)
    , display (displayMode, displayWidth, displayHeight)
{
    setOpaque (true);
    knob.addChangeListener (this);
}

SelectorScreen::~SelectorScreen()
{
    if (grid != nullptr)
        grid->removeChangeListener (this);
    knob.removeChangeListener (this);
}

StsGrid& SelectorScreen::replaceGrid (const ObjStore* store)
{
    // Detached before the assignment below destroys the old grid. References to that grid end
    // here.
    if (grid != nullptr)
        grid->removeChangeListener (this);
    grid = std::make_unique<StsGrid> (store);
    addAndMakeVisible (*grid);
    return *grid;
}

void SelectorScreen::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (grid == nullptr)
        return;
    if (source == grid.get())
    {
        // The words are copied and the list emptied before reporting, so the loop does not depend
        // on the grid's list while report runs.
        const auto words = grid->events;
        grid->events.clearQuick();
        for (const auto word : words)
            report (word);
    }
    else if (source == &knob)
    {
        SelectorKeypad::step (*grid, knob.direction);
    }
}

bool SelectorScreen::pressKeypad (StsBut* source)
{
    if (grid == nullptr || !keypad.contains (source))
        return false;
    // Enter lists every object; the screens keep no record of that listing.
    Listing listed;
    SelectorKeypad::press (source->getButtonId(), display, *grid, listed);
    return true;
}

void SelectorScreen::queueClose() { report (ControlEvent::make (SelectorEventKind::close, 0, 0, 0, 0)); }
