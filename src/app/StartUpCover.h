#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../skin/SkinImage.h"

// What the main window shows from the moment it opens until its editor is built: the start-up
// panel as a single picture, texts and all, which the editor's own start-up panel then covers in
// the same place. The window so appears as soon as the display has it, its first paint reads no
// font, and the processor and the editor are made behind a picture the user sees at that moment
// anyway.
class StartUpCover final : public juce::Component
{
public:
    // firstPainted runs once, from the message loop, after the cover's first paint.
    explicit StartUpCover (std::function<void()> firstPainted);

    void paint (juce::Graphics&) override;
    // A click on the picture is the click on the start-up panel it shows: it is kept for the
    // panel, which is not there yet to take it.
    void mouseDown (const juce::MouseEvent&) override { clicked = true; }
    bool wasClicked() const noexcept { return clicked; }

private:
    // Painted by the skin painter from the about panel's own picture and texts.
    juce::Image picture = ZERVA_SKIN_RAW (start_up_picture_rgb);
    std::function<void()> firstPainted;
    bool painted = false, clicked = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StartUpCover)
};
