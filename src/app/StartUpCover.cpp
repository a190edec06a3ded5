#include "StartUpCover.h"

StartUpCover::StartUpCover (std::function<void()> whenPainted)
    : firstPainted (std::move (whenPainted))
{
    setOpaque (true);
    // The picture alone: a click on it has nobody to close.
    picture.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (picture);
}

// Beside the picture, on a window larger than it, as beside the start-up panel.
void StartUpCover::paint (juce::Graphics& g) { g.fillAll (juce::Colours::black); }

// Where the editor puts its start-up panel, whatever the window's size: the picture then does
// not move when the panel takes its place.
void StartUpCover::resized() { picture.setBounds (0, 0, 1024, 768); }

void StartUpCover::paintOverChildren (juce::Graphics&)
{
    if (painted || firstPainted == nullptr)
        return;
    painted = true;
    // Told after this paint has gone to the screen. What it runs usually replaces the cover,
    // so the message holds a copy of it and runs only while the cover is still there.
    juce::MessageManager::callAsync (
        [cover = juce::Component::SafePointer<StartUpCover> (this), told = firstPainted]
        {
            if (cover != nullptr)
                told();
        });
}
