#include "Setp_Common.h"

#include "../../midi/EngineServices.h"
#include "../../midi/RequestTemplates.h"
#include "../../model/BankClasses.h"
#include "../../widgets/MarvolenCont.h"

namespace
{
    constexpr int commonByteGroup = 3, tempoGroup = 4;
    // The framed panel behind the controls, and how far above its foot the tempo frame ends.
    constexpr int panelHeight = 275, panelFootInset = 12;

    // label, { { subIndex, group, selector, sendMode, kind, block, field }, range, initial, format },
    // look, bounds, caption drawn by the control. Tempo and Clock Source share one address; Clock Source's
    // selector makes the engine send the stored tempo (internal) or 0 (external) for it.
    const ParamRow rows[] = {
        { "AUX FX Channel", { { 22, commonByteGroup, 0, 4, 0, 0, 9 }, 0, 15, 0, 324 }, 0, { 240, 64, 110, 40 }, true },
        { "Vux Channel", { { 24, commonByteGroup, 0, 4, 0, 0, 10 }, 0, 15, 0, 324 }, 0, { 370, 64, 110, 40 }, true },
        { "Tempo", { { 100, tempoGroup, 0, 5, 5, 0, 24 }, 20, 400, 20, 359 }, 3, { 70, 114, 60, 80 }, true },
        { "Clock Source", { { 101, tempoGroup, 1, 5, 5, 0, 24 }, 0, 1, 0, 368 }, 0, { 80, 64, 100, 40 }, true },
        { "Fraction", { { 102, tempoGroup, 0, 5, 5, 0, 25 }, 0, 99, 0, 99 }, 0, { 150, 131, 40, 40 }, false },
    };
    static_assert (std::size (rows) == Setp_Common::rowCount);

    constexpr Setp_Common::Row readOrder[] = { Setp_Common::clockSource, Setp_Common::fraction, Setp_Common::tempo,
                                               Setp_Common::auxFxChannel, Setp_Common::vuxChannel };

    // Global data, sub-command 0, in the request template's layout.
    const uint8_t globalDataRequest[] = { 0, 0, 0, 0, 0x04, 0, 0, 0, 0, 0, 0, 0xF7 };
} // namespace

Setp_Common::Setp_Common (EngineServices* d)
    : SetupPage (d)
{
    for (const auto& row : rows)
        addControl (controls, row).setVisible (true);
}

void Setp_Common::update()
{
    for (auto row : readOrder)
        controls[row]->readParamFromSetup (0);
    showTempo();
}

void Setp_Common::showTempo()
{
    const bool internal = controls[clockSource]->value == 0;
    controls[tempo]->setVisible (internal);
    controls[fraction]->setVisible (internal);
    const int tempoY = controls[tempo]->getY();
    const auto strip = juce::Rectangle<int>::leftTopRightBottom (
        50, juce::jmax (0, tempoY - 30), juce::jmin (getWidth(), 210), juce::jmin (getHeight(), tempoY + 70));
    if (!strip.isEmpty())
        repaint (strip);
}

void Setp_Common::showZone (int) { update(); }

bool Setp_Common::zoneSelected (int)
{
    sendHeaderAndGlobalRequests();
    update();
    return false;
}

// The tempo lives in zone 0 whichever zone is on show, so every reply for zone 0 counts.
void Setp_Common::setupReplied (int code, int)
{
    if (code == SetupReply::header || code == 0)
        update();
}

void Setp_Common::sendBuildRequest (int)
{
    sendSetupRequest (makeSetupHeaderRequest());
    sendZoneRequest (0);
}

void Setp_Common::sendHeaderAndGlobalRequests()
{
    sendSetupRequest (makeSetupHeaderRequest());
    sendSetupRequest (juce::MemoryBlock (globalDataRequest, sizeof (globalDataRequest)));
}

void Setp_Common::mouseDown (const juce::MouseEvent&) { update(); }

void Setp_Common::valueChanged (MarvolenCont&, int index)
{
    if (index == clockSource)
        showTempo();
}

void Setp_Common::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawFramedPanel (g, getWidth(), panelHeight, juce::Colour (0x44000000));
    // The tempo frame stays on the panel: its full height would run past the panel's foot into
    // the bare page.
    const auto t = controls[tempo]->getBounds();
    const float frameTop = (float) t.getY() - 30.0f;
    const float frameHeight = juce::jmin (206.0f, (float) (panelHeight - panelFootInset) - frameTop);
    g.setColour (juce::Colour (0x33aaaaaa));
    g.drawRoundedRectangle ((float) t.getX() - 40.0f, frameTop, 600.0f, frameHeight, 10.0f, 2.0f);
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.drawText ("Common", 44, 16, 90, 14, juce::Justification::centredLeft, false);
    drawOwnerCaptions (g, reported);
}
