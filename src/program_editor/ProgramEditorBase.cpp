/*
 * Runs the life of a program editor window: it opens on a channel, fills itself from that
 * channel's edit buffer, asks the instrument for the program and follows the buffer as replies
 * come in. Button presses and the pages' value-entry requests are turned into words for the main
 * editor. The showing flag and the channel decide whether painting, layout and buffer changes have
 * an effect. Derived editors add their own pages through virtual hooks, which run after the shared
 * parts are loaded or have declined an event.
 */
#include "ProgramEditorBase.h"

#include "../format/ProgramLayout.h"
#include "../format/RecordText.h"
#include "../midi/EngineServices.h"
#include "../midi/RequestTemplates.h"
#include "../model/BankClasses.h"
#include "../widgets/WindowSession.h"
#include "ProgramControlTable.h"

namespace
{
    // The byte of a program record that marks an organ-mode program with an 'x'.
    constexpr size_t organMarkByte = 157;
    constexpr int channelCount = 16;
    // Every channel's entry of the processor's channel number list: the LCD's number.
    constexpr int channelNumber = 1;

} // namespace

ProgramEditorBase::ProgramEditorBase (EngineServices* d, ScreenHistory& shownScreens, bool isOrgan, int code,
                                      const ButtonPlace* places, int placeCount, juce::Point<int> lcdAt,
                                      juce::Point<int> fxPageAt)
    : device (d)
    , screens (shownScreens)
    , organ (isOrgan)
    , screenCode (code)
    , fxPage (d)
{
    setOpaque (true);
    addAndMakeVisible (fxPage);
    fxPage.setTopLeftPosition (fxPageAt);
    fxPage.addChangeListener (this);

    for (int i = 0; i < placeCount; ++i)
    {
        const auto& place = places[i];
        auto* button = commandButtons.add (new StsBut (place.text, place.id, false, 20, 12.0f));
        button->noPressedLook = !place.pressedLook;
        button->labelColour = juce::Colours::white;
        button->setButtonBounds (place.x, place.y, place.width, place.height);
        button->addButtonListener (this);
        addAndMakeVisible (button);
    }

    addAndMakeVisible (lcd);
    lcd.setObjectInfo (0, 0, 0, "Nam", "", "", "");
    lcd.setTopLeftPosition (lcdAt);

    // Takes the counts as they stand now, so that earlier announcements are not followed as new.
    // It listens to all 16 buffers because the editor can open on another channel later.
    for (int c = 0; c < channelCount; ++c)
    {
        seenAnnouncements[(size_t) c] = device->programBuffers().announcements (c);
        device->programBuffers().addListener (c, this);
    }
    setVisible (false);
}

ProgramEditorBase::~ProgramEditorBase()
{
    for (int c = 0; c < channelCount; ++c)
        device->programBuffers().removeListener (c, this);
    fxPage.removeChangeListener (this);
}

bool ProgramEditorBase::isOrganProgram (EngineServices& engine, int ch)
{
    const auto data = engine.programBuffers().programData (ch);
    // A record of 157 bytes or fewer has no mark byte and counts as an ordinary program, so an
    // empty buffer belongs to the ordinary editor.
    return data.getSize() > organMarkByte && static_cast<const char*> (data.getData())[organMarkByte] == 'x';
}

void ProgramEditorBase::open (int ch, const juce::Array<int>& area)
{
    if (!juce::isPositiveAndBelow (ch, channelCount) || isOrganProgram (*device, ch) != organ)
        return;
    channel = ch;
    showing = true;
    // JUCE ignores a call that leaves the flag as it is, so switching it off first makes the
    // second call raise the editor above its siblings again.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    screens.record (screenCode);
    setVisible (true);
    const int width = area.size() >= 3 ? area[2] : 0;
    // Centres the 950-pixel block: an area 1024 wide gives an x of 37, and one narrower than 950 a
    // negative x.
    contentBlock = { (width - blockWidth) / 2, 0, blockWidth, blockHeight };
    // Shows what the edit buffer holds now; the answer to the request is picked up later through
    // the buffer's announcements, in followEditBuffer.
    reload();
    requestProgram();
    setBounds (area[0], area[1], area[2], area[3]);
    repaint();
}

