/*
 * Shows one setup page beside a column of tabs and a row of zone buttons, and ties both to the
 * setup edit buffer. Clicks reach stsbutClicked, which selects a zone, builds a page or reports a
 * command word. A zone choice shows what the buffer holds and normally requests that zone; the
 * reply returns through changeListenerCallback to setupBufferChanged, which refreshes the page or
 * arpeggiator panel. currentZone, currentPageId and receiving are the shared state. At most one of
 * page and arpPage exists, so code here tests for null before using either.
 */
#include "SetupEdit.h"

#include "../format/RecordText.h"
#include "../format/SetupLayout.h"
#include "../model/BlockFields.h"
#include "../events/ScreenCode.h"
#include "../events/SelectorCodes.h"
#include "../midi/EngineServices.h"
#include "../midi/RequestTemplates.h"
#include "../model/BankClasses.h"
#include "../widgets/Message_Box.h"
#include "../widgets/WindowSession.h"
#include "../model/ObjMultiClass.h"

namespace
{
    constexpr int closeKind = 13;
    // Must equal the kind SetupPage forwards as valueEntryRequest, or forwardValueEntry would drop
    // the words the page passes on.
    constexpr int valueEntryKind = 19;
    constexpr int writeKind = 20;
    constexpr int importKind = 22;
    constexpr int setupSelectRow = 2304;
    constexpr int buttonBody = 20;

    struct Tab
    {
        const char* label;
        int pageId;
    };
    // Table order is the order down the window; the page ids need no order of their own.
    constexpr Tab tabs[] = { { "ZONE", SetupPageId::zone },        { "MIX", SetupPageId::mix },
                             { "COMMON", SetupPageId::common },    { "MULTI FX", SetupPageId::multiFx },
                             { "WHEEL", SetupPageId::wheel },      { "SW PEDAL", SetupPageId::swPedal },
                             { "CC PEDAL", SetupPageId::ccPedal }, { "SWITCH", SetupPageId::switches },
                             { "SLIDER", SetupPageId::slider },    { "KNOB", SetupPageId::knob },
                             { "ARP", SetupPageId::arp } };

    struct Command
    {
        const char* label;
        int id;
        juce::Rectangle<int> bounds;
        juce::uint32 labelColour;
    };
    // DUPLICATE and DELETE ZONE wait outside the window: their commands exist, no click reaches them.
    const Command commands[] = {
        { "CLOSE", StsButId::close, { 906, 643, 60, 38 }, 0xffffffff },
        { "WRITE", StsButId::write, { 140, 14, 100, 38 }, 0xffffffff },
        { "IMPORT ZONE", SetupEdit::importZoneId, { 580, 14, 100, 38 }, 0xffffffff },
        { "DUPLICATE", StsButId::duplicate, { -860, 14, 100, 38 }, 0xffffffff },
        { "DELETE ZONE", SetupEdit::deleteZoneId, { -860, 14, 100, 38 }, 0xffffffff },
    };

    const juce::Rectangle<int> lcdHome{ 14, 14, 212, 103 };
    const juce::Rectangle<int> pageBounds{ 110, 160, 840, 500 };

    // The window paints the shadow because it falls partly outside the button's painted body. That
    // body is 20 pixels high and centred in the bounds: a zone button at y 130, 30 high, has its
    // shadow at 130 + 5 + 2 = 137.
    void paintShadow (juce::Graphics& g, const StsBut& b)
    {
        const auto r = b.getBounds();
        g.setColour (juce::Colour (0x6c000000));
        g.fillRoundedRectangle ((float) r.getX() + 2.0f, (float) (r.getY() + (r.getHeight() - buttonBody) / 2 + 2),
                                (float) r.getWidth(), (float) buttonBody + 3.0f, 3.0f);
    }
} // namespace

