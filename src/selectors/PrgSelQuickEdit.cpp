// The program window's quick-edit panel: the two layouts (ordinary and organ), the controls
// bound to the channel's rows, and the one picture behind them that each control copies.

#include "PrgSelClass.h"

#include "../midi/EngineServices.h"
#include "../skin/SkinImage.h"

// One row of a layout table. `position` is the place in the channel strip that
// ControlMap::stripRow turns into a row, and the row, not the table, supplies the value range.
struct PrgSelClass::StripControl
{
    const char* label;
    int x, y, width, height, look, position;
    bool lit;
};

// A run of equally spaced slots. Note the order of the fields: { 230, 20, 88, 11 } means y 230,
// first x 20, a step of 88 and 11 slots.
struct PrgSelClass::ControllerGridRow
{
    int y, x, step, count;
};

namespace
{
    constexpr int gridSlotWidth = 74, gridSlotHeight = 80, switchSlotHeight = 50;
    constexpr int controllerMin = 0, controllerMax = 127;
    constexpr juce::uint32 panelFill = 0xFF131313;
    constexpr juce::uint32 organInk = 0xFF2CADD3;

    // Drawbars: footage caption, controller and handle colour, left to right.
    enum class Handle
    {
        brown,
        white,
        black
    };
    struct Drawbar
    {
        const char* footage;
        int controller;
        Handle handle;
    };
    // The order is also the order of the controls: renderOrganPanel captions the bar at firstBar +
    // i with entry i, so captions and bars stay matched only while both loops walk this one table.
    constexpr Drawbar drawbars[] = {
        { "16'", 12, Handle::brown },    { "5 1/3'", 13, Handle::brown }, { "8'", 22, Handle::white },
        { "4'", 23, Handle::white },     { "2 2/3'", 24, Handle::black }, { "2'", 25, Handle::white },
        { "1 3/5'", 26, Handle::black }, { "1 1/3'", 27, Handle::black }, { "1'", 28, Handle::white },
    };

    struct OrganSwitch
    {
        const char* label;
        int controller;
    };
    // The brackets in renderOrganPanel name these switches by place, 1 to 3 and 4 to 7, so moving
    // an entry means changing those numbers too.
    constexpr OrganSwitch organSwitches[] = {
        { "Brake", 80 },     { "On/Off", 81 },    { "Chor/Vib", 82 },  { "Depth", 83 },     { "On/Off", 85 },
        { "Loud/Soft", 86 }, { "Decay F/S", 87 }, { "Pitch H/L", 89 }, { "Key Click", 90 },
    };

    juce::Image handleImage (Handle handle)
    {
        switch (handle)
        {
            case Handle::brown: return ZERVA_SKIN (drawbar_brown_png);
            case Handle::white: return ZERVA_SKIN (drawbar_png);
            case Handle::black: return ZERVA_SKIN (drawbar_black_png);
        }
        return {};
    }
} // namespace

//==============================================================================
void PrgSelClass::hideAllControls()
{
    // Hides the whole pool and starts counting again from 0, so the next layout reuses the same
    // controls from the first one on. The slots keep their old values until the layout writes them
    // anew.
    for (auto* control : quickControls)
        control->setVisible (false);
    usedControlCount = 0;
}

void PrgSelClass::setSlot (int index, juce::Rectangle<int> slot)
{
    // An index outside the pool is dropped, so a grid table that asks for more slots than there
    // are controls writes nothing past the arrays.
    if (!juce::isPositiveAndBelow (index, controlCount))
        return;
    slotX[index] = slot.getX();
    slotY[index] = slot.getY();
    slotWidth[index] = slot.getWidth();
    slotHeight[index] = slot.getHeight();
}

// Takes the next free control of the pool and binds it to a row. The caller makes sure that one is
// left, as the index is used here without a test. The slot is stored as well, because
// renderOrganPanel reads positions from the slot arrays.
StsCont& PrgSelClass::setUpNextControl (const juce::String& label, juce::Rectangle<int> slot, int min, int max,
                                        int look, int row)
{
    const int index = usedControlCount++;
    setSlot (index, slot);
    auto& control = *quickControls[index];
    control.setupControl (index, label, slot.getX(), slot.getY(), slot.getWidth(), slot.getHeight(), min, max, look);
    control.setItem (row);
    control.group = (int) device->controls().rowScope (row);
    control.channel = channel;
    // Controls are reused between layouts, so marks left by an earlier one are reset here. A
    // caller that wants its own values sets them after this returns.
    control.lit = false;
    control.alternateOnColour = 0;
    return control;
}

