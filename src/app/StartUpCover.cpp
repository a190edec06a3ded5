#include "StartUpCover.h"

#include "DisplayOutput.h"

StartUpCover::StartUpCover (std::function<void()> whenPainted)
    : firstPainted (std::move (whenPainted))
{
    setOpaque (true);
}

void StartUpCover::paint (juce::Graphics& g)
{
    // Where the editor puts its start-up panel, whatever the window's size, so that the picture
    // does not move when the panel takes its place; black beside it, as beside the panel.
    {
        juce::Graphics::ScopedSaveState besidePicture (g);
        g.excludeClipRegion (picture.getBounds());
        g.fillAll (juce::Colours::black);
    }
    g.drawImageAt (picture, 0, 0);

    if (painted || firstPainted == nullptr)
        return;
    painted = true;
    // Told after this paint has gone to the screen: the message runs once the window has drawn
    // it, and sends the picture on to the display before what it runs (usually the long making
    // of the processor) holds the message thread. What it runs usually replaces the cover, so
    // the message holds a copy of it and runs only while the cover is still there.
    juce::MessageManager::callAsync (
        [cover = juce::Component::SafePointer<StartUpCover> (this), told = firstPainted]
        {
            if (cover == nullptr)
                return;
            sendQueuedOutputToDisplay();
            told();
        });
}