SetupEdit::SetupEdit (EngineServices* d, ScreenHistory& shownScreens)
    : device (d)
    , screens (shownScreens)
{
    // The list owns the button and the window only shows it as a child; the returned pointer is
    // for settings made right after creation.
    auto addButton = [this] (juce::OwnedArray<StsBut>& list, const juce::String& text, int id, juce::Rectangle<int> r,
                             juce::uint32 colour)
    {
        auto* button = list.add (new StsBut (text, id, false, buttonBody, 12.0f));
        button->labelColour = juce::Colour (colour);
        button->setButtonBounds (r.getX(), r.getY(), r.getWidth(), r.getHeight());
        button->addButtonListener (this);
        addAndMakeVisible (button);
        return button;
    };

    // These ids overlap the page ids: zone button 2 has id 1, and so has the COMMON tab. Clicks
    // are therefore told apart by the list a button is in, not by id alone.
    for (int i = 0; i < 5; ++i)
        addButton (zoneButtons, juce::String (i + 1), i, { 114 + 52 * i, 130, 48, 30 }, 0xddffffff);
    // A step of 39 for tabs 38 high leaves one pixel between them; the eleventh starts at 160 +
    // 390 = 550.
    for (int k = 0; k < (int) std::size (tabs); ++k)
        addButton (tabButtons, tabs[k].label, tabs[k].pageId, { 10, 160 + 39 * k, 87, 38 }, 0xfff0f0f0);
    for (const auto& c : commands)
        addButton (commandButtons, c.label, c.id, c.bounds, c.labelColour)->noPressedLook = c.id != StsButId::close;

    lcd = std::make_unique<LCD_Comp> (LCD_Comp::setup, lcdHome.getWidth(), lcdHome.getHeight());
    lcd->setObjectInfo (0, 0, 0, "Nam", {}, {}, {});
    lcd->setBounds (lcdHome);
    addAndMakeVisible (*lcd);

    setOpaque (true);
    setVisible (false);
    // The command buttons must exist by now, for buildPage uses CLOSE without a null check.
    buildPage (0, SetupPageId::zone);
    device->setupBuffer().addListener (this);
}

SetupEdit::~SetupEdit()
{
    // The window unhooks itself from the buffer first, so no change message can arrive while its
    // parts are being destroyed.
    device->setupBuffer().removeListener (this);
    if (progressBar != nullptr)
        progressBar->removeChangeListener (this);
    if (messageBox != nullptr)
        messageBox->removeMsgListener (this);
    deletePage();
}

// Null for an id missing from the table. Callers here use the result unchecked, so CLOSE,
// DUPLICATE and DELETE ZONE must stay in it.
StsBut* SetupEdit::commandButton (int id) const
{
    for (auto* b : commandButtons)
        if (b->getButtonId() == id)
            return b;
    return nullptr;
}

// Never below 1: a control value of 0 gives setup 1, while 37 stays 37.
int SetupEdit::reportedSetupNumber() const { return juce::jmax (1, device->controls().value (setupSelectRow)); }

bool SetupEdit::outputOpen() const { return device->outputOpen(); }

void SetupEdit::queue (ControlEvent::Word word) { report (word); }

void SetupEdit::sendRequest (const juce::MemoryBlock& request)
{
    device->sendSysex (request.getData(), (int) request.getSize());
}