// Sets up `count` controls in table order. Called right after hideAllControls, it gives a table
// entry the same index as its control, which the box indexes in both builders count on.
void PrgSelClass::setUpStripControls (const StripControl* controls, int count)
{
    const auto& map = device->controls();
    for (int i = 0; i < count; ++i)
    {
        const auto& c = controls[i];
        const int row = ControlMap::stripRow (channel, c.position);
        auto& control = setUpNextControl (c.label, { c.x, c.y, c.width, c.height }, map.minValue (row),
                                          map.maxValue (row), c.look, row);
        control.lit = c.lit;
    }
}

// Only stores positions and sets up no control; addProgramControllers takes the slots later. From
// slot 7, the row { 230, 20, 88, 11 } fills slots 7 to 17 with x running from 20 to 900.
void PrgSelClass::fillControllerGrid (int firstSlot, std::initializer_list<ControllerGridRow> rows)
{
    int slot = firstSlot;
    for (const auto& row : rows)
        for (int k = 0; k < row.count; ++k)
            setSlot (slot++, { row.x + row.step * k, row.y, gridSlotWidth, gridSlotHeight });
}

// Puts the program's controllers into the slots that follow the controls already set up. It needs
// fillControllerGrid to have run from usedControlCount, and panelImage to be rendered, since it
// hands that picture to its controls itself.
void PrgSelClass::addProgramControllers (bool organLayout)
{
    const auto lists = device->programControllerLists (channel);
    for (const auto& list : lists)
        for (const int controller : list)
        {
            // A skipped controller takes no slot, so the next one moves up and the grid shows no
            // gap.
            if (organLayout && isOrganPanelController (controller))
                continue;
            // Ends the whole fill, not just the current list, when the pool is used up or a number
            // lies outside 0 to 127. The test stands before the look table is indexed with that
            // number.
            if (usedControlCount == controlCount || !juce::isPositiveAndBelow (controller, 128))
                return;

            const int index = usedControlCount;
            const int look = controllerLook[(size_t) controller];
            // The height must change before the slot is read below. The shorter height lasts until
            // fillControllerGrid writes the slot again in the next build.
            if (look == StsCont::pushSwitch)
                slotHeight[index] = switchSlotHeight;
            const int row = ControlMap::controllerRow (channel, controller);
            auto& control = setUpNextControl (device->controls().nameCode (row),
                                              { slotX[index], slotY[index], slotWidth[index], slotHeight[index] },
                                              controllerMin, controllerMax, look, row);
            control.setBackgroundImage (panelImage);
            control.setVisible (true);
        }
}

//==============================================================================
void PrgSelClass::buildQuickEdit()
{
    static constexpr StripControl strip[] = {
        { "Level", 320, 10, 50, 180, StsCont::slider, StripPosition::level, false },
        { "Pan", 390, 115, 60, 80, StsCont::knob, StripPosition::pan, true },
        { "Insert", 480, 10, 140, 36, StsCont::valueBox, StripPosition::insertChain, false },
        { "Aux 1 FX", 480, 65, 140, 36, StsCont::valueBox, StripPosition::aux1Chain, false },
        { "Aux 1 Send", 520, 115, 60, 80, StsCont::knob, StripPosition::aux1Level, false },
        { "Aux 2 FX", 650, 65, 140, 36, StsCont::valueBox, StripPosition::aux2Chain, false },
        { "Aux 2 Send", 690, 115, 60, 80, StsCont::knob, StripPosition::aux2Level, false },
    };

    // The picture is chosen before rendering because renderPanelImage compares it with the one it
    // last used. This layout can render before placing its controls, as renderOrdinaryPanel reads
    // no slots.
    backgroundImage = ZERVA_SKIN (quickedit_panel_png);
    renderPanelImage();
    hideAllControls();
    setUpStripControls (strip, (int) std::size (strip));
    for (int i = 0; i < usedControlCount; ++i)
    {
        quickControls[i]->setBackgroundImage (panelImage);
        quickControls[i]->setVisible (true);
    }
    // Places of the three effect boxes in the strip table. Aux 2 FX is at 5 because Aux 1 Send
    // stands before it.
    insertBoxIndex = 2;
    aux1BoxIndex = 3;
    aux2BoxIndex = 5;

    // The strip took controls 0 to 6, so these 43 slots are 7 to 49.
    fillControllerGrid (usedControlCount,
                        { { 230, 20, 88, 11 }, { 320, 20, 88, 11 }, { 410, 20, 88, 11 }, { 500, 20, 88, 10 } });
    addProgramControllers (false);
}

