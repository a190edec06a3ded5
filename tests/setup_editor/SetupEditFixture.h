#pragma once

#include "midi/MidiEngineFixture.h"
#include "model/BankClasses.h"
#include "support/PumpMessages.h"
#include "setup_editor/SetupEdit.h"
#include "widgets/Message_Box.h"
#include "widgets/WindowSession.h"

// A setup editor on an engine whose ports lead to the simulated instrument, with the setup
// edit buffer's zones and zone count set as a test needs them. The instrument stays silent:
// the tests play its replies through the buffer.
class SetupEditFixture : public MidiEngineFixture
{
protected:
    static constexpr int zoneCountByte = 67;

    void SetUp() override
    {
        start();
        // A silent instrument lets the test play every reply itself: none arrives late, in the
        // middle of what the test checks.
        zerva.setSilent (true);
        openZervaPorts();
        editor = std::make_unique<SetupEdit> (engine.get(), screens);
        editor->setBounds (0, 0, 992, 704);
        drain();
    }

    void TearDown() override
    {
        editor = nullptr;
        MidiEngineFixture::TearDown();
    }

    ObjMultiClass& setup() { return *engine->qor.setupEditBuffer; }

    // Lets the replies to what the editor asked for arrive and be handled.
    void drain()
    {
        sentAfter ([] {});
    }

    void setZoneCount (int count)
    {
        auto common = setup().common.getCommonData();
        if (common.getSize() <= (size_t) zoneCountByte)
            common.setSize (zoneCountByte + 1, true);
        common[zoneCountByte] = (char) count;
        setup().common.setCommonData (common);
    }

    int zoneCount() { return (uint8_t) setup().common.getCommonData()[zoneCountByte]; }

    // Zone z of the buffer gets bytes of its own: its number at byte 3 and a mark at byte 10.
    void markZones (int count)
    {
        for (int z = 0; z < count; ++z)
        {
            juce::MemoryBlock bytes (64, true);
            bytes[3] = (char) z;
            bytes[10] = (char) (100 + z);
            setup().zones[z]->setZoneData (bytes);
        }
    }

    int mark (int zone) { return (uint8_t) setup().zones[zone]->getZoneData()[10]; }
    int ownNumber (int zone) { return (uint8_t) setup().zones[zone]->getZoneData()[3]; }

    // The buffer announces a reply as the decoding of one does.
    void announce (int code)
    {
        setup().noteReply (code);
        setup().sendChangeMessage();
        pumpMessagesFor (20);
    }

    juce::StringArray visibleZoneButtons()
    {
        juce::StringArray shown;
        for (auto* b : editor->zoneButtons)
            if (b->isVisible())
                shown.add (b->getText());
        return shown;
    }

    ScreenHistory screens;
    std::unique_ptr<SetupEdit> editor;
};

// The request texts as the instrument receives them (device id 0).
inline juce::String zoneRequest (int zone)
{
    return "F0074603000B00000002" + juce::String::toHexString (zone).paddedLeft ('0', 2).toUpperCase() + "00F7";
}
inline const juce::String headerRequest = "F0074603000B000000000000F7";
inline const juce::String commonRequest = "F0074603000B000000010000F7";
inline const juce::String globalRequest = "F00746030004000000000000F7";
