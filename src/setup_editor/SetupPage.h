#pragma once

#include <functional>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../events/ControlEvent.h"
#include "../format/SetupLayout.h"
#include "../widgets/LscrollClass.h"
#include "../widgets/ParamRow.h"

class EngineServices;
class ObjMultiClass;

// The page ids of the setup editor; a tab carries its page's id as its button id.
namespace SetupPageId
{
    constexpr int zone = 0;
    constexpr int common = 1;
    constexpr int wheel = 2;
    constexpr int slider = 3;
    constexpr int switches = 4;
    constexpr int riff = 5;
    constexpr int multiFx = 6;
    constexpr int swPedal = 8;
    constexpr int pads = 9;
    constexpr int arp = 11;
    constexpr int keyTrig = 12;
    constexpr int ccPedal = 13;
    constexpr int pressure = 14;
    constexpr int mix = 15;
    constexpr int knob = 17;
    constexpr int ribbon = 18;
} // namespace SetupPageId

// What the setup edit buffer's change message says was replaced.
namespace SetupReply
{
    constexpr int header = 16;
    constexpr int common = 17;
    constexpr bool isZone (int code) noexcept { return code >= 0 && code < SetupLayout::maxZones; }
} // namespace SetupReply

// The zone count as the setup's common part holds it: one instrument byte (0-255), at a
// place that depends on the common part's layout; 0 when the common part is too short.
// hasByte tells whether the byte was there at all.
struct SetupZoneCount
{
    int raw = 0;
    bool hasByte = false;

    // The zones that exist in the edit buffer: never more than its sixteen.
    int usable() const noexcept { return juce::jlimit (0, SetupLayout::maxZones, raw); }

    static SetupZoneCount of (const ObjMultiClass& setup);
    // Writes a new count into the common part (when it holds the byte).
    static void write (ObjMultiClass& setup, int count);
};

// The frame every setup page shares: it reports the value-entry requests of the controls it
// listens to, lets the page react to value changes, and is told by the window when a zone is
// shown, selected or has arrived from the instrument.
class SetupPage : public juce::Component,
                  public juce::ChangeListener,
                  public juce::ChangeBroadcaster
{
public:
    explicit SetupPage (EngineServices* device);
    ~SetupPage() override;

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Places the page's content once the page has its place in the window.
    virtual void placeContent() {}
    // Loads the page for a zone from the setup edit buffer (the builder, a zone selection and a
    // reply for the zone on show call it).
    virtual void showZone (int zone) { juce::ignoreUnused (zone); }
    // The user picked another zone: by default the page shows it and the window asks the
    // instrument for it. Pages that do not follow the zone send their own requests and return
    // false, so the window asks for no zone.
    virtual bool zoneSelected (int zone);
    // A reply stored into the setup edit buffer (SetupReply codes) while zone currentZone is on
    // show: by default a reply for that zone shows it again.
    virtual void setupReplied (int code, int currentZone);
    // Asks the instrument for what the page shows, right after it was built for zone.
    virtual void sendBuildRequest (int zone);

    // The control whose value-entry request the page forwarded last; null when none.
    MarvolenCont* valueEntryControl() const;

    EngineServices* device;
    juce::Array<ControlEvent::Word> events;
    juce::Rectangle<int> recordedBounds{ -55, 20, 840, 500 };
    int entryIndex = -1;

protected:
    // The frame reports on every control it listens to, in the order they were added.
    void listenTo (MarvolenCont& control);
    // A value change (kind 17) of a control the page listens to; the control has sent it.
    virtual void valueChanged (MarvolenCont& control, int index) { juce::ignoreUnused (control, index); }
    // A change message from a child that is not one of the reported controls (a scroll bar).
    virtual void otherChange (juce::ChangeBroadcaster* source) { juce::ignoreUnused (source); }

    // Builds a control from its row for zone part, as a hidden child the page listens to.
    MarvolenCont& addControl (juce::OwnedArray<MarvolenCont>& list, const ParamRow& row, int part = 0);
    // The segmented bar along the page's foot that picks one of several column pages
    // (0 to maximum); the page hears its changes in otherChange.
    void addPageScrollBar (LscrollClass& bar, int maximum);
    // The look of the boxes that show an object's number and name.
    static void styleNameBox (MarvolenCont& control);
    // Draws the captions of the visible controls whose page draws them: a 200-pixel box
    // centred over each control, ending 4 pixels above it.
    static void drawOwnerCaptions (juce::Graphics& g, const juce::Array<MarvolenCont*>& controls);

    // The setup edit buffer to read; changes go through the services' setup buffer.
    const ObjMultiClass& setup() const;
    void sendZoneRequest (int zone) const;
    void sendSetupRequest (const juce::MemoryBlock& request) const;

    juce::Array<MarvolenCont*> reported;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupPage)
};

// How the window builds the page of an id: nothing for ids without a page.
using SetupPageMaker = std::unique_ptr<SetupPage> (*) (EngineServices*);
SetupPageMaker setupPageMaker (int pageId);