// Builds the organ layout in a fixed order: strip, drawbars, switches, grid slots, picture,
// program controllers. The picture is drawn from the stored slots, so it has to wait for the
// drawbars and switches.
void PrgSelClass::buildOrganQuickEdit()
{
    static constexpr StripControl strip[] = {
        { "Level", 10, 200, 50, 180, StsCont::slider, StripPosition::level, false },
        { "Pan", 5, 400, 60, 80, StsCont::knob, StripPosition::pan, true },
        { "Insert", 90, 200, 140, 36, StsCont::valueBox, StripPosition::insertChain, false },
        { "Aux 1 FX", 90, 260, 140, 36, StsCont::valueBox, StripPosition::aux1Chain, false },
        { "Aux 2 FX", 90, 320, 140, 36, StsCont::valueBox, StripPosition::aux2Chain, false },
        { "Aux 1 Send", 90, 400, 60, 80, StsCont::knob, StripPosition::aux1Level, false },
        { "Aux 2 Send", 170, 400, 60, 80, StsCont::knob, StripPosition::aux2Level, false },
    };

    backgroundImage = ZERVA_SKIN (quickedit_organ_png);
    hideAllControls();
    setUpStripControls (strip, (int) std::size (strip));
    insertBoxIndex = 2;
    aux1BoxIndex = 3;
    // Here both sends follow the boxes, so Aux 2 FX is at 4 rather than 5 as in the ordinary
    // layout.
    aux2BoxIndex = 4;

    // Nine bars, 66 apart, with x from 360 to 888. They take controls 7 to 15, directly before the
    // switches, and renderOrganPanel relies on that when it counts back to the first bar.
    for (int i = 0; i < (int) std::size (drawbars); ++i)
    {
        auto& bar = setUpNextControl ({}, { 360 + 66 * i, 212, 35, 178 }, controllerMin, controllerMax,
                                      StsCont::drawbar, ControlMap::controllerRow (channel, drawbars[i].controller));
        bar.image1 = handleImage (drawbars[i].handle);
    }

    // With 7 strip controls and 9 drawbars placed, this is 16.
    firstSwitchIndex = usedControlCount;
    // The same step of 66 keeps a switch above its bar: the first switch has its centre at 350 +
    // 26 = 376, the first bar at 360 + 17 = 377.
    for (int i = 0; i < (int) std::size (organSwitches); ++i)
    {
        auto& button =
            setUpNextControl (organSwitches[i].label, { 350 + 66 * i, 130, 52, 34 }, controllerMin, controllerMax,
                              StsCont::pushSwitch, ControlMap::controllerRow (channel, organSwitches[i].controller));
        button.alternateOnColour = 1;
    }

    // Controls 0 to 24 are taken, so these 25 slots are 25 to 49. The first row starts further
    // right and is one slot shorter than the next two.
    fillControllerGrid (usedControlCount,
                        { { 36, 372, 92, 6 }, { 416, 312, 92, 7 }, { 502, 312, 92, 7 }, { 588, 312, 92, 5 } });

    // The captions and brackets of the picture stand at the drawbars and switches just placed.
    renderPanelImage();
    // Covers the controls set up so far. Those added by the call below receive the picture there.
    for (int i = 0; i < usedControlCount; ++i)
    {
        quickControls[i]->setBackgroundImage (panelImage);
        quickControls[i]->setVisible (true);
    }
    addProgramControllers (true);
}

