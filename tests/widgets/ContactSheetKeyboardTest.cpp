// The third page of the widget kit's contact sheet: the keyboard strip, the message box and
// the key range selector, each in a few states. Written beside the other pages.
#include <gtest/gtest.h>

#include "ContactSheetPage.h"
#include "MouseDriver.h"
#include "app/DraxonAudioProcessor.h"
#include "support/TempHome.h"
#include "skin/FeelAndLook.h"
#include "widgets/KeyBrd.h"
#include "widgets/Message_Box.h"
#include "widgets/OctaveKeyClass.h"
#include "widgets/PianoKey.h"
#include "widgets/StsBut.h"
#include "widgets/ZoneKeyClass.h"
#include "skin/ZervaLookAndFeel.h"

namespace
{
    constexpr int sheetWidth = 1100, sheetHeight = 1200;

    void placeKeyboard (ContactSheetPage& sheet, DraxonAudioProcessor& processor)
    {
        sheet.captions.push_back (
            { 14,
              "KeyBrd: octave 4, channel 5 chosen, touch mode on, E4 held low on the key, F#4 struck at its loudest" });
        // The keyboard works on pointers into the processor, so the processor has to outlive the
        // page.
        auto& keyboard = sheet.place (
            std::make_unique<KeyBrd> (&processor.getEngine(), &processor.getWindowSession().keyboard), 20, 40);
        keyboard.setSize (1024, 460);
        // Stands in for showing the menu and answers 5 at once, so no user is needed. It has to be
        // in place before chooseChannel runs.
        keyboard.channelMenuRunner = [] (const juce::PopupMenu&) { return 5; };
        keyboard.chooseChannel();
        keyboard.setOctave (4);
        // Touch mode is switched on before the keys are struck, because the height of the strike
        // matters in the two presses that follow.
        MouseDriver::press (*keyboard.touchButton, 5, 5);
        // The index counts semitones up from C, so 4 is E and 6 is F sharp. The last number is how
        // far down the key it is struck.
        MouseDriver::press (*keyboard.keys[4], 10, 330);
        MouseDriver::press (*keyboard.keys[6], 10, 127);
    }

    void placeMessageBoxes (ContactSheetPage& sheet)
    {
        sheet.captions.push_back ({ 516, "Message_Box: asking (OK, CANCEL), then working with its buttons hidden" });
        auto& asking = sheet.place (std::make_unique<Message_Box> ("Delete zone 3?", 1, 500, 240), 20, 540);
        asking.setTopLeftPosition (20, 540);
        auto& working = sheet.place (std::make_unique<Message_Box> ("Delete zone 3?", 1, 500, 240), 540, 540);
        working.setTopLeftPosition (540, 540);
        // The working state is put together by hand, with no real operation behind it.
        working.okButton->setVisible (false);
        working.cancelButton->setVisible (false);
        working.setText ("Duplicating...");
    }

    void placeKeyRanges (ContactSheetPage& sheet)
    {
        sheet.captions.push_back ({ 800, "ZoneKeyClass 505: new (0..0), 48..59, 100..120 dragged to the top; "
                                         "341 rows: 36..84, 60..72" });
        int y = 824;
        // The first entry is spelled out as a tuple so that the compiler can deduce the type of
        // the braced ones after it. A drag of 0 means the range is left alone.
        for (const auto& [low, high, drag] : { std::tuple<int, int, int>{ 0, 0, 0 }, { 48, 59, 0 }, { 100, 120, 400 } })
        {
            auto& w = sheet.place (std::make_unique<ZoneKeyClass> (505, 2), 20, y);
            w.setSize (505, 35);
            w.lowKey = low;
            w.highKey = high;
            if (drag != 0)
            {
                // The drag runs from x 100 to x 500 on a strip 505 wide, close to its right end.
                // It comes after the keys are set, as it starts from them.
                MouseDriver::press (w, 100, 5);
                MouseDriver::dragTo (w, 100 + drag, 5);
            }
            y += 45;
        }
        // Back to the top for a second column, which starts at x 560, clear of the first one's
        // right edge at 525.
        y = 824;
        for (const auto& [low, high] : { std::pair<int, int>{ 36, 84 }, { 60, 72 } })
        {
            auto& w = sheet.place (std::make_unique<ZoneKeyClass> (341, 2), 560, y);
            w.setSize (341, 14);
            w.selectOnly = true;
            w.lowKey = low;
            w.highKey = high;
            y += 25;
        }
    }
} // namespace

TEST (ContactSheet, PaintsTheKeyboardMessageBoxAndKeyRangeInSeveralStates)
{
    TempHome home;
    ZervaLookAndFeel look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    {
        DraxonAudioProcessor processor;
        auto& engine = processor.getEngine();
        // The panel height equals the sheet height, so the page paints a single frame.
        ContactSheetPage sheet (engine.skin, sheetWidth, sheetHeight, sheetHeight);
        placeKeyboard (sheet, processor);
        placeMessageBoxes (sheet);
        placeKeyRanges (sheet);

        const auto image = sheet.write ("widget-kit-3.png");
        // This point lies inside the keyboard's bounds on an image that started out transparent.
        EXPECT_TRUE (image.getPixelAt (300, 300).isOpaque());
    }
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
