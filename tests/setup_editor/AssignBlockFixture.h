#pragma once

#include "format/ZoneTestData.h"
#include "midi/MidiEngineFixture.h"
#include "model/ObjMultiClass.h"
#include "widgets/MarvolenCont.h"

// An engine whose output goes to the simulated instrument, its setup edit buffer holding
// sixteen zones with every controller entry and switch slot in full.
class AssignBlockFixture : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
        setup = engine->qor.setupEditBuffer;
        ASSERT_NE (setup, nullptr);
        const auto built = ZoneTestData::buildZone (ZoneTestData::ZoneRecipe());
        const juce::MemoryBlock bytes (built.bytes.data(), built.bytes.size());
        for (auto* z : setup->zones)
            z->setZoneData (bytes);
        setup->indexZones();
    }

    subObjZone& zone (int z) { return *setup->zones[z]; }

    // A user's edit of a field (the field sends it), and its page's reaction to it.
    static void edit (MarvolenCont& field, int value)
    {
        field.setParamValueNotify (value, true, true);
        field.dispatchPendingMessages();
    }

    // The visible fields of a block or page, as their indexes joined by blanks.
    template <typename Fields> static juce::String visibleOf (const Fields& controls)
    {
        juce::StringArray shown;
        for (int i = 0; i < controls.size(); ++i)
            if (controls[i]->isVisible())
                shown.add (juce::String (i));
        return shown.joinIntoString (" ");
    }

    // The parameter messages among sent hex texts, one "part:kind:block:field=value" each.
    static juce::String parameterMessages (const juce::String& sent)
    {
        const auto messages = juce::StringArray::fromTokens (sent, " ", "");
        juce::StringArray out;
        auto byteOf = [&] (int m) { return messages[m].substring (4, 6).getHexValue32(); };
        for (int m = 0; m + 6 < messages.size(); ++m)
        {
            if (!messages[m].startsWith ("B06E"))
                continue;
            const int value = ((byteOf (m + 5) << 7) | byteOf (m + 6)) - 8192;
            out.add (juce::String (byteOf (m + 1)) + ":" + juce::String (byteOf (m + 2)) + ":" +
                     juce::String (byteOf (m + 3)) + ":" + juce::String (byteOf (m + 4)) + "=" + juce::String (value));
            m += 6;
        }
        return out.joinIntoString (" ");
    }

    // The zone requests among sent hex texts, as the zones asked for.
    static juce::String zoneRequests (const juce::String& sent)
    {
        juce::StringArray zones;
        for (const auto& m : juce::StringArray::fromTokens (sent, " ", ""))
            if (m.startsWith ("F0074603") && m.substring (10, 20) == "0B00000002")
                zones.add (juce::String (m.substring (20, 22).getHexValue32()));
        return zones.joinIntoString (" ");
    }

    static juce::String headerRequests (const juce::String& sent)
    {
        int n = 0;
        for (const auto& m : juce::StringArray::fromTokens (sent, " ", ""))
            n += m.startsWith ("F0074603") && m.substring (10) == "0B000000000000F7" ? 1 : 0;
        return juce::String (n);
    }

    ObjMultiClass* setup = nullptr;
};