//==============================================================================
void PrgSelClass::renderPanelImage()
{
    // A build that loads another picture renders again even for the same kind: the first
    // rendering, made when the window first got its size, had no picture yet.
    if (panelKind == renderedKind && backgroundImage == renderedBackground)
        return;
    // Without a size there is nothing to draw on. Setting the remembered kind to -1 makes a later
    // call render instead of stopping at the comparison above.
    if (getWidth() <= 0 || getHeight() <= 0)
    {
        panelImage = {};
        renderedKind = -1;
        return;
    }
    // Remembered for the comparison at the top. Image equality in JUCE means the same shared pixel
    // data, not equal looking pixels.
    renderedKind = panelKind;
    renderedBackground = backgroundImage;

    panelImage = juce::Image (juce::Image::ARGB, getWidth(), getHeight(), true);
    juce::Graphics g (panelImage);
    g.fillAll (juce::Colour (panelFill));
    g.setOpacity (1.0f);
    if (panelKind == organPanelKind)
        renderOrganPanel (g);
    else
        renderOrdinaryPanel (g);
}

void PrgSelClass::renderOrdinaryPanel (juce::Graphics& g)
{
    // Stretches the upper 142 rows of the picture to a height of 198. In a wider window, the 10
    // columns from x 960 are stretched over the rest.
    g.drawImage (backgroundImage, 0, 0, 960, 198, 0, 0, 960, 142);
    if (windowWidth > 960)
        g.drawImage (backgroundImage, 960, 0, windowWidth - 960, 198, 960, 0, 10, 142);
    // The next 24 rows of the picture fill y 198 to 221 across the window, ending above the first
    // grid row at 230.
    g.drawImage (backgroundImage, 0, 198, windowWidth, 24, 0, 142, 100, 24);
}

void PrgSelClass::renderOrganPanel (juce::Graphics& g)
{
    // The first 100 columns are drawn twice, once at the left edge and again as the start of the
    // full picture, which is thereby moved 100 to the right and ends at 1076.
    g.drawImage (backgroundImage, 0, 12, 100, 221, 0, 0, 100, 221);
    g.drawImage (backgroundImage, 100, 12, 976, 221, 0, 0, 976, 221);

    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));
    g.setColour (juce::Colour (organInk));
    // Counts back from the switches to the bars: 16 - 9 = 7. A negative result means that no bars
    // are placed, and the return keeps it from being used as an index.
    const int firstBar = firstSwitchIndex - (int) std::size (drawbars);
    if (firstBar < 0)
        return;
    // The top of the drawbars, 212, is the base line for the captions and brackets below.
    const int y = slotY[firstBar];
    auto centre = [this] (int i) { return slotX[i] + slotWidth[i] / 2; };

    for (int i = 0; i < (int) std::size (drawbars); ++i)
    {
        const int bar = firstBar + i;
        // 178 is the height of a bar, so the caption starts right under it.
        g.drawText (drawbars[i].footage, slotX[bar] - 2, y + 178, slotWidth[bar], 12, juce::Justification::centred,
                    false);
    }

    // A bracket over a run of switches: two legs, a tick inwards from each and the title.
    auto bracket = [&] (int first, int last, int legTop, int tick, const char* title)
    {
        // `first` and `last` count from the first switch. For 1 and 3 the legs stand at 442 and
        // 574, and ticks of 16 leave 100 between them for the title.
        const float xa = (float) centre (firstSwitchIndex + first), xb = (float) centre (firstSwitchIndex + last);
        const float top = (float) (y + legTop), foot = (float) (y - 16);
        g.drawLine (xa, top, xa, foot);
        g.drawLine (xb, top, xb, foot);
        g.drawLine (xa, foot, xa + (float) tick, foot);
        g.drawLine (xb - (float) tick, foot, xb, foot);
        g.drawText (title, (int) xa, y - 24, (int) (xb - xa), 12, juce::Justification::centred, false);
    };
    bracket (1, 3, -30, 16, "Chorus / Vibrato");
    bracket (4, 7, -26, 54, "Percussion");

    if (windowWidth > 1076)
        g.drawImage (backgroundImage, 1076, 12, windowWidth - 1076, 221, 956, 0, 10, 221);
}
