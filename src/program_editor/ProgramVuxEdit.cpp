/*
 * Builds the organ-mode editor by adding a drawbar panel to the shared editor window. Each reload
 * scans the program's parameter table for entries that name a controller and sets every drawbar
 * from its match. After that, controller row events from the engine move the drawbars.
 */
#include "ProgramVuxEdit.h"

#include "../events/ScreenCode.h"
#include "../format/ProgramVpt.h"
#include "../midi/EngineServices.h"

namespace
{
    const ProgramEditorBase::ButtonPlace buttonPlaces[] = {
        { "CLOSE", StsButId::close, 910, 610, 60, 36, true },
        { "INFO", StsButId::info, 355, 14, 80, 36, false },
        { "ARP", StsButId::arp, 450, 14, 80, 36, false },
        { "WRITE", StsButId::write, 545, 14, 80, 36, false },
    };
} // namespace

ProgramVuxEdit::ProgramVuxEdit (EngineServices* d, ScreenHistory& s)
    : ProgramEditorBase (d, s, true, ScreenCode::organProgramEditor, buttonPlaces, (int) std::size (buttonPlaces),
                         { 40, 2 }, { 14, 58 })
    , drawbars (d)
{
    addAndMakeVisible (drawbars);
    drawbars.setBounds (14, 180, B3drawers::panelWidth, B3drawers::panelHeight);
    bringButtonsToFront();
}

void ProgramVuxEdit::listTableControllers (const juce::MemoryBlock& program, juce::Array<int>& controllers,
                                           juce::Array<int>& values)
{
    controllers.clearQuick();
    values.clearQuick();
    const auto bytes = ByteView::of (program);
    if (ProgramVpt::tableSize (bytes) < 20)
        return;
    const auto table = ProgramVpt::blockStart (bytes) + ProgramVpt::namedListLength (bytes);
    const int entries = bytes.number (table + 2, 2, true);
    if (entries < 2)
        return;
    // Every entry, the last one included.
    for (int i = 0; i < entries; ++i)
    {
        // Entries are 4 bytes long and start 4 bytes into the table: entry 2 begins at table + 12,
        // with its value at table + 14 and its controller at table + 15.
        const auto entry = table + 4 + 4 * (int64_t) i;
        // A count larger than the data ends the scan at the first entry whose last byte lies past
        // the program's end; the entries found so far are kept.
        if (!bytes.contains (entry + 3, 1))
            break;
        const int controller = bytes.byte (entry + 3);
        if (controller < 1 || controller > 127)
            continue;
        controllers.add (controller);
        values.add (juce::jmin (127, bytes.byte (entry + 2)));
    }
}

void ProgramVuxEdit::loadPages()
{
    drawbars.setChannel (channel);
    listTableControllers (device->programBuffers().programData (channel), drawbars.vptControllers, drawbars.vptValues);
    for (int k = 0; k < B3drawers::drawbarCount; ++k)
    {
        // indexOf finds the first match, so a controller listed twice uses its earlier entry; a
        // drawbar whose controller is not listed goes to 0.
        const int at = drawbars.vptControllers.indexOf (B3drawers::controllers[(size_t) k]);
        const int value = at >= 0 ? drawbars.vptValues[at] : 0;
        // The row holds the program's setting without sending it: the instrument has it already.
        device->controls().setValue (drawbars.rowOf (k), value);
        drawbars.drawbars[k]->setValueText (value, juce::String (value));
    }
}

void ProgramVuxEdit::engineRowEvent (const ScreenRowEvent& event)
{
    if (event.scope == RowScope::controller)
        drawbars.parameterChanged (event.row, event.value);
}
