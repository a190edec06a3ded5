/*
 * Builds the controls of the program pages from their table rows and handles what those controls
 * report back. A page adds its controls first, then shows them together on its background, which
 * also registers the page as their listener. When a control broadcasts, the page can find its
 * index from the broadcaster and empty its event queue, learning whether the user asked for value
 * entry or edited the value.
 */
#include "ProgramControlTable.h"

#include <optional>

#include "../skin/SkinImage.h"

MarvolenCont& addProgramControl (juce::Component& owner, juce::OwnedArray<MarvolenCont>& list, ParameterPort* port,
                                 const ProgramParamRow& row, EditRecord record)
{
    auto& control = addRowControl (owner, list, port, row.control);
    // Set here because addRowControl receives only the control's own row, not where the edit
    // buffer keeps the value.
    control.binding.kept = { record, row.source };
    return control;
}

void showPageControls (juce::OwnedArray<MarvolenCont>& controls, juce::ChangeListener& page,
                       const juce::Image& background)
{
    for (auto* control : controls)
    {
        control->addChangeListener (&page);
        control->setBackgroundImage (background);
        control->setVisible (true);
    }
}

void useChainBoxLook (MarvolenCont& control)
{
    control.image1 = ZERVA_SKIN (wide_box_181_png);
    control.valueColour = juce::Colours::white;
    control.valueFontStyle = juce::Font::bold;
    control.valueJustification = juce::Justification::centred;
}

int indexOfBroadcaster (const juce::OwnedArray<MarvolenCont>& controls, const juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < controls.size(); ++i)
        if (static_cast<const juce::ChangeBroadcaster*> (controls.getUnchecked (i)) == source)
            return i;
    return -1;
}

std::optional<ControlEvent::Word> firstValueEntryRequest (const juce::Array<ControlEvent::Word>& events)
{
    for (const auto word : events)
        if (ControlEvent::kind (word) == MarvolenContEventKind::valueEntryRequest)
            return word;
    return std::nullopt;
}

ControlReport takeControlEvents (MarvolenCont& control, juce::Array<ControlEvent::Word>& pageEvents)
{
    // Copied out before the queue is emptied; a request wins over edits queued with it, whose
    // words are dropped.
    const auto request = firstValueEntryRequest (control.events);
    const bool edited = !control.events.isEmpty();
    control.events.clearQuick();
    if (request)
    {
        pageEvents.add (*request);
        return ControlReport::valueEntry;
    }
    return edited ? ControlReport::edited : ControlReport::nothing;
}
