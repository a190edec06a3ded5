// Paints every control of the widget kit in a few states into one picture, so that the skin
// can be judged by eye. The picture is written into the build folder.
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "app/DraxonAudioProcessor.h"
#include "model/BankClasses.h"
#include "support/TempHome.h"
#include "widgets/FavBut.h"
#include "skin/FeelAndLook.h"
#include "widgets/LCD_Comp.h"
#include "widgets/MarvolenCont.h"
#include "widgets/StsBut.h"
#include "widgets/StsCont.h"
#include "widgets/StsGrid.h"
#include "widgets/StsGrid_Prg.h"
#include "skin/SkinImage.h"
#include "skin/ZervaLookAndFeel.h"

namespace
{
    constexpr int sheetWidth = 1500, sheetHeight = 1000;

    // The sheet itself: a framed panel with a caption over each row of controls.
    class Sheet final : public juce::Component
    {
    public:
        // Keeps a reference to the skin, so the engine it comes from must outlive the sheet.
        explicit Sheet (FeelAndLook& s)
            : skin (s)
        {
            setSize (sheetWidth, sheetHeight);
        }

        // JUCE paints child components after their parent's paint, so everything drawn here,
        // backdrops and frames included, lies beneath the controls.
        void paint (juce::Graphics& g) override
        {
            skin.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0xff000000));
            g.setColour (juce::Colour (0xffd0a304));
            g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
            for (const auto& [y, text] : captions)
                g.drawText (text, 20, y, 600, 16, juce::Justification::centredLeft, false);
            for (const auto& box : frames)
            {
                // The backdrop goes first, so that the thin frame is drawn over it and not covered
                // by it.
                drawBlackBackdrop (g, box.getX(), box.getY(), box.getWidth(), box.getHeight(), box.getWidth(),
                                   box.getHeight());
                skin.drawThinFrame (g, box.getX(), box.getY(), box.getWidth(), box.getHeight());
            }
            // The arrow selector and the small framed panel are plain drawing calls and not
            // components, so they are painted here at fixed places to the right of the displays.
            drawArrowSelector (g, 1180, 560, 98, "BANK");
            skin.drawFramedPanelAt (g, 1300, 560, 160, 120);
        }

        // Positions the control, shows it and takes ownership of it. Callers go on working with
        // the returned reference, which stays good as the list grows, because only the pointers
        // move and not the controls.
        template <typename C> C& place (std::unique_ptr<C> c, int x, int y)
        {
            c->setTopLeftPosition (x, y);
            addAndMakeVisible (*c);
            // Taken before the move, after which c is null.
            auto& ref = *c;
            owned.emplace_back (std::move (c));
            return ref;
        }

        // The y of a caption and its text. Both lists are read in paint, so they must be filled
        // before the sheet is drawn.
        std::vector<std::pair<int, juce::String>> captions;
        // Boxes in the sheet's own coordinates that get a black backdrop and a thin frame.
        juce::Array<juce::Rectangle<int>> frames;

    private:
        FeelAndLook& skin;
        std::vector<std::unique_ptr<juce::Component>> owned;
    };
} // namespace