void ProgramEditorBase::refresh (int ch)
{
    if (ch != channel)
        return;
    reload();
    requestProgram();
}

void ProgramEditorBase::reload()
{
    loadDisplay();
    fxPage.refresh (channel);
    loadPages();
}

void ProgramEditorBase::bringButtonsToFront()
{
    for (auto* button : commandButtons)
        button->toFront (false);
}

void ProgramEditorBase::showFirstPage()
{
    // Deleting the page also takes it out of the editor, because a JUCE component leaves its
    // parent when it is destroyed.
    arpPage = nullptr;
    if (auto* close = commandButtons[0])
        close->setVisible (true);
}

void ProgramEditorBase::loadDisplay()
{
    const auto data = device->programBuffers().programData (channel);
    const auto bytes = ByteView::of (data);
    const int category = bytes.read (0, ProgramLayout::category);
    lcd.setObjectInfo (channelNumber, category, bytes.read (0, ProgramLayout::secondCategory),
                       juce::String (RecordText::name (bytes)), programCategoryName (category),
                       "Ch. " + juce::String (channel + 1), organ ? "Vux" : "Plio");
}

void ProgramEditorBase::requestProgram()
{
    const auto request = makeProgramRequest (channel);
    if (!request.isEmpty())
        device->sendSysex (request.getData(), (int) request.getSize());
}

// Channel 2 reads row 2 * 16 + 11 = 43; a stored 0 is reported as 1.
int ProgramEditorBase::programNumber() const { return juce::jmax (1, device->controls().value (channel * 16 + 11)); }

void ProgramEditorBase::queueEvent (int kind, int item, int ch, int value)
{
    report (EditorEventKind::programWord (kind, item, ch, value));
}

void ProgramEditorBase::passValueEntry (juce::Array<ControlEvent::Word>& pageEvents, MarvolenCont* control)
{
    // A request whose control cannot be named would leave the main editor nothing to open.
    const auto request = firstValueEntryRequest (pageEvents);
    if (request && control != nullptr)
    {
        // The request is a copy, so the page's list can be emptied before the word is reported.
        pageEvents.clearQuick();
        report (*request, control);
        return;
    }
    pageEvents.clearQuick();
}

void ProgramEditorBase::paint (juce::Graphics& g)
{
    if (!showing)
        return;
    g.fillAll (juce::Colour (0xff191919));
    g.setColour (juce::Colour (0x6c000000));
    constexpr int body = 20;
    for (auto* button : commandButtons)
        if (button->isVisible())
        {
            // The shadow follows a 20-pixel body centred in the button's height and shifted by 2:
            // a button at y 6 and 36 high gets it at 6 + 8 + 2 = 16, 23 high.
            const auto b = button->getBounds();
            g.fillRoundedRectangle ((float) b.getX() + 2, (float) (b.getY() + (b.getHeight() - body) / 2 + 2),
                                    (float) b.getWidth(), (float) (body + 3), 3.0f);
        }
}

void ProgramEditorBase::stsbutClicked (StsBut* source, int buttonId)
{
    // The arpeggiator panel's CLOSE shares the editor CLOSE's id.
    if (arpPage != nullptr && source == &arpPage->panel.closeButton)
        return closeArpPage();

    switch (buttonId)
    {
        case StsButId::close: queueEvent (EditorEventKind::close, 0, channel, programNumber()); break;
        case StsButId::info: queueEvent (EditorEventKind::info, 0, channel, programNumber()); break;
        case StsButId::write: queueEvent (EditorEventKind::write, 0, channel, programNumber()); break;
        case StsButId::arp: openArpPage(); break;
        // Ids the base class does not know go to the derived editor, as IMPORT LAYER does in
        // ProgramEdit.
        default: ownButtonClicked (buttonId); break;
    }
}

