/*
 * Shows mixer strips, four zones to a page, and writes edits made on them straight into the setup
 * buffer. The constructor creates the controls for the strips up front; refreshFromSetup reloads
 * them when a zone reply arrives, and showZonePage then decides which are placed, parked or
 * hidden. Edits enter through changeListenerCallback, which stores the value and notes column and
 * row before the base class handles the change. renderBackground serves both paint and the
 * background image given to the controls.
 */
#include "Setp_Mix.h"

#include "../../midi/EngineServices.h"
#include "../../model/BankClasses.h"
#include "../../widgets/MarvolenCont.h"

namespace
{
    // activeStatus is the upper end of the Status range of 1 to 2; showZonePage compares the
    // status with it.
    constexpr int zoneGroup = 43, stripX = 30, stripPitch = 200, hiddenX = -200, activeStatus = 2;

    // Strip 0's place; every edit addresses 5, zone, 0, 0, field on channel byte 0.
    // label, { { subIndex, group, selector, sendMode, kind, block, field }, range, initial, format },
    // look, bounds, caption drawn by the control.
    const ParamRow statusRow{
        "Status", { { 2, zoneGroup, 0, 5, 0, 0, 0 }, 1, 2, 1, 327 }, 0, { 80, 40, 80, 40 }, true
    };
    const ParamRow volumeRow{
        "Volume", { { 26, zoneGroup, 0, 5, 0, 0, 23 }, -1, 127, -1, 330 }, 4, { 40, 170, 60, 189 }, true
    };
    const ParamRow panRow{
        "Pan", { { 28, zoneGroup, 0, 5, 0, 0, 25 }, -1, 127, -1, 330 }, 3, { 130, 275, 60, 80 }, true
    };
    const ParamRow programRow{
        "Program Assign", { { 93, zoneGroup, 0, 5, 0, 0, 14 }, 0, 8191, 0, 2100 }, 54, { 40, 110, 160, 38 }, true
    };
    const ParamRow transposeRow{
        "Transpose", { { 21, zoneGroup, 0, 5, 0, 0, 18 }, -128, 127, -128, 331 }, 0, { 80, 392, 80, 40 }, false
    };
} // namespace

Setp_Mix::Setp_Mix (EngineServices* d)
    : SetupPage (d)
{
    for (int r = 0; r < strips; ++r)
    {
        addControl (statusControls, statusRow, r);
        addControl (volumeControls, volumeRow, r);
        addControl (panControls, panRow, r);
        styleNameBox (addControl (programControls, programRow, r));
        addControl (transposeControls, transposeRow, r);
    }

    // The controls must exist by now, because renderBackground looks at the volume controls to
    // choose captions. The inner braces end the Graphics before the image is handed out.
    juce::Image background (juce::Image::ARGB, 840, 500, true);
    {
        juce::Graphics g (background);
        renderBackground (g);
    }
    for (auto* c : reported)
        c->setBackgroundImage (background);

    addPageScrollBar (scrollBar, 2);
    showZonePage (0);
}

Setp_Mix::~Setp_Mix() { scrollBar.removeChangeListener (this); }

Setp_Mix::Strip Setp_Mix::strip (int r) const
{
    // The order must match the members of Strip. They share one type, so a swapped pair would
    // still compile.
    return { statusControls[r], volumeControls[r], panControls[r], programControls[r], transposeControls[r] };
}

// Also run for the page already on show, to apply a changed status. On page 1, strip 5 has k = 1
// and x = 230, so its volume goes to 240 and its pan to 330; strip 2 has k = -2 and is parked at
// hiddenX.
void Setp_Mix::showZonePage (int page)
{
    zonePage = page;
    for (int r = 0; r < strips; ++r)
    {
        const auto s = strip (r);
        const int k = r - stripsShown * page;
        const bool shown = k >= 0 && k < stripsShown;
        const int x = stripX + stripPitch * k;
        // The offsets are the x of the control's table row less stripX, for instance 130 - 30 =
        // 100 for pan.
        const std::pair<MarvolenCont*, int> places[] = {
            { s.status, 50 }, { s.transpose, 50 }, { s.program, 10 }, { s.volume, 10 }, { s.pan, 100 }
        };
        const bool active = s.status->value == activeStatus;
        for (const auto& [c, offset] : places)
        {
            c->setTopLeftPosition (shown ? x + offset : hiddenX, c->getY());
            // The status stays visible on an inactive zone, so that the user can still switch the
            // zone on; the other four controls need an active one.
            c->setVisible (shown && (c == s.status || active));
        }
    }
    repaint();
}