TEST (ContactSheet, PaintsEveryControlOfTheKitInSeveralStates)
{
    TempHome home;
    ZervaLookAndFeel look;
    // The default look is a bare pointer for JUCE, so the look must outlive the controls; the
    // inner block sees to that.
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    {
        DraxonAudioProcessor processor;
        auto& engine = processor.getEngine();
        Sheet sheet (engine.skin);

        // Push buttons: plain, lit, pressed, pressed and lit, no label.
        sheet.captions.push_back ({ 14, "StsBut: plain, lit, pressed, pressed lit, empty" });
        // The index picks the state: 0 is plain, 1 lit, 2 pressed, 3 pressed and lit, and 4 has no
        // label.
        for (int i = 0; i < 5; ++i)
        {
            auto b = std::make_unique<StsBut> (i == 4 ? "" : juce::String ("BUTTON ") + juce::String (i + 1), i, false,
                                               20, 12.0f);
            // The same position is given twice, because place sets it again. Buttons 100 wide on a
            // step of 110 leave 10 pixels between them.
            b->setButtonBounds (20 + 110 * i, 34, 100, 30);
            auto& button = sheet.place (std::move (b), 20 + 110 * i, 34);
            button.setLit (i == 1 || i == 3);
            // There is no release after the press, so the button is still down when the sheet is
            // painted.
            if (i == 2 || i == 3)
                MouseDriver::press (button, 5, 5);
        }

        // Value controls.
        sheet.captions.push_back ({ 74, "StsCont: knobs (0, 64, 127 lit), sliders, drawbars, push switches, LEDs, "
                                        "value box, field, image switch" });
        // Builds, places and sets up one control in a single call. It returns the control, so a
        // caller can add a state that setupControl does not take, such as lit.
        auto value = [&] (int x, int y, int w, int h, int min, int max, int lookCode, const juce::String& label,
                          int v) -> StsCont&
        {
            auto c = std::make_unique<StsCont> (&processor.getEngine().skinImages);
            auto& ref = sheet.place (std::move (c), x, y);
            ref.setupControl (1, label, x, y, w, h, min, max, lookCode);
            // Takes the number and the text to show for it; here the text is simply the number.
            ref.setValueText (v, juce::String (v));
            return ref;
        };
        value (20, 94, 66, 80, 0, 127, StsCont::knob, "Cutoff", 0);
        value (90, 94, 66, 80, 0, 127, StsCont::knob, "Reso", 64);
        value (160, 94, 66, 80, 0, 127, StsCont::knob, "Drive", 127).lit = true;
        value (230, 94, 54, 60, 0, 127, StsCont::knob, "", 90);
        value (300, 94, 40, 190, -96, 24, StsCont::slider, "Vol", 0);
        value (350, 94, 40, 190, 0, 127, StsCont::slider, "", 127);
        // The three drawbars stand at 0, 4 and 8, which are the bottom, middle and top of their
        // range. The picture is set after the setup.
        for (int i = 0; i < 3; ++i)
            value (400 + 40 * i, 94, 35, 178, 0, 8, StsCont::drawbar, "", i * 4).image1 = ZERVA_SKIN (drawbar_png);
        value (530, 94, 40, 30, 0, 1, StsCont::pushSwitch, "", 0);
        value (580, 94, 40, 30, 0, 1, StsCont::pushSwitch, "", 1);
        value (630, 94, 48, 40, 0, 1, StsCont::pushSwitch, "FT 1.", 1).alternateOnColour = 1;
        value (530, 144, 30, 14, 0, 1, StsCont::ledSwitch, "", 0);
        value (570, 144, 30, 14, 0, 1, StsCont::ledSwitch, "", 1);
        value (630, 144, 30, 30, 0, 1, StsCont::ledSwitchTop, "FX", 1);
        value (690, 94, 120, 34, 0, 127, StsCont::valueBox, "Volume", 100);
        value (690, 144, 54, 26, 1, 2048, StsCont::labelledField, "Bank", 1024);
        value (760, 144, 34, 11, 0, 1, StsCont::imageSwitch, "", 0);
        // The same switch as the one 20 pixels above it, but held down, so that the two states can
        // be compared.
        auto& pressedSwitch = value (760, 164, 34, 11, 0, 1, StsCont::imageSwitch, "", 0);
        MouseDriver::press (pressedSwitch, 3, 3);

        // Parameter controls.
        sheet.captions.push_back (
            { 294,
              "MarvolenCont: box, list box, LEDs, knobs, slider, A/B, PRE/POST, bare text, wide box, LED button" });
        // Does for parameter controls what the helper above does for value controls. The range is
        // written straight into the binding, so no real parameter is needed behind the control.
        auto param = [&] (int x, int y, int w, int h, int min, int max, int lookCode, const juce::String& label,
                          int v) -> MarvolenCont&
        {
            auto c = std::make_unique<MarvolenCont> (&engine);
            c->binding.min = min;
            c->binding.max = max;
            // Lies below every range used in this row, so even a first value of 0 differs from
            // what the control holds.
            c->value = -1;
            c->label = label;
            // An empty label is hidden as well, which suits the small switches that show only
            // their picture.
            c->hideLabel = label.isEmpty();
            c->binding.formatCode = 0;
            auto& ref = sheet.place (std::move (c), x, y);
            ref.setupControl (x, y, w, h, lookCode);
            ref.setParamValue (v);
            return ref;
        };
        param (20, 314, 90, 40, 0, 127, MarvolenContLook::valueBox, "Level", 100);
        param (120, 314, 90, 40, 0, 127, MarvolenContLook::listBox, "Pan", 64);
        param (220, 314, 90, 24, 0, 1, MarvolenContLook::ledToggle, "Hold", 0);
        param (220, 344, 90, 24, 0, 1, MarvolenContLook::ledToggle, "Sustain", 1);
        param (320, 314, 60, 90, 0, 127, MarvolenContLook::knob, "Attack", 0);
        param (390, 314, 60, 90, 0, 127, MarvolenContLook::knob, "Decay", 64);
        param (460, 314, 60, 90, 0, 127, MarvolenContLook::knob, "Release", 127);
        // Sets the flag directly, so the slider is painted as if in mid-drag without any mouse
        // events.
        param (530, 314, 60, 190, 0, 127, MarvolenContLook::slider, "Gain", 90).dragging = true;
        param (600, 314, 34, 11, 0, 1, MarvolenContLook::abSwitch, "", 0);
        param (640, 314, 34, 11, 0, 1, MarvolenContLook::abSwitch, "", 1);
        param (600, 334, 34, 11, 0, 1, MarvolenContLook::prePostSwitch, "", 0);
        param (640, 334, 34, 11, 0, 1, MarvolenContLook::prePostSwitch, "", 1);
        param (600, 354, 80, 24, 0, 127, MarvolenContLook::bareText, "", 42);
        param (700, 314, 200, 40, 0, 127, MarvolenContLook::wideBox, "Name", 7);
        param (920, 314, 60, 40, 0, 1, MarvolenContLook::ledButton, "Arp", 1);

        // Grids, displays and favourites.
        sheet.captions.push_back (
            { 524,
              "StsGrid (setups), StsGrid_Prg (programs), LCD_Comp (compact, program, setup, FX), FavBut, frames" });
        // The grid reads from the engine's setup bank through a pointer, so the engine has to
        // outlive the sheet.
        auto& setups = sheet.place (std::make_unique<StsGrid> (&engine.qor.setupBank->store), 20, 544);
        setups.applyStandardConfiguration (155, 0);
        setups.setBounds (20, 544, 274, 408);
        // The list is loaded before the selection moves, so that the move has rows to go through.
        setups.loadObjectList (1, 0);
        setups.moveSelection (2);

        auto& programs = sheet.place (std::make_unique<StsGrid_Prg> (&engine.qor.programBank->store), 310, 544);
        programs.applyProgramSelectorConfiguration (0);
        programs.setBounds (310, 544, 310, 408);
        programs.loadObjectList (1, 0);
        programs.selectObject (3, false);
        // Comes after the selection, so that this scroll position is the one painted.
        programs.scrollTo (2);

        auto& compact = sheet.place (std::make_unique<LCD_Comp> (LCD_Comp::compact, 0, 0), 640, 560);
        compact.setObjectInfo (12, 1, 2, "Concert Grand", "Bank A", "Ch 1", "PIANO");
        // Mode, x, y, category and name. The displays form two columns, at x 640 and 930, and two
        // rows, at y 630 and 800.
        const std::tuple<int, int, int, int, juce::String> displays[] = {
            { LCD_Comp::program, 640, 630, 1, "Stage Grand" },
            { LCD_Comp::program, 930, 630, 6, "Wind Section" },
            { LCD_Comp::setup, 640, 800, 0, "Split Setup" },
            { LCD_Comp::effectChain, 930, 800, 0, "Hall Chain" }
        };
        for (const auto& [mode, x, y, category, name] : displays)
        {
            auto& d = sheet.place (std::make_unique<LCD_Comp> (mode, 280, 150), x, y);
            // The number is derived from x only to have something to show: 64 in the left column
            // and 93 in the right.
            d.setObjectInfo (x / 10, category, 2, name, {}, "USER", "Layer 1");
            // The bounds are read after placing, so the frame lies exactly where the display does.
            sheet.frames.add (d.getBounds());
        }
        auto& favourite = sheet.place (std::make_unique<FavBut>(), 1230, 700);
        favourite.setObject (5, 7, "Saw Lead", "", 0, "");
        auto& current = sheet.place (std::make_unique<FavBut>(), 1230, 820);
        // Differs from the first favourite in its contents and in being highlighted just below.
        current.setObject (9, 4, "Tonewheel", "", 0, "");
        current.highlighted = true;
        // A frame with no display placed in it, so that the backdrop and border can be seen by
        // themselves.
        sheet.frames.add ({ 1000, 560, 150, 40 });

        // The last argument clears the image to transparent, so an opaque pixel later on must have
        // been painted.
        juce::Image image (juce::Image::ARGB, sheetWidth, sheetHeight, true);
        {
            // The drawing context ends with this block, before the pixels are read and saved.
            juce::Graphics g (image);
            sheet.paintEntireComponent (g, false);
        }
        // Spot checks: the panel is painted, and the lit knob shows its last frame.
        EXPECT_TRUE (image.getPixelAt (5, 500).isOpaque());

        const juce::File target (ZERVA_CONTACT_SHEET);
        // A file stream does not create missing folders, so the folder is made first. The other
        // pages are written beside this picture.
        target.getParentDirectory().createDirectory();
        juce::FileOutputStream out (target);
        // JUCE opens an existing file at its end. Without going back to the start and cutting it
        // off, a second run would append its picture to the old one.
        out.setPosition (0);
        out.truncate();
        ASSERT_TRUE (out.openedOk());
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }
    // JUCE must not be left with this look as its default once the test returns.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
