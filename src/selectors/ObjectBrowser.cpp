#include "ObjectBrowser.h"

#include "../midi/MidiCntrState.h"
#include "../widgets/ScreenPlaceholder.h"

ObjectBrowser::ObjectBrowser (MidiCntrState* d, int code, const juce::String& screenTitle)
    : device (d)
    , screenCode (code)
    , title (screenTitle)
{
    addChildComponent (display);
    setVisible (false);
}

ObjectBrowser::~ObjectBrowser()
{
    if (grid != nullptr)
        grid->removeChangeListener (this);
}

StsGrid& ObjectBrowser::replaceGrid (ObjStore* store)
{
    if (grid != nullptr)
        grid->removeChangeListener (this);
    grid = std::make_unique<StsGrid> (store);
    addAndMakeVisible (*grid);
    return *grid;
}

void ObjectBrowser::showAt (int x, int y, int width, int height)
{
    setVisible (true);
    device->recordScreen (screenCode);
    contentBlock.setX ((width - contentWidth) / 2);
    if (grid != nullptr)
        grid->setTopLeftPosition (contentBlock.getX() + grid->homeRectangle.getX(), grid->homeRectangle.getY());
    setBounds (x, y, width, height);
}

void ObjectBrowser::paint (juce::Graphics& g)
{
    paintScreenPlaceholder (g, contentBlock.withHeight (getHeight()), title);
}

void ObjectBrowser::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (grid == nullptr || source != grid.get())
        return;
    events.addArray (grid->events);
    grid->events.clearQuick();
    sendChangeMessage();
}

void ObjectBrowser::stsbutClicked (StsBut*, int buttonId)
{
    // "ALL" lists every object of the store again.
    if (buttonId == 200 && grid != nullptr)
    {
        listMode = 4;
        listArg = 0;
        grid->loadObjectList (4, 0);
    }
}