//==============================================================================
void SetupEdit::loadSetup (int setupNumber, int x, int y, int width, int height)
{
    screens.record (ScreenCode::setupEditor);
    isOpen = true;
    // Comes before the page is rebuilt, because buildPage is given the currentZone that this call
    // settles.
    selectZone (0);
    if (currentPageId != SetupPageId::zone)
        buildPage (currentZone, SetupPageId::zone);

    // The display moves 280 pixels right of its first place, from x 14 to x 294, and the backdrop
    // takes its corner from the new position.
    lcd->setBounds (lcdHome.getX() + 280, lcdHome.getY(), lcd->width, lcd->height);
    lcdBackdrop = { lcd->getX(), lcd->getY(), 280, 150 };

    const auto common = device->setupBuffer().setup()->common.getCommonData();
    const auto bytes = ByteView::of (common);
    constexpr int pictureColumnByte = 53;
    const auto name = latin1Text (RecordText::name (bytes, 0, SetupLayout::name, RecordText::Characters::latin1));
    const int pictureColumn = bytes.byte (pictureColumnByte);
    // Callers that know no number (a panel returning to the editor) get the instrument's setup.
    lcd->setObjectInfo (setupNumber >= 1 ? setupNumber : reportedSetupNumber(), pictureColumn, 0, name, {}, {}, {});

    // When the window was hidden, this runs visibilityChanged, which clears closed so that zone
    // re-reads may start again.
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void SetupEdit::selectZone (int zone)
{
    // A zone past the end falls back to the last one: with four zones, asking for index 6 selects
    // index 3.
    const auto count = SetupZoneCount::of (*device->setupBuffer().setup()).usable();
    // No zones at all still leaves a zone of the buffer's sixteen current.
    currentZone = count > zone ? juce::jmax (0, zone) : juce::jmax (0, count - 1);
    showZoneButtons (count, currentZone);

    // page is null while the arpeggiator panel is up, and the window then always asks for the
    // zone. Otherwise zoneSelected both updates the page and decides whether to ask.
    const bool askForZone = page == nullptr || page->zoneSelected (currentZone);
    if (askForZone)
    {
        sendRequest (makeSetupZoneRequest (currentZone));
        repaint();
    }
}

void SetupEdit::showZoneButtons (int count, int zone)
{
    // A count of 3 shows buttons 1 to 3; a count of -1, which afterDelete passes when the count
    // byte is absent, hides them all. currentZone is left alone, so the caller passes the zone to
    // light.
    for (int i = 0; i < zoneButtons.size(); ++i)
    {
        zoneButtons[i]->setVisible (count > i);
        zoneButtons[i]->setLit (i == zone);
    }
    // Exactly these counts: a setup keeps at least four zones and holds at most sixteen.
    commandButton (deleteZoneId)->setVisible (count != 4);
    commandButton (StsButId::duplicate)->setVisible (count != 16);
}

void SetupEdit::deletePage()
{
    // The listener goes before the page does, while the pointer is still good.
    if (page != nullptr)
        page->removeChangeListener (this);
    page = nullptr;
    arpPage = nullptr;
}

// The panel's CLOSE calls from inside its own press: the page leaves the window at once and is
// deleted once that press has been handled.
void SetupEdit::retireArpPage()
{
    // The posted call must be copyable, which a unique_ptr capture is not, so ownership moves to a
    // shared_ptr. The page dies with the last copy of the lambda.
    std::shared_ptr<Edit_Arp> retired (arpPage.release());
    removeChildComponent (retired.get());
    retired->panel.removeChangeListener (this);
    juce::MessageManager::callAsync ([retired] {});
}

// The zone's arpeggiator block with the four bytes before it, as the panel reads a record;
// a block the zone's bytes do not hold (in whole or in part) gives what is there, or nothing.
juce::MemoryBlock SetupEdit::zoneArpRecord (int zone) const
{
    const auto& setup = *device->setupBuffer().setup();
    if (!juce::isPositiveAndBelow (zone, setup.zones.size()) || !setup.zones[zone]->hasBlockIndex())
        return {};
    const auto index = setup.zones[zone]->getBlockIndex();
    const auto bytes = setup.zones[zone]->getZoneData();
    // With arpBase 100 and tail 110 the range is 96 to 115, 19 bytes. If the zone has only 105
    // bytes, the end drops to 105 and 9 bytes remain.
    const int start = juce::jmax (0, index.arpBase - 4);
    const int end = juce::jmin ((int) bytes.getSize(), index.tail + 5);
    return copyBlockRange (bytes, start, end - start);
}

void SetupEdit::dropArpPage()
{
    // Deletes at once, unlike retireArpPage, so it must not be called from inside the panel's own
    // press. currentPageId keeps the arpeggiator's id, which makes the next loadSetup build the
    // zone page again.
    arpPage = nullptr;
    commandButton (StsButId::close)->setVisible (true);
}

void SetupEdit::buildPage (int zone, int pageId)
{
    // The old page goes first, so an id without a page leaves the window with none.
    deletePage();
    commandButton (StsButId::close)->setVisible (true);
    const auto& setup = *device->setupBuffer().setup();
    device->setupBuffer().addListener (this);

    if (pageId == SetupPageId::arp)
    {
        // The page asks for the zone itself; its record comes with each reply for that zone.
        arpPage = std::make_unique<Edit_Arp> (*device, ArpTarget::forZone (zone));
        arpPage->panel.closeButton.addButtonListener (this);
        arpPage->panel.addChangeListener (this);
        addAndMakeVisible (*arpPage);
        arpPage->fillArea (getWidth(), getHeight());
        commandButton (StsButId::close)->setVisible (false);
    }
    else if (auto make = setupPageMaker (pageId))
    {
        page = make (device);
        addAndMakeVisible (*page);
        page->setBounds (pageBounds);
        page->placeContent();
        device->setupBuffer().indexZones();
        // The mix page is not tied to one zone: it skips both the load and the single request, and
        // is filled by the re-read of all zones started below.
        if (pageId != SetupPageId::mix)
            page->showZone (zone);
        page->addChangeListener (this);
        if (pageId != SetupPageId::mix)
            page->sendBuildRequest (zone);
    }

    currentPageId = pageId;
    auto* close = commandButton (StsButId::close);
    // Setting a flag that is already on does nothing in JUCE; switching it off and on again lifts
    // CLOSE above the page just added.
    close->setAlwaysOnTop (false);
    close->setAlwaysOnTop (true);
    // The mix page's re-read covers the window, CLOSE included, so it starts once CLOSE is up.
    if (page != nullptr && pageId == SetupPageId::mix)
        startReread (0, SetupZoneCount::of (setup).usable());
}

//==============================================================================
void SetupEdit::stsbutClicked (StsBut* source, int id)
{
    // The panel's own CLOSE is in none of the three button lists, so it is checked first. It leads
    // back to the zone page, id 0, and does not close the editor.
    if (arpPage != nullptr && source == &arpPage->panel.closeButton)
    {
        retireArpPage();
        return buildPage (currentZone, 0);
    }
    if (const int zone = zoneButtons.indexOf (source); zone >= 0)
        return selectZone (zone);
    if (tabButtons.contains (source))
        return buildPage (currentZone, id);
    if (!commandButtons.contains (source))
        return;

    // Read at the moment of the click, so WRITE and IMPORT ZONE report the setup selected now, not
    // the one last loaded.
    const int number = reportedSetupNumber();
    switch (id)
    {
        case StsButId::close: return queue (ControlEvent::make (closeKind, 0, 0, 0, 0));
        case StsButId::write: return queue (ControlEvent::make (writeKind, 0, SelectorTypeCode::setups, 0, number));
        case importZoneId:
            return queue (ControlEvent::make (importKind, 0, SelectorTypeCode::setups, currentZone, number));
        case StsButId::duplicate: return askToDuplicate();
        case deleteZoneId: return askToDelete();
        default: return;
    }
}

void SetupEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (device->setupBuffer().isSource (source))
        return setupBufferChanged();
    if (page != nullptr && source == page.get())
        return forwardValueEntry (page->events, page->valueEntryControl());
    // A change message from the bar ends the re-read, whether or not all its zones have come in.
    if (progressBar != nullptr && source == progressBar.get())
        return endReread();
    if (arpPage != nullptr && source == &arpPage->panel)
        return forwardValueEntry (arpPage->panel.events, arpPage->panel.controls[arpPage->panel.valueEntryIndex]);
}

