#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "ControlListeners.h"
#include "MarvolenCont.h"
#include "Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;
class i_Grid;
class iScrollClass;
class ContainerClass;

// The value entry panel: a veil over the main editor and a column at its right edge in which
// the user gives one parameter control a new value from a list, a slider or a keypad. Every
// pick is applied to the control at once; there is nothing to confirm or cancel.
class i_Control final : public juce::Component,
                        public juce::ChangeListener,
                        public stsbutListener,
                        public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::valueEntry; }
    static constexpr int columnWidth = 280;

    explicit i_Control (EngineServices* device);
    ~i_Control() override;

    // Over the whole editor, in front, for args.control.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    // Hidden off the editor.
    void closeScreen() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void focusLost (FocusChangeType) override {}
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    void keypadInput (int buttonId);
    void toggleListSlider();
    void hidePanel();

    // Fills the list, the slider and the labels for a control and shows the panel; its opening
    // gives the panel its bounds and brings it to the front first.
    void openFor (MarvolenCont* control);

    // The leading decimal number of a text (blanks skipped, optional sign); 0 without digits.
    static int leadingInteger (const juce::String& text);

    EngineServices* device;
    int sliderMode = 0;
    std::unique_ptr<iScrollClass> slider;
    // The control may go away while picks are still queued (its screen closing): held safely.
    juce::Component::SafePointer<MarvolenCont> target;
    std::unique_ptr<i_Grid> grid;
    std::unique_ptr<juce::Label> nameLabel, valueLabel, entryLabel;
    std::unique_ptr<StsBut> modeButton;
    juce::OwnedArray<StsBut> keypad;
    std::unique_ptr<ContainerClass> container;

private:
    bool shown = false;
    int layoutWidth() const noexcept { return juce::jmax (getWidth(), 1024); }
    void layOut();
    void applyValue (int value);
    void selectRowAndPick (int row);
    void typeDigit (const juce::String& digits);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Control)
};
