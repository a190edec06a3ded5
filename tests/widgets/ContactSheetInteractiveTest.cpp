// The second page of the widget kit's contact sheet: the small widgets and the controls with
// the most user interaction, each in a few states. Written beside the first page.
#include <gtest/gtest.h>

#include "ContactSheetPage.h"
#include "MouseDriver.h"
#include "app/DraxonAudioProcessor.h"
#include "support/TempHome.h"
#include "widgets/BigKnob.h"
#include "skin/FeelAndLook.h"
#include "widgets/SmallWidgets.h"
#include "widgets/StsLabel.h"
#include "widgets/iScrollClass.h"
#include "widgets/LscrollClass.h"
#include "widgets/WheelCnt.h"
#include "widgets/i_Control.h"
#include "widgets/i_Grid.h"
#include "widgets/MarvolenCont.h"
#include "widgets/StsBut.h"
#include "skin/SkinImage.h"
#include "skin/ZervaLookAndFeel.h"

namespace
{
    // The height is split into two framed panels when the page is built, so the sheet is two
    // stacked screens of 1500 by 1000.
    constexpr int sheetWidth = 1500, sheetHeight = 2000;

    // Lays out the top band of the page from left to right. The gaps are worked out by hand, so a
    // widget that is widened or added means moving x for its neighbours too.
    void placeSmallWidgets (ContactSheetPage& sheet)
    {
        // The first number is the y of the caption line. The page draws it 16 pixels high, so this
        // one ends at y 30, just above the widgets that start at 36 and 40.
        sheet.captions.push_back (
            { 14, "StsLabel (text, filled, bordered, image), progBarSM (0, 3, 10), Vu_Meter (0, 60, 127), "
                  "BigKnob (0, 9, 20), WoodSide, RenameCnt, ContainerClass" });
        const std::tuple<int, juce::String, float, int, juce::uint32> labels[] = {
            { StsLabel::textOnly, "TEXT ONLY", 14.0f, juce::Font::plain, 0xffffffff },
            { StsLabel::filled, "FILLED", 9.0f, juce::Font::bold, 0xffbbbbbb },
            { StsLabel::filledAndBordered, "BORDERED", 12.0f, juce::Font::plain, 0xffe6c86c },
            { StsLabel::imageOnly, "IMAGE", 24.0f, juce::Font::plain, 0xffffffff },
        };
        int x = 20;
        for (const auto& [mode, text, height, style, colour] : labels)
        {
            // The page owns the label from here on and hands back a reference. Its state can still
            // be set afterwards, because nothing is painted until the page is written.
            auto& label = sheet.place (std::make_unique<StsLabel>(), x, 40);
            label.setSize (110, 30);
            label.mode = mode;
            label.text = text;
            label.typefaceName = "Arial";
            label.fontHeight = height;
            label.fontStyle = style;
            label.textColour = juce::Colour (colour);
            label.justification = juce::Justification::centred;
            label.backgroundColour = juce::Colours::black;
            label.borderColour = juce::Colour (0xff5a5058);
            if (mode == StsLabel::imageOnly)
                label.image = ZERVA_SKIN (lcd_strip_png);
            // Labels 110 wide on a step of 120 start at x 20, 140, 260 and 380 and end at 490,
            // ahead of the meters at 500.
            x += 120;
        }

        int y = 80;
        for (int filled : { 0, 3, 10 })
        {
            auto& bar = sheet.place (std::make_unique<progBarSM> (10, 400, 30), 20, y);
            bar.setTopLeftPosition (20, y);
            bar.filled = filled;
            y += 36;
        }

        x = 500;
        for (int level : { 0, 60, 127 })
        {
            // The meters start at x 500, 514 and 528, so the last one ends at 533 and the knobs
            // can begin at 550.
            auto& meter = sheet.place (std::make_unique<Vu_Meter>(), x, 40);
            meter.setSize (5, 109);
            meter.level = level;
            x += 14;
        }

        x = 550;
        for (int position : { 0, 9, 20 })
        {
            // No size is given here, so the knob is painted at whatever size it gives itself. The
            // step of 124 has to leave room for that.
            auto& knob = sheet.place (std::make_unique<BigKnob>(), x, 36);
            knob.position = position;
            x += 124;
        }

        sheet.place (std::make_unique<WoodSide> (0), 930, 36).setSize (22, 180);
        sheet.place (std::make_unique<WoodSide> (1), 960, 36).setSize (22, 180);

        auto& rename = sheet.place (std::make_unique<RenameCnt>(), 1000, 40);
        rename.setSize (220, 80);
        auto* field = new StsLabel();
        field->mode = StsLabel::filledAndBordered;
        field->text = "Warm Pad";
        field->typefaceName = "Arial";
        field->fontHeight = 14.0f;
        field->backgroundColour = juce::Colour (0xff0b0c0d);
        field->borderColour = juce::Colour (0xff5a5058);
        // These bounds are relative to the 220 by 80 box around the field, which leaves 10 pixels
        // free at either side and 25 above and below.
        field->setBounds (10, 25, 200, 30);
        rename.addAndMakeVisible (field);

        // Only the first container is given a fill; the second keeps its constructor's settings,
        // so the two looks can be compared side by side.
        auto& container = sheet.place (std::make_unique<ContainerClass>(), 1236, 40);
        container.setSize (120, 80);
        container.filled = true;
        container.fillColour = juce::Colour (0xff222222);
        sheet.place (std::make_unique<ContainerClass>(), 1366, 40).setSize (110, 80);
    }