void SetupEdit::forwardValueEntry (juce::Array<ControlEvent::Word>& source, MarvolenCont* control)
{
    // The queue is copied and emptied before anything is reported, so words added during the
    // report are kept. Only the first value entry goes out: from kinds 17, 19, 19 the first 19 is
    // reported and the rest are dropped.
    const auto words = source;
    source.clearQuick();
    for (const auto word : words)
    {
        if (ControlEvent::kind (word) == valueEntryKind)
            return report (word, control);
    }
}

void SetupEdit::setupBufferChanged()
{
    const auto& setup = *device->setupBuffer().setup();
    // One change message may carry several replies: codes 0 to 15 are zones, 16 the header and 17
    // the common part.
    for (const int code : device->setupBuffer().takeReplies())
    {
        if (page != nullptr)
            page->setupReplied (code, currentZone);
        // An empty record is not passed on, so the panel keeps what it showed before.
        if (arpPage != nullptr && code == currentZone)
            if (const auto record = zoneArpRecord (currentZone); !record.isEmpty())
                arpPage->panel.setArpData (record);
        // A new header may change the zone count: the buttons follow it at once. Only a current
        // zone that the setup no longer has moves the page, for selecting a zone asks the
        // instrument again: a setup without zones would answer every header with one more.
        if (code == SetupReply::header)
        {
            // If index 5 is current and the new count is 5, the last index is 4, so selectZone
            // moves to 4 and requests it.
            const int count = SetupZoneCount::of (setup).usable();
            if (currentZone > juce::jmax (0, count - 1))
                selectZone (currentZone);
            else
                showZoneButtons (count, currentZone);
        }
        // receiving is tested for every code because rereadStep may finish the run and release the
        // bar; later codes in the same batch must not step it.
        if (SetupReply::isZone (code) && receiving)
            rereadStep();
    }
}

