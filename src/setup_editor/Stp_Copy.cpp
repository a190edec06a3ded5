/*
 * Copies one zone of a stored setup into a zone of the setup being edited. An event from the setup
 * list leads to chooseSource(), which fills sourceBuffer; the zone overview, the status line and
 * the copy all draw on that buffer. A row then chosen in the overview goes straight to
 * copySelectedZone(), with no further confirmation. The target is separate state: targetZone
 * starts from the constructor argument, is moved by the zone buttons, and is read by the header
 * and the copy.
 */
#include "Stp_Copy.h"

#include "../events/SelectorCodes.h"
#include "../format/RecordText.h"
#include "../format/SetupLayout.h"
#include "../midi/EngineServices.h"
#include "../model/BlockFields.h"
#include "../model/BankClasses.h"
#include "../model/ObjMultiClass.h"
#include "../widgets/SmallWidgets.h"

namespace
{
    constexpr int overviewX = 342, overviewY = 74, overviewWidth = 594;
    // In panel coordinates, and shared: paint() draws the header here and stsbutClicked() repaints
    // just this strip when the target changes.
    const juce::Rectangle<int> headerArea{ 60, 10, 400, 14 };

    // Latin-1 text of a setup's name, zeros skipped rather than ending it.
    juce::String nameOf (const juce::MemoryBlock& data)
    {
        return latin1Text (
            RecordText::name (ByteView::of (data), 0, SetupLayout::name, RecordText::Characters::latin1));
    }
} // namespace

Stp_Copy::Stp_Copy (EngineServices* d, int zone)
    : device (d)
    , targetZone (zone)
    , sourceBuffer (std::make_unique<ObjMultiClass>())
    , setupGrid (&d->listings().setups())
    , zoneOverview (d, true, false)
{
    closeButton.noPressedLook = true;
    closeButton.addButtonListener (this);
    addAndMakeVisible (closeButton);
    closeButton.setButtonBounds (860, 600, 60, 36);

    // Added hidden, like the status line and the zone buttons below: until chooseSource() has
    // loaded a setup there is no zone to show.
    addChildComponent (zoneOverview);
    zoneOverview.setBounds (overviewX, overviewY, overviewWidth, 136);
    zoneOverview.showAllRows();
    zoneOverview.addChangeListener (this);

    setupGrid.applyStandardConfiguration (SelectorTypeCode::setups, 0);
    setupGrid.homeRectangle = { 0, 0, 274, 680 };
    setupGrid.setBounds (setupGrid.homeRectangle);
    addAndMakeVisible (setupGrid);
    setupGrid.addChangeListener (this);

    styleStatusLine (statusLabel, juce::Font ("Arial", 15.0f, juce::Font::plain));
    statusLabel.setBounds (overviewX + 20, 606, 439, 24);
    addChildComponent (statusLabel);

    for (int i = 0; i < ZonesArray::rows; ++i)
    {
        auto* button = zoneButtons.add (new StsBut (juce::String (i + 1), i, false, 20, 12.0f));
        addChildComponent (button);
        // A pitch of 38 with buttons 36 wide leaves gaps of 2 pixels; button 4, labelled "5",
        // starts at 342 + 152 = 494.
        button->setButtonBounds (overviewX + 38 * i, 40, 36, 30);
        button->addButtonListener (this);
    }
    // The editor reports its zone in four bits; only the five buttons' zones have one to light.
    if (auto* button = zoneButtons[targetZone])
        button->setLit (true);
}

Stp_Copy::~Stp_Copy()
{
    setupGrid.removeChangeListener (this);
    zoneOverview.removeChangeListener (this);
}

void Stp_Copy::openScreen (const ScreenArgs&, const ScreenStage& stage)
{
    showOver (stage.content.getX(), stage.content.getWidth());
}

void Stp_Copy::showOver (int contentX, int contentWidth)
{
    setupGrid.typeCode = SelectorTypeCode::setups;
    setupGrid.channel = 0;
    setupGrid.loadObjectList (4, 0);

    shown = true;
    // JUCE ignores a call that leaves this flag unchanged, so it is cleared first; setting it
    // again then brings the panel in front of its siblings even when it was already on top.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);

    boxLeft = (contentWidth - boxWidth) / 2;
    // Starts from homeRectangle, not from the current bounds, so that opening the panel again does
    // not shift the list further. A content width of 1010 gives boxLeft 30 and a list at x 60, y
    // 40.
    setupGrid.setBounds (setupGrid.homeRectangle.translated (boxLeft + 30, 40));
    gridFrame = setupGrid.getBounds();
    setBounds (contentX, 0, contentWidth, panelHeight);
    repaint();
}

