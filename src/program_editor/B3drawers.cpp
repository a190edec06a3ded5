/*
 * Creates the drawbar controls and binds each to the row its controller has on the current
 * channel. A drag arrives in stsContEvent, which shows the value through parameterChanged and then
 * hands it to the engine. parameterChanged also serves callers that report a row changed
 * elsewhere. setChannel rebinds the existing controls rather than building new ones, and rowOf
 * gives its answer for whichever channel was set last.
 */
#include "B3drawers.h"

#include "../midi/EngineServices.h"
#include "../skin/SkinImage.h"

namespace
{
    const char* const footages[] = { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };

    enum Handle
    {
        brown,
        ivory,
        black
    };
    // Indexed by drawbar like footages and the header's controllers, so the three lists must keep
    // the same order and length.
    constexpr Handle handles[] = { brown, brown, ivory, ivory, black, ivory, black, black, ivory };

    juce::Image handleImage (Handle handle)
    {
        switch (handle)
        {
            case brown: return ZERVA_SKIN (drawbar_brown_png);
            case black: return ZERVA_SKIN (drawbar_black_png);
            case ivory: break;
        }
        return ZERVA_SKIN (drawbar_png);
    }
} // namespace

B3drawers::B3drawers (EngineServices* d)
    : device (d)
{
    setOpaque (true);
    for (int i = 0; i < drawbarCount; ++i)
    {
        auto* drawbar = drawbars.add (new StsCont (&device->controlImages()));
        addChildComponent (drawbar);
        // Left edges run from 190 to 670 in steps of 60; paint reads them again to place the
        // footage labels.
        drawbarX.add (190 + 60 * i);
        drawbar->setupControl (i, "", drawbarX[i], 24, 35, 178, 0, 127, StsCont::drawbar);
        drawbar->image1 = handleImage (handles[i]);
        drawbar->addContListener (this);
        drawbar->setVisible (true);
    }
    // Needs the finished drawbars, because it binds by walking the list.
    setChannel (0);
}

B3drawers::~B3drawers() = default;

int B3drawers::rowOf (int drawbar) const { return ControlMap::controllerRow (channel, controllers[(size_t) drawbar]); }

void B3drawers::setChannel (int ch)
{
    channel = ch;
    for (int k = 0; k < drawbars.size(); ++k)
    {
        auto* drawbar = drawbars.getUnchecked (k);
        drawbar->setItem (rowOf (k));
        drawbar->group = (int) device->controls().rowScope (rowOf (k));
        drawbar->channel = ch;
    }
}

void B3drawers::parameterChanged (int row, int value)
{
    if (device->controls().channel (row) != channel)
        return;
    for (auto* drawbar : drawbars)
        if (drawbar->getItem() == row)
            drawbar->setValueText (value,
                                   device->parameters().paramValueText (device->controls().displayFormat (row), value));
}

void B3drawers::stsContEvent (StsCont*, ControlEvent::Word event)
{
    if (ControlEvent::kind (event) != StsContEventKind::dragged)
        return;
    const int row = ControlEvent::item (event);
    const int value = ControlEvent::value (event);
    // The display follows only for the panel's own channel; the row value goes to the engine
    // either way.
    if (ControlEvent::channel (event) == channel)
        parameterChanged (row, value);
    device->setRowValue (row, value, true);
}

void B3drawers::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawFramedPanel (g, getWidth(), 352, juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xff68c6e1));
    g.setFont (juce::Font ("Arial", 13.0f * scale, juce::Font::plain));
    // Each label is centred in a 200 wide box around its drawbar: the first box starts at 190 + 17
    // - 100 = 107.
    for (int i = 0; i < drawbarX.size(); ++i)
        g.drawText (footages[i], drawbarX[i] + 35 / 2 - 100, 6, 200, 12, juce::Justification::centred, false);
    const auto& edge = device->panelLook().panelImages.bottom;
    if (edge.isValid())
        g.drawImage (edge, 0, 17, getWidth(), 7, 0, 0, edge.getWidth(), edge.getHeight());
}