//==============================================================================
void SetupEdit::paint (juce::Graphics& g)
{
    // The window is declared opaque, so it has to fill its whole area itself.
    g.fillAll (juce::Colour (0xff191919));
    drawBlackBackdrop (g, lcdBackdrop.getX(), lcdBackdrop.getY(), 280, 130, lcd->getWidth(), lcd->getHeight());

    for (auto* b : zoneButtons)
        if (b->isVisible())
            paintShadow (g, *b);

    const auto first = zoneButtons[0]->getBounds();
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    g.drawText ("ZONE:", first.getX() - 60, first.getY(), 60, first.getHeight(), juce::Justification::centred, true);

    for (auto* list : { &tabButtons, &commandButtons })
        for (auto* b : *list)
            if (b->isVisible())
                paintShadow (g, *b);
}

// The main editor hides the window to show another screen: a re-read under way stops there,
// so no zone request follows a reply that arrives behind the closed editor.
void SetupEdit::visibilityChanged()
{
    closed = !isVisible();
    if (closed)
        endReread();
}

void SetupEdit::resized()
{
    // CLOSE keeps its distance from the lower right corner: a window of 973 by 689 puts it at 906,
    // 643, the position in the command table.
    commandButton (StsButId::close)->setButtonBounds (getWidth() - 67, getHeight() - 46, 60, 36);
}

void SetupEdit::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    const auto area = stage.content;
    bringToFront (*this);
    loadSetup (args.number, area.getX(), area.getY(), area.getWidth(), area.getHeight());
}

void SetupEdit::closeScreen()
{
    dropArpPage();
    isOpen = false;
    parkScreen (*this, { -4150, -3000 });
}

void SetupEdit::showAgain()
{
    setBounds (homeRectangle);
    // 0 stands for no known number, so loadSetup shows reportedSetupNumber() instead.
    loadSetup (0, homeRectangle.getX(), homeRectangle.getY(), homeRectangle.getWidth(), homeRectangle.getHeight());
}
