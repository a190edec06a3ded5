#pragma once

#include <gtest/gtest.h>

#include "widgets/Screen.h"
#include "events/SelectorCodes.h"
#include "midi/MidiCntrState.h"
#include "model/BankClasses.h"
#include "support/PumpMessages.h"
#include "support/BankImageBuilder.h"
#include "support/TempHome.h"

// An engine whose program bank holds a handful of programs: 1 to 3 pianos, 300 an organ-mode
// organ, 301 one without category, 4100 a user piano; the setup bank setups 1 and
// 12. HOME is a folder of the test's own, so the favourites file starts missing.
class SelectorFixture : public ::testing::Test
{
protected:
    static constexpr int pianoCategory = 1, organCategory = 4;

    SelectorFixture()
    {
        BankImageBuilder programs (ObjTypeCode::program);
        for (int id : { 1, 2, 3 })
            programs.object (id, program ("Piano " + juce::String (id), pianoCategory, false));
        programs.object (300, program ("Tonewheel", organCategory, true));
        programs.object (301, program ("Plain", 0, false));
        programs.object (4100, program ("User Piano", pianoCategory, false));
        engine.qor.programBank->store.parseImage (ObjTypeCode::program, programs.build(), 8192);

        BankImageBuilder setups (ObjTypeCode::setup);
        setups.namedObject (1, "Stage", 200).namedObject (12, "Layers", 200);
        engine.qor.setupBank->store.parseImage (ObjTypeCode::setup, setups.build(), 8192);
        engine.controlMap.build();
    }

    static juce::MemoryBlock program (const juce::String& name, int category, bool organ)
    {
        auto record = BankImageBuilder::namedRecord (name, 400);
        record[30] = (char) category;
        record[31] = 0;
        record[157] = organ ? 'x' : 0;
        return record;
    }

    // Every word a selector reports, as "kind item group channel value".
    struct Recorder final : ScreenListener
    {
        void screenEvent (const ScreenEvent& e) override { programSelectorEvent (e.word); }
        void programSelectorEvent (ControlEvent::Word w)
        {
            words.add (juce::String (ControlEvent::kind (w)) + " " + juce::String (ControlEvent::item (w)) + " " +
                       juce::String (ControlEvent::group (w)) + " " + juce::String (ControlEvent::channel (w)) + " " +
                       juce::String (ControlEvent::value (w)));
        }
        juce::String take()
        {
            const auto joined = words.joinIntoString (", ");
            words.clear();
            return joined;
        }
        juce::StringArray words;
    };

    static void settle (int ms = 20) { pumpMessagesFor (ms); }

    TempHome home;
    MidiCntrState engine;
};
