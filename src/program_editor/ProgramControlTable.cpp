#include "ProgramControlTable.h"

#include <optional>

#include "../format/RecordFields.h"
#include "../skin/SkinImage.h"

namespace
{
    bool holds (const juce::MemoryBlock& bytes, int offset, int count) noexcept
    {
        return offset >= 0 && (size_t) (offset + count) <= bytes.getSize();
    }
} // namespace

int ByteSource::read (const juce::MemoryBlock& bytes) const noexcept
{
    const auto view = ByteView::of (bytes);
    switch (reading)
    {
        case signedByte: return view.signedByte (offset);
        case unsignedByte: return view.byte (offset);
        case negatedByte: return -view.signedByte (offset);
        case bit:
        case mirrorBit: return (view.byte (offset) >> bitIndex) & 1;
        case lowSevenBits: return view.byte (offset) & 0x7F;
        case bigEndian16: return view.number (offset, 2, true);
        case none: break;
    }
    return 0;
}

bool ByteSource::write (juce::MemoryBlock& bytes, int value) const noexcept
{
    const int count = reading == bigEndian16 ? 2 : 1;
    if (reading == none || reading == mirrorBit || !holds (bytes, offset, count))
        return false;

    auto* data = static_cast<uint8_t*> (bytes.getData()) + offset;
    switch (reading)
    {
        case signedByte:
        case unsignedByte: data[0] = (uint8_t) value; break;
        case negatedByte: data[0] = (uint8_t) -value; break;
        case bit: data[0] = (uint8_t) ((data[0] & ~(1 << bitIndex)) | ((value & 1) << bitIndex)); break;
        case lowSevenBits: data[0] = (uint8_t) ((data[0] & 0x80) | (value & 0x7F)); break;
        case bigEndian16:
            data[0] = (uint8_t) ((value >> 8) & 0xFF);
            data[1] = (uint8_t) (value & 0xFF);
            break;
        case none:
        case mirrorBit: break;
    }
    return true;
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
