#include "SetupEdit.h"

#include "../events/ScreenCode.h"
#include "../midi/MidiCntrState.h"
#include "../model/BankClasses.h"
#include "../selectors/SelectorCodes.h"
#include "../widgets/ScreenPlaceholder.h"

SetupEdit::SetupEdit (MidiCntrState* d)
    : device (d)
{
    const std::pair<const char*, int> commands[] = { { "CLOSE", StsButId::close }, { "WRITE", StsButId::write } };
    for (const auto& [text, id] : commands)
    {
        auto* button = commandButtons.add (new StsBut (text, id, false, 20, 12.0f));
        button->addButtonListener (this);
        addAndMakeVisible (button);
    }
    setVisible (false);
}

void SetupEdit::loadSetup (int number, int x, int y, int width, int height)
{
    contentBlock = { (width - blockWidth) / 2, 0, blockWidth, blockHeight };
    for (int i = 0; i < commandButtons.size(); ++i)
        commandButtons[i]->setButtonBounds (contentBlock.getRight() - 120, 40 + 46 * i, 100, 36);
    device->recordScreen (ScreenCode::setupEditor);
    currentZone = 0;
    setupNumber = number;
    isOpen = true;
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void SetupEdit::paint (juce::Graphics& g)
{
    const auto number = setupNumber >= 1 ? juce::String (setupNumber) : juce::String();
    paintScreenPlaceholder (g, contentBlock, "MULTI EDIT",
                            number + "  " + device->qor.setupBank->setupName (setupNumber).trim());
}

void SetupEdit::stsbutClicked (StsBut*, int buttonId)
{
    if (buttonId == StsButId::close)
        events.add (ControlEvent::make (13, 0, SelectorTypeCode::setups, 0, 0));
    else if (buttonId == StsButId::write)
        events.add (
            ControlEvent::make (20, 0, SelectorTypeCode::setups, 0, juce::jmax (1, device->controlMap.value (2304))));
    else
        return;
    sendChangeMessage();
}
