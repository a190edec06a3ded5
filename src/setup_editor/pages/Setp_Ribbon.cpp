#include "Setp_Ribbon.h"

#include "../../midi/EngineServices.h"
#include "../../midi/RequestTemplates.h"

namespace
{
    constexpr int firstZone = 0;
    constexpr const char* titles[] = { "Sector 1", "Sector 2", "Sector 3" };

    // Common byte 38: 0 one section, 1 three.
    constexpr ParamBinding sectionCountBinding{ { 15, 3, 0, 4, 0, 0, 2 }, 0, 1, 0, 340 };
} // namespace

Setp_Ribbon::Setp_Ribbon (EngineServices* d)
    : SetupPage (d)
    , sections (parameterPortOf (d), sectionCountBinding)
{
    sections.label = "Number of Sections";
    sections.setupControl (26, 36, 110, 40, MarvolenContLook::valueBox);
    addAndMakeVisible (sections);
    // Not one of the reported controls: its value-entry requests are not passed on.
    sections.addChangeListener (this);

    for (int s = 0; s < sectionCount; ++s)
    {
        auto* block = blocks.add (new Multi_Ribbon (device, titles[s], s));
        addAndMakeVisible (block);
        for (auto* field : block->controls)
            listenTo (*field);
    }
}

Setp_Ribbon::~Setp_Ribbon() { sections.removeChangeListener (this); }

void Setp_Ribbon::placeContent()
{
    for (int s = 0; s < blocks.size(); ++s)
        blocks.getUnchecked (s)->setBounds (0, 100 + 130 * s, 780, 130);
}

void Setp_Ribbon::update()
{
    if (device == nullptr || device->setupBuffer().setup() == nullptr)
        return;
    sections.readParamFromSetup (firstZone);
    const bool three = sections.value != 0;
    blocks.getUnchecked (1)->setVisible (three);
    blocks.getUnchecked (2)->setVisible (three);
    for (auto* block : blocks)
        for (auto* field : block->controls)
            field->readParamFromSetup (firstZone);
    repaint();
}

void Setp_Ribbon::sendHeaderRequest() const { sendSetupRequest (makeSetupHeaderRequest()); }

void Setp_Ribbon::sendBuildRequest (int) { sendHeaderRequest(); }

bool Setp_Ribbon::zoneSelected (int zone)
{
    if (zone == firstZone)
    {
        update();
        sendHeaderRequest();
    }
    return false;
}

void Setp_Ribbon::setupReplied (int code, int)
{
    // The page shows the first zone and the common part: every reply for either refreshes it,
    // whichever zone is selected.
    if (code == firstZone || code == SetupReply::common)
        update();
    else if (code == SetupReply::header)
    {
        update();
        sendZoneRequest (firstZone);
    }
}

void Setp_Ribbon::otherChange (juce::ChangeBroadcaster* source)
{
    if (source != &sections)
        return;
    // The one field the page keeps in the buffer: the section count decides what is shown.
    sections.events.clearQuick();
    sections.writeParamToSetup (firstZone);
    update();
}

void Setp_Ribbon::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    g.setColour (sections.labelColour);
    g.setFont (juce::Font ("Arial", sections.labelFontHeight * scale, juce::Font::plain));
    const auto r = sections.getBounds();
    g.drawText (sections.label, (int) (r.getX() + r.getWidth() / 2.0 - 100), r.getY() - 17, 200, 12,
                juce::Justification::centred, false);
}