    void placeValueLists (ContactSheetPage& sheet)
    {
        sheet.captions.push_back ({ 234, "i_Grid (short list, long list scrolled), iScrollClass (0, 40 of 127)" });
        // Each pair is a row count and the selected row.
        const std::pair<int, int> lists[] = { { 6, 2 }, { 129, 40 } };
        int x = 20;
        for (const auto& [rows, selected] : lists)
        {
            auto& grid = sheet.place (std::make_unique<i_Grid> (nullptr), x, 254);
            grid.setSize (240, 480);
            grid.rowCount = rows;
            for (int i = 0; i < rows; ++i)
            {
                // The values start at -64, so the 129 rows run from -64 to 64 and the six rows
                // from -64 to -59.
                grid.values.add (i - 64);
                // Every third row gets a name and the others a level, so long and short texts mix:
                // row 3 reads "Saw Lead 3" and row 4 reads "-60 dB".
                grid.texts.add (i % 3 == 0 ? "Saw Lead " + juce::String (i) : juce::String (i - 64) + " dB");
            }
            grid.selected = selected;
            grid.showRow (selected);
            // Set after showRow so that this scroll position is the one that stands: row 40
            // selected gives a top of 37. The short list is left out, since its selected row 2
            // would give -1.
            if (rows > 16)
                grid.top = selected - 3;
            x += 260;
        }
        // x carries on from the two lists, so the sliders stand at 540 and 640.
        for (int value : { 0, 40 })
        {
            auto& slider = sheet.place (std::make_unique<iScrollClass>(), x, 254);
            slider.setupScroll (x);
            slider.setTopLeftPosition (x, 254);
            slider.maximum = 127;
            slider.setValue (value);
            slider.setVisible (true);
            x += 100;
        }
    }

    // The value entry panel open over a control, with a typed entry and a row picked.
    void placeValueEntry (ContactSheetPage& sheet, MidiCntrState& engine, MarvolenCont& control)
    {
        // From here the page is in its second framed panel, which begins at y 1000.
        sheet.captions.push_back ({ 1206, "i_Control: open in list mode on a -64..64 control, 124 typed, key 4 held" });
        auto& panel = sheet.place (std::make_unique<i_Control> (&engine), 20, 1226);
        // The panel ends at y 1994, only 6 pixels above the bottom of the sheet.
        panel.setBounds (20, 1226, 1024, 768);
        // The control must have its range and value before this call, which is why the test fills
        // them in first.
        panel.openFor (&control);
        // Two digits go in by call and the third by a mouse press on keypad[3], the key for 4,
        // which makes 124. The press is not followed by a release, so the key is painted held
        // down. The entry lies above the control's maximum of 64.
        panel.keypadInput (1);
        panel.keypadInput (2);
        MouseDriver::press (*panel.keypad[3], 5, 5);
    }

