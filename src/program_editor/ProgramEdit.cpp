/*
 * Adds the common page and the layer list to the shared editor window, listens to both and fills
 * them whenever the base class reloads. A value-entry request from either page goes to the base
 * class together with the control it concerns. The import button builds a menu of the program's
 * layers, and the chosen one leaves as a copy event for the main editor.
 */
#include "ProgramEdit.h"

#include "../events/ScreenCode.h"
#include "../format/ProgramLayout.h"
#include "../midi/EngineServices.h"
#include "../widgets/ChoiceMenu.h"

namespace
{
    // The IMPORT LAYER button shares the edit command's id.
    constexpr int importLayerId = StsButId::edit;

    const ProgramEditorBase::ButtonPlace buttonPlaces[] = {
        { "CLOSE", StsButId::close, 917, 636, 60, 36, true },      { "INFO", StsButId::info, 375, 6, 100, 36, false },
        { "ARP", StsButId::arp, 490, 6, 100, 36, false },          { "WRITE", StsButId::write, 605, 6, 100, 36, false },
        { "IMPORT LAYER", importLayerId, 720, 6, 100, 36, false },
    };
} // namespace

ProgramEdit::ProgramEdit (EngineServices* d, ScreenHistory& s)
    : ProgramEditorBase (d, s, false, ScreenCode::programEditor, buttonPlaces, (int) std::size (buttonPlaces),
                         { 40, 4 }, { 10, 174 })
    , commonPage (d)
    , layerList (d)
{
    addAndMakeVisible (commonPage);
    commonPage.setTopLeftPosition (10, 58);
    commonPage.addChangeListener (this);
    addAndMakeVisible (layerList);
    layerList.setBounds (10, 290, 1000, 400);
    layerList.addChangeListener (this);
    bringButtonsToFront();
}

ProgramEdit::~ProgramEdit()
{
    layerList.removeChangeListener (this);
    commonPage.removeChangeListener (this);
}

// Keeps CLOSE 7 pixels from the right edge and 10 from the bottom at each size, in place of the
// spot given in the table.
void ProgramEdit::resized()
{
    if (auto* close = commandButtons[0])
        close->setButtonBounds (getWidth() - 67, getHeight() - 46, 60, 36);
}

void ProgramEdit::loadPages()
{
    layerList.load (channel);
    commonPage.refresh (channel);
}

bool ProgramEdit::passOwnValueEntry (juce::ChangeBroadcaster* source)
{
    if (source == &commonPage)
        passValueEntry (commonPage.events, commonPage.controls[commonPage.entryIndex]);
    else if (source == &layerList)
        passValueEntry (layerList.events, layerList.entryControl());
    else
        return false;
    return true;
}

int ProgramEdit::importTargets() const
{
    const auto data = device->programBuffers().programData (channel);
    // The count byte comes straight from the edit buffer, so it is limited to the rows the layer
    // list has.
    return juce::jlimit (0, LayerSumCont::rowCount, ByteView::of (data).read (0, ProgramLayout::layerCount));
}

void ProgramEdit::ownButtonClicked (int buttonId)
{
    if (buttonId != importLayerId)
        return;

    juce::PopupMenu menu;
    const int targets = importTargets();
    for (int k = 1; k <= targets; ++k)
        menu.addItem (EngineServices::valueMenuIdOffset + k, "Copy to Layer " + juce::String (k));

    showChoiceMenu (*this, menu, juce::PopupMenu::Options().withMousePosition(), device->valueMenuAnswers(),
                    [this, targets] (int chosen)
                    {
                        // Menu ids start one above the offset: Layer 3 arrives as offset + 3 and
                        // is queued as item 2, the layer's index from 0. An answer outside the
                        // offered layers queues nothing.
                        const int layer = chosen - EngineServices::valueMenuIdOffset;
                        if (layer >= 1 && layer <= targets)
                            queueEvent (EditorEventKind::copyOrImport, layer - 1, channel, programNumber());
                    });
}
