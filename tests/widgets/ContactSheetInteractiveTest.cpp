// The second page of the widget kit's contact sheet: the small widgets and the controls with
// the most user interaction, each in a few states. Written beside the first page.
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "app/DraxonAudioProcessor.h"
#include "support/TempHome.h"
#include "widgets/BigKnob.h"
#include "widgets/FeelAndLook.h"
#include "widgets/SmallWidgets.h"
#include "widgets/StsLabel.h"
#include "widgets/skin/SkinImage.h"
#include "widgets/skin/ZervaLookAndFeel.h"

namespace
{
    constexpr int sheetWidth = 1500, sheetHeight = 1000;

    class Sheet final : public juce::Component
    {
    public:
        explicit Sheet (FeelAndLook& s)
            : skin (s)
        {
            setSize (sheetWidth, sheetHeight);
        }

        void paint (juce::Graphics& g) override
        {
            skin.drawFramedPanel (g, getWidth (), getHeight (), juce::Colour (0xff000000));
            g.setColour (juce::Colour (0xffd0a304));
            g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
            for (const auto& [y, text] : captions)
                g.drawText (text, 20, y, 900, 16, juce::Justification::centredLeft, false);
        }

        template <typename C> C& place (std::unique_ptr<C> c, int x, int y)
        {
            c->setTopLeftPosition (x, y);
            addAndMakeVisible (*c);
            auto& ref = *c;
            owned.emplace_back (std::move (c));
            return ref;
        }

        std::vector<std::pair<int, juce::String>> captions;

    private:
        FeelAndLook& skin;
        std::vector<std::unique_ptr<juce::Component>> owned;
    };

    void placeSmallWidgets (Sheet& sheet)
    {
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
            auto& label = sheet.place (std::make_unique<StsLabel> (), x, 40);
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
            auto& meter = sheet.place (std::make_unique<Vu_Meter> (), x, 40);
            meter.setSize (5, 109);
            meter.level = level;
            x += 14;
        }

        x = 550;
        for (int position : { 0, 9, 20 })
        {
            auto& knob = sheet.place (std::make_unique<BigKnob> (), x, 36);
            knob.position = position;
            x += 124;
        }

        sheet.place (std::make_unique<WoodSide> (0), 930, 36).setSize (22, 180);
        sheet.place (std::make_unique<WoodSide> (1), 960, 36).setSize (22, 180);

        auto& rename = sheet.place (std::make_unique<RenameCnt> (), 1000, 40);
        rename.setSize (220, 80);
        auto* field = new StsLabel ();
        field->mode = StsLabel::filledAndBordered;
        field->text = "Warm Pad";
        field->typefaceName = "Arial";
        field->fontHeight = 14.0f;
        field->backgroundColour = juce::Colour (0xff0b0c0d);
        field->borderColour = juce::Colour (0xff5a5058);
        field->setBounds (10, 25, 200, 30);
        rename.addAndMakeVisible (field);

        auto& container = sheet.place (std::make_unique<ContainerClass> (), 1236, 40);
        container.setSize (120, 80);
        container.filled = true;
        container.fillColour = juce::Colour (0xff222222);
        sheet.place (std::make_unique<ContainerClass> (), 1366, 40).setSize (110, 80);
    }
} // namespace

TEST (ContactSheet, PaintsTheSmallAndInteractiveControlsInSeveralStates)
{
    TempHome home;
    ZervaLookAndFeel look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    {
        DraxonAudioProcessor processor;
        auto& engine = processor.getEngine ();
        Sheet sheet (engine.skin);

        placeSmallWidgets (sheet);

        juce::Image image (juce::Image::ARGB, sheetWidth, sheetHeight, true);
        {
            juce::Graphics g (image);
            sheet.paintEntireComponent (g, false);
        }
        EXPECT_TRUE (image.getPixelAt (5, 500).isOpaque ());

        const auto target = juce::File (ZERVA_CONTACT_SHEET).getSiblingFile ("widget-kit-2.png");
        target.getParentDirectory ().createDirectory ();
        juce::FileOutputStream out (target);
        out.setPosition (0);
        out.truncate ();
        ASSERT_TRUE (out.openedOk ());
        EXPECT_TRUE (juce::PNGImageFormat ().writeImageToStream (image, out));
    }
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