void Stp_Copy::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff161616));
    if (!shown)
        return;
    device->panelLook().drawThinFrame (g, gridFrame.getX(), gridFrame.getY(), gridFrame.getWidth(),
                                       gridFrame.getHeight());
    // Setup 0 names no stored setup; the header names the setup being edited instead.
    const auto edited = nameOf (device->setupBuffer().setup()->common.getCommonData()).trim();
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.setColour (juce::Colour (0xffeeeeee));
    g.drawText ("Copy to " + edited + " Zone " + juce::String (targetZone + 1) + " From:", headerArea,
                juce::Justification::centredLeft, false);
}

void Stp_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &setupGrid)
    {
        // Change messages can be merged, so one callback may have several events to work through,
        // in order.
        for (const auto event : setupGrid.events)
        {
            // A row chosen in the previous setup must not count for the next one; at -1 the
            // overview branch below copies nothing.
            zoneOverview.selectedRow = -1;
            zoneOverview.repaint();
            const int kind = ControlEvent::kind (event);
            // The cast reads the low 16 bits as a signed number: 0xFFFF becomes -1, which
            // copySelectedZone() refuses as a source.
            if (kind == GridEventKind::select || kind == GridEventKind::commit)
                chooseSource ((int) (int16_t) ControlEvent::value (event));
        }
        // Without this the next message from the list would handle the same events again.
        setupGrid.events.clearQuick();
    }
    else if (source == &zoneOverview && zoneOverview.selectedRow >= 0)
    {
        copySelectedZone();
    }
}

void Stp_Copy::chooseSource (int setupNumber)
{
    if (!sourceShown)
    {
        zoneOverview.setVisible (true);
        statusLabel.setVisible (true);
        sourceShown = true;
        repaint();
    }
    sourceSetup = setupNumber;
    device->listings().copySetup (sourceSetup, *sourceBuffer);
    const auto name = nameOf (sourceBuffer->common.getCommonData());
    zoneOverview.updateFromMulti (sourceBuffer.get());
    sourceName = name.trim();
    statusLabel.setText (zoneText(), juce::dontSendNotification);

    const int zones = ZonesArray::zoneCountOf (*sourceBuffer);
    // The height never falls below 116 + 20 = 136, the height set in the constructor, however few
    // zones the source has.
    zoneOverview.setBounds (overviewX, overviewY, overviewWidth, juce::jmax (ZonesArray::rowPitch * zones, 116) + 20);
    for (int i = 0; i < zoneButtons.size(); ++i)
        zoneButtons[i]->setVisible (i < zones);
}

// Relies on its caller for a row of 0 or more. The status line is first set to the bare choice, so
// a return at one of the checks below leaves no "Copied" from an earlier attempt standing.
void Stp_Copy::copySelectedZone()
{
    statusLabel.setText (zoneText(), juce::dontSendNotification);
    const int row = zoneOverview.selectedRow;
    if (row >= ZonesArray::rows || sourceSetup < 0 || row >= sourceBuffer->zones.size())
        return;
    const auto zone = sourceBuffer->zones[row]->getZoneData();
    if (zone.isEmpty())
        return;
    // The edited setup may have fewer zones than the target: then nothing is stored or sent,
    // and the line says so.
    const bool stored = device->storeZone (zone, targetZone);
    statusLabel.setText (
        zoneText() + (stored ? " - Copied."
                             : " - Not copied: the edited setup has no zone " + juce::String (targetZone + 1) + "."),
        juce::dontSendNotification);
}

juce::String Stp_Copy::zoneText() const
{
    const int row = zoneOverview.selectedRow;
    if (row < 0 || row >= ZonesArray::rows)
        return {};
    const auto* program = zoneOverview.programFields[row];
    // The program's name fills its field with blanks, which would stand between the name and
    // what the line says of the copy.
    return sourceName + ": zone " + juce::String (row + 1) + ": " +
           device->parameters().paramValueText (program->binding.formatCode, program->value).trimEnd();
}

void Stp_Copy::stsbutClicked (StsBut* source, int buttonId)
{
    if (source == &closeButton && buttonId == StsButId::close)
    {
        report (ControlEvent::make (13, 0, 0, 0, 0));
        return;
    }
    const int index = zoneButtons.indexOf (source);
    if (index < 0)
        return;
    // The old button goes dark before the new one is lit: in the other order, a click on the
    // current target would leave it dark. The array gives null for a targetZone beyond its
    // buttons.
    if (auto* old = zoneButtons[targetZone])
        old->setLit (false);
    targetZone = index;
    source->setLit (true);
    repaint (headerArea);
}
