/*
 * Gives setup pages their shared handling of controls, zones and requests, and reads or writes the
 * setup's zone count. Controls registered through listenTo send their changes to
 * changeListenerCallback, which passes a value entry up to the window or hands value changes to
 * the page. The index in reported links these steps: valueChanged receives it, and entryIndex
 * keeps it for valueEntryControl.
 */
#include "SetupPage.h"

#include "../midi/EngineServices.h"
#include "../midi/RequestTemplates.h"
#include "../model/BankClasses.h"
#include "../skin/SkinImage.h"
#include "../widgets/MarvolenCont.h"
#include "../model/ObjMultiClass.h"

namespace
{
    // The place depends on layoutFlag, so both callers take the setup's lock first; flag and bytes
    // then belong together.
    const RecordField& countFieldOf (const ObjMultiClass& setup)
    {
        return SetupLayout::commonZoneCount (setup.common.layoutFlag);
    }
} // namespace

SetupZoneCount SetupZoneCount::of (const ObjMultiClass& setup)
{
    const juce::ScopedLock sl (setup.lock);
    const auto common = setup.common.getCommonData();
    const auto& field = countFieldOf (setup);
    // An offset equal to the size is already outside: 40 bytes end at offset 39. The result is
    // then count 0 with hasByte false, which differs from a stored 0.
    if (common.getSize() <= (size_t) field.offset)
        return {};
    return { ByteView::of (common).read (0, field), true };
}

void SetupZoneCount::write (ObjMultiClass& setup, int count)
{
    const juce::ScopedLock sl (setup.lock);
    // The count is held to one byte: 300 is written as 255 and -1 as 0.
    setup.common.writeField (countFieldOf (setup), juce::jlimit (0, 255, count));
}

//==============================================================================
SetupPage::SetupPage (EngineServices* d)
    : device (d)
{
    setOpaque (true);
}

// The controls belong to the page's own lists, which are gone by now, and took their listener
// lists with them.
SetupPage::~SetupPage() = default;

void SetupPage::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff191919)); }

void SetupPage::listenTo (MarvolenCont& control)
{
    // Only the pointer is kept, so the control must outlive its use here. Its position becomes its
    // index, so the order of the calls matters.
    reported.add (&control);
    control.addChangeListener (this);
}

// Before the first request entryIndex is -1, and JUCE's array returns null for an index out of
// range.
MarvolenCont* SetupPage::valueEntryControl() const { return reported[entryIndex]; }

const ObjMultiClass& SetupPage::setup() const { return *device->setupBuffer().setup(); }

void SetupPage::sendSetupRequest (const juce::MemoryBlock& request) const
{
    device->sendSysex (request.getData(), (int) request.getSize());
}

void SetupPage::sendZoneRequest (int zone) const { sendSetupRequest (makeSetupZoneRequest (zone)); }

bool SetupPage::zoneSelected (int zone)
{
    showZone (zone);
    // True lets the window send the zone request; its reply comes back through setupReplied and
    // shows the zone a second time.
    return true;
}

void SetupPage::setupReplied (int code, int currentZone)
{
    // Header and common codes, 16 and 17, lie above the zone indexes 0 to 15 and so change nothing
    // here.
    if (code == currentZone)
        showZone (currentZone);
}

void SetupPage::sendBuildRequest (int zone) { sendZoneRequest (zone); }

void SetupPage::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A sender that is no MarvolenCont casts to null, which is never in the list, and so goes to
    // otherChange.
    const int index = reported.indexOf (dynamic_cast<MarvolenCont*> (source));
    if (index < 0)
        return otherChange (source);

    auto& control = *reported.getUnchecked (index);
    const auto queued = control.events;
    for (const auto word : queued)
    {
        // A value entry takes precedence: the control's whole queue is cleared and valueChanged is
        // not called for other words in it.
        if (ControlEvent::kind (word) == MarvolenContEventKind::valueEntryRequest)
        {
            events.add (word);
            entryIndex = index;
            control.events.clearQuick();
            sendChangeMessage();
            return;
        }
    }
    // Emptied before the handlers run, so events a handler causes on this control are not wiped
    // afterwards.
    control.events.clearQuick();
    for (const auto word : queued)
        if (ControlEvent::kind (word) == MarvolenContEventKind::valueChanged)
            valueChanged (control, index);
}

MarvolenCont& SetupPage::addControl (juce::OwnedArray<MarvolenCont>& list, const ParamRow& row, int part)
{
    // The row is copied so that one table row can serve several zone parts.
    auto forPart = row;
    forPart.binding.address.part = part;
    auto& c = addRowControl (*this, list, parameterPortOf (device), forPart);
    listenTo (c);
    return c;
}

void SetupPage::addPageScrollBar (LscrollClass& bar, int maximum)
{
    bar.setupScroll (60, 448, 700, 30, ScrollBarStyle::dragField, 1);
    bar.mode = LscrollClass::segmentMode;
    bar.maximum = maximum;
    // The bar is not in reported, so its changes end up in otherChange.
    bar.addChangeListener (this);
    addAndMakeVisible (bar);
}

void SetupPage::styleNameBox (MarvolenCont& control)
{
    control.image1 = ZERVA_SKIN (wide_box_181_png);
    control.valueColour = juce::Colours::white;
    control.valueFontStyle = juce::Font::bold;
    control.valueJustification = juce::Justification::centred;
}

void SetupPage::drawOwnerCaptions (juce::Graphics& g, const juce::Array<MarvolenCont*>& controls)
{
    // The colour comes from the first control, so an empty list has to stop here.
    if (controls.isEmpty())
        return;
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.setColour (controls[0]->labelColour);
    for (auto* c : controls)
    {
        if (!c->isVisible() || !c->hideLabel)
            continue;
        const auto r = c->getBounds().toFloat();
        // A control at x 300, y 200 and 60 wide has its centre at 330, so the box starts at 230,
        // 184 and ends at y 196.
        g.drawText (c->label, (int) (r.getX() + r.getWidth() / 2 - 100), (int) (r.getY() - 16), 200, 12,
                    juce::Justification::centred, false);
    }
}