void Setp_Mix::refreshFromSetup()
{
    device->setupBuffer().indexZones();
    const int zones = SetupZoneCount::of (setup()).usable();
    // There are controls for strips zones only, so the count must not exceed that.
    for (int r = 0; r < zones; ++r)
    {
        const auto s = strip (r);
        for (auto* c : { s.status, s.transpose, s.volume, s.pan, s.program })
            c->readParamFromSetup (r);
        device->setupBuffer().indexZones();
    }
    // Five to eight zones give last page 1, nine give 2 and sixteen give 3. Up to four fit on page
    // 0, and the bar is hidden.
    const int lastPage = zones >= 5 ? (zones - 1) / stripsShown : 0;
    if (zones >= 5)
        scrollBar.maximum = lastPage;
    scrollBar.setVisible (zones >= 5);
    // The zones the player chose stay in view through a re-read; only a setup that no longer
    // reaches them brings an earlier page, and the bar's lit cell moves with it.
    const int page = juce::jlimit (0, lastPage, zonePage);
    if (scrollBar.position != page)
    {
        // The bar's fields are set directly, and the call below brings up the page.
        scrollBar.position = page;
        scrollBar.rangeHigh = page;
        scrollBar.repaint();
    }
    // Needed even if the page is unchanged, since the status values just read decide what is
    // visible.
    showZonePage (page);
}

void Setp_Mix::setupReplied (int code, int)
{
    if (SetupReply::isZone (code))
        refreshFromSetup();
}

void Setp_Mix::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The buffer takes every edit at once, so that a refresh shows what was sent.
    const juce::OwnedArray<MarvolenCont>* columns[] = { &statusControls, &programControls, &volumeControls,
                                                        &panControls, &transposeControls };
    // The index is stored as mixColumn, so the array above must keep the order of the Column enum.
    for (int column = 0; column < (int) std::size (columns); ++column)
    {
        for (int r = 0; r < strips; ++r)
        {
            if ((*columns[column])[r] != source)
                continue;
            (*columns[column])[r]->writeParamToSetup (r);
            mixColumn = column;
            mixRow = r;
        }
    }
    // Called for every source, including the scroll bar, which matches none of the columns.
    SetupPage::changeListenerCallback (source);
}

void Setp_Mix::valueChanged (MarvolenCont& control, int)
{
    // A zone switched on or off shows or hides its other controls at once, on the same page.
    if (statusControls.contains (&control))
        showZonePage (zonePage);
}

void Setp_Mix::otherChange (juce::ChangeBroadcaster* source)
{
    if (source == &scrollBar)
        showZonePage (scrollBar.position);
}

void Setp_Mix::renderBackground (juce::Graphics& g) const
{
    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawFramedPanel (g, 840, 488, juce::Colour (0x44000000));
    g.setColour (juce::Colour (0x33aaaaaa));
    for (int k = 0; k < stripsShown; ++k)
        g.drawRoundedRectangle ((float) (stripX + stripPitch * k), 100.0f, 180.0f, 342.0f, 10.0f, 2.0f);

    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.setColour (juce::Colour (0xffdddddd));
    for (int k = 0; k < stripsShown; ++k)
        g.drawText ("Zone " + juce::String (stripsShown * zonePage + k + 1), stripX + stripPitch * k, 16, 180, 14,
                    juce::Justification::centred, false);

    juce::Array<MarvolenCont*> captioned;
    // Volume is visible just when its strip is on the page and active, so it stands for the whole
    // strip. The transpose rows leave their caption to the page, which draws it here.
    for (int r = 0; r < strips; ++r)
        if (volumeControls[r]->isVisible())
            captioned.add (transposeControls[r]);
    drawOwnerCaptions (g, captioned);
}

void Setp_Mix::paint (juce::Graphics& g) { renderBackground (g); }