// A page that is still there keeps what it shows (opening the editor again removes it first).
// The page follows the channel's edit buffer itself for the arpeggiator records it asked for.
void ProgramEditorBase::openArpPage()
{
    if (arpPage == nullptr)
    {
        arpPage = std::make_unique<Edit_Arp> (*device, ArpTarget::forChannel (channel));
        addChildComponent (*arpPage);
        arpPage->panel.closeButton.addButtonListener (this);
        arpPage->panel.addChangeListener (this);
    }
    arpPage->fillArea (getWidth(), getHeight());
    arpPage->setVisible (true);
    arpPage->toFront (false);
}

// The panel's CLOSE calls from inside its own press: the page leaves the editor at once and is
// deleted once that press has been handled.
void ProgramEditorBase::closeArpPage()
{
    // callAsync stores a std::function, which must be copyable, so the page moves from the
    // unique_ptr into a shared_ptr; the empty lambda keeps it alive until the message loop has run
    // it.
    std::shared_ptr<Edit_Arp> retired (arpPage.release());
    removeChildComponent (retired.get());
    retired->panel.removeChangeListener (this);
    juce::MessageManager::callAsync ([retired] {});
    showFirstPage();
}

// Tells the sources apart by address: the FX page, the arpeggiator panel and the derived editor's
// pages come first, and what none of them claims is tried as an edit buffer.
void ProgramEditorBase::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &fxPage)
        return passValueEntry (fxPage.events, fxPage.controls[fxPage.entryIndex]);
    if (arpPage != nullptr && source == &arpPage->panel)
        return passValueEntry (arpPage->panel.events, arpPage->panel.controls[arpPage->panel.valueEntryIndex]);
    if (passOwnValueEntry (source))
        return;

    if (const int c = device->programBuffers().channelOf (source); c >= 0)
    {
        const auto now = device->programBuffers().announcements (c);
        auto& seen = seenAnnouncements[(size_t) c];
        // Follows each code whose count moved, once per message however far it moved: a count
        // going from 4 to 7 causes one reload, not three.
        for (size_t code = 0; code < now.size(); ++code)
            if (now[code] != seen[code])
                followEditBuffer (c, (int) code);
        seen = now;
    }
}

void ProgramEditorBase::followEditBuffer (int ch, int code)
{
    // A layer reply reloads what is shown but does not ask again: the answer to that request
    // would be layer replies once more, without end.
    if (ch != channel)
        return;
    // The organ editor ignores layer codes; a reload there would put the drawbars back to the
    // program's stored positions.
    if (code <= lastLayerCode && !organ)
        reload();
    // Reloads only the FX page and what the derived editor refreshes in commonChanged; the LCD
    // keeps its text.
    if (code == commonChangedCode)
    {
        fxPage.refresh (channel);
        commonChanged();
    }
}

void ProgramEditorBase::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    const auto area = stage.content;
    open (args.channel, { area.getX(), area.getY(), area.getWidth(), area.getHeight() });
}

void ProgramEditorBase::closeScreen()
{
    stepAside();
    if (auto* close = commandButtons[0])
        close->setVisible (true);
}

void ProgramEditorBase::layoutScreen (const ScreenStage& stage)
{
    // Only placed: a new layout asks the instrument for nothing, and an editor that stepped
    // aside for a panel or the FX chain selector stays aside until that closes.
    if (!showing)
        return;
    const auto area = stage.content;
    contentBlock = { (area.getWidth() - blockWidth) / 2, 0, blockWidth, blockHeight };
    setBounds (area);
    repaint();
}

void ProgramEditorBase::stepAsideForPanel()
{
    stepAside (false);
    if (auto* close = commandButtons[0])
        close->setVisible (true);
}

void ProgramEditorBase::refreshFxPage (int ch) { fxPage.refresh (ch); }

void ProgramEditorBase::stepAside (bool toFirstPage)
{
    arpPage = nullptr;
    if (toFirstPage)
        showFirstPage();
    // Has to be saved before setBounds below replaces the bounds with the parking place.
    homeRectangle = getBounds();
    // With this off, paint and layoutScreen return at once, so a new layout cannot bring the
    // parked window back into the content area.
    showing = false;
    setVisible (false);
    setBounds (-4000, -3000, 50, 50);
}
