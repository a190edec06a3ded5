#include "ProgramEditorBase.h"

#include "../midi/MidiCntrState.h"
#include "../model/BankClasses.h"
#include "../selectors/SelectorCodes.h"
#include "../widgets/ScreenPlaceholder.h"

namespace
{
    // The byte of a program record that marks an organ-mode program with an 'x'.
    constexpr size_t organMarkByte = 157;

    struct CommandButton
    {
        const char* text;
        int id;
        int kind; // the word the button reports, 0 for none yet
    };

    const CommandButton commands[] = {
        { "CLOSE", StsButId::close, 13 },
        { "INFO", StsButId::info, 16 },
        { "ARP", StsButId::arp, 0 },
        { "WRITE", StsButId::write, 20 },
    };
} // namespace

ProgramEditorBase::ProgramEditorBase (MidiCntrState* d, bool isOrgan, int code, const juce::String& screenTitle)
    : device (d)
    , organ (isOrgan)
    , screenCode (code)
    , title (screenTitle)
    , fxPage (d)
{
    for (const auto& command : commands)
    {
        auto* button = commandButtons.add (new StsBut (command.text, command.id, false, 20, 12.0f));
        button->addButtonListener (this);
        addAndMakeVisible (button);
    }
    setVisible (false);
}

ProgramEditorBase::~ProgramEditorBase() = default;

bool ProgramEditorBase::isOrganProgram (MidiCntrState& engine, int ch)
{
    auto* buffer = engine.qor.editBuffers[ch];
    if (buffer == nullptr)
        return false;
    const auto data = buffer->getProgramData();
    return data.getSize() > organMarkByte && static_cast<const char*> (data.getData())[organMarkByte] == 'x';
}

void ProgramEditorBase::open (int ch, const juce::Array<int>& area)
{
    if (isOrganProgram (*device, ch) != organ)
        return;
    channel = ch;
    const int width = area.size() >= 3 ? area[2] : 0;
    contentBlock = { (width - blockWidth) / 2, 0, blockWidth, blockHeight };
    for (int i = 0; i < commandButtons.size(); ++i)
        commandButtons[i]->setButtonBounds (contentBlock.getRight() - 120, 40 + 46 * i, 100, 36);
    isOpen = true;
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    device->recordScreen (screenCode);
    setVisible (true);
    fxPage.refresh (ch);
    if (area.size() >= 4)
        setBounds (area[0], area[1], area[2], area[3]);
    repaint();
}

void ProgramEditorBase::paint (juce::Graphics& g)
{
    if (!isOpen)
        return;
    const int program = juce::jmax (1, device->controlMap.value (channel * 16 + 11));
    paintScreenPlaceholder (g, contentBlock, title + "  -  Channel " + juce::String (channel + 1),
                            juce::String (program) + "  " + device->qor.programBank->store.objectName (program).trim());
}

void ProgramEditorBase::stsbutClicked (StsBut*, int buttonId)
{
    for (const auto& command : commands)
        if (command.id == buttonId && command.kind != 0)
        {
            const int program = juce::jmax (1, device->controlMap.value (channel * 16 + 11));
            events.add (ControlEvent::make (command.kind, 0, SelectorTypeCode::programs, channel, program));
            sendChangeMessage();
        }
}