    void placeScrollBars (ContactSheetPage& sheet)
    {
        // The wheels stand right of the bars, which reach down to the value entry panel.
        sheet.captions.push_back ({ 760,
                                    "LscrollClass: image bars (vertical 0 and 650 of 1300, horizontal 200 of 420), "
                                    "range bar 40..60, drag field; right of them WheelCnt: pitch 0, 64, 127, "
                                    "modulation 30" });
        // The fields are x, y, width, height, orientation (0 vertical, 1 horizontal) and position.
        const std::tuple<int, int, int, int, int, int> bars[] = { { 20, 780, 16, 400, 0, 0 },
                                                                  { 50, 780, 16, 400, 0, 650 },
                                                                  { 90, 780, 300, 16, 1, 200 } };
        for (const auto& [x, y, w, h, orientation, position] : bars)
        {
            auto& bar = sheet.place (std::make_unique<LscrollClass>(), x, y);
            bar.setupScroll (x, y, w, h, ScrollBarStyle::imageBar, orientation);
            // The maximum goes with the orientation, so position 650 of 1300 puts the second
            // vertical bar exactly halfway.
            bar.maximum = orientation == 0 ? 1300 : 420;
            bar.position = position;
        }
        auto& range = sheet.place (std::make_unique<LscrollClass>(), 90, 820);
        range.setupScroll (90, 820, 20, 254, ScrollBarStyle::rangeBar, 0);
        range.rangeLow = 40;
        range.rangeHigh = 60;
        auto& field = sheet.place (std::make_unique<LscrollClass>(), 130, 820);
        // The field ends at x 390, which keeps it clear of the wheels that start at 460.
        field.setupScroll (130, 820, 260, 40, ScrollBarStyle::dragField, 1);

        int x = 460;
        for (int value : { 0, 64, 127, 30 })
        {
            // The value also picks the kind of wheel: 30 is the modulation wheel and the other
            // three are pitch wheels. Another pitch wheel at 30 would need a different test here.
            auto& wheel = sheet.place (std::make_unique<WheelCnt> (value, value != 30), x, 790);
            wheel.setSize (44, 200);
            // The drawn size is held apart from the component's own size, so both are set to 44 by
            // 200.
            wheel.drawWidth = 44;
            wheel.drawHeight = 200;
            x += 60;
        }
    }
} // namespace

TEST (ContactSheet, PaintsTheSmallAndInteractiveControlsInSeveralStates)
{
    // Declared first and so destroyed last, which puts the processor's whole life inside the
    // temporary home.
    TempHome home;
    ZervaLookAndFeel look;
    // JUCE keeps only a pointer to the default look. The inner block destroys the page and its
    // widgets while this object still exists.
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    {
        DraxonAudioProcessor processor;
        auto& engine = processor.getEngine();
        // The page keeps a reference to the engine's skin, so it is declared after the processor
        // and goes before it.
        ContactSheetPage sheet (engine.skin, sheetWidth, sheetHeight, sheetHeight / 2);

        placeSmallWidgets (sheet);
        placeValueLists (sheet);
        placeScrollBars (sheet);
        // This control is never placed on the page; it only gives the entry panel something to
        // edit.
        MarvolenCont control (&engine);
        control.binding.min = -64;
        control.binding.max = 64;
        control.value = 5;
        control.label = "Fine Tune";
        placeValueEntry (sheet, engine, control);

        // The image starts out transparent and no widget reaches x 5, so an opaque pixel there
        // comes from the framed panel itself.
        const auto image = sheet.write ("widget-kit-2.png");
        EXPECT_TRUE (image.getPixelAt (5, 500).isOpaque());
    }
    // Puts JUCE's own look back before the local one is destroyed at the end of the test.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
