// Paints the transfer and port dialogs in a few states into one picture, to judge them by eye.
// The picture is written into the build folder.
#include "DialogTestSupport.h"

#include "midi_dialogs/MIDI_Setup.h"
#include "midi_dialogs/MIDI_scan.h"
#include "midi_dialogs/RecTrn.h"
#include "midi_dialogs/WriteSnd.h"
#include "skin/ZervaLookAndFeel.h"

namespace
{
    // The shots stand in two columns, at x 10 and 540. A 1024 x 704 window drawn at half scale
    // takes 512 x 352, so the right column ends at 1052, and a row begun at 30 ends at 382, clear
    // of the next row's captions at 402.
    constexpr int sheetWidth = 1070, sheetHeight = 1010;

    struct Shot
    {
        // The image is taken at once and outlives its dialog. x and y give its top left corner on
        // the sheet, with the caption 18 pixels above, so y must be at least 18.
        juce::String caption;
        juce::Image image;
        int x, y;
        float scale;
    };

    juce::Image snapshot (juce::Component& c) { return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f); }
} // namespace

class DialogSheet : public DialogFixture
{
protected:
    void SetUp() override
    {
        // This comes before any component exists, so that every dialog is built and painted with
        // this look.
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
        DialogFixture::SetUp();
    }

    void TearDown() override
    {
        DialogFixture::TearDown();
        // JUCE does not own the default look, so the pointer is reset before the member it points
        // to is destroyed.
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    ZervaLookAndFeel look;
};

TEST_F (DialogSheet, PaintsTheDialogsInSeveralStates)
{
    std::vector<Shot> shots;

    {
        RecTrn window (*engine, 2012);
        window.setBounds (0, 64, 1024, 704);
        shots.push_back ({ "RecTrn: the choices", snapshot (window), 10, 30, 0.5f });

        // The click opens the dialog at once, so it can be used on the next line. No transfer is
        // started: the part-filled bar is set by hand.
        window.getButton (5)->click();
        auto& dialog = *window.getDialog();
        dialog.setFillWidth (150);
        shots.push_back ({ "RecTrn with ProgBar: Key Maps, part received", snapshot (window), 540, 30, 0.5f });
    }
    {
        programs().replaceObject (4096, juce::MemoryBlock (300, true));
        WriteSnd dialog (*engine, WriteExchange::programObject, 0, 12);
        dialog.show (20, 992);
        dialog.openRenameBox (dialog.getDisplay().name);
        shots.push_back ({ "WriteSnd: program, rename box open", snapshot (dialog), 10, 420, 0.5f });

        dialog.showProgress();
        auto& bare = *dialog.getProgressPanel();
        bare.setFillWidth (120);
        shots.push_back ({ "ProgBar, bare form (write read-back)", snapshot (bare), 540, 820, 1.0f });
    }
    {
        MIDI_Setup panel;
        panel.setBounds (0, 64, 1024, 704);
        panel.setPortNames (ports().inputNames, ports().outputNames);
        // Entry 0 of the list is NONE, so port index 0 is entry 1. The output is set to 0 although
        // its port is open, because the panel paints what its fields say.
        panel.selectedInput = ports().inputIndex + 1;
        panel.selectedOutput = 0;
        panel.inputLamp = true;
        panel.statusLabel.text = "Zerva: ON-LINE";
        shots.push_back ({ "MIDI_Setup: input open (lit), output NONE", snapshot (panel), 540, 420, 0.5f });
    }
    {
        // With both devices silent the scan finds nothing and must end in its notice.
        other.setSilent (true);
        zerva.setSilent (true);
        juce::Component about;
        about.setBounds (0, 0, 1024, 704);
        MIDI_scan scan (*engine);
        about.addChildComponent (scan);
        scan.start();
        // A failed assertion leaves the test here, before the old picture is deleted.
        ASSERT_TRUE (pumpUntil ([&] { return scan.isNoticeShown(); }, 20000));
        shots.push_back ({ "MIDI_scan: the notice", snapshot (scan), 10, 820, 1.0f });
    }

    juce::Image image (juce::Image::ARGB, sheetWidth, sheetHeight, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff303030));
        for (const auto& shot : shots)
        {
            g.setColour (juce::Colour (0xffd0a304));
            g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
            g.drawText (shot.caption, shot.x, shot.y - 18, 520, 16, juce::Justification::centredLeft, false);
            // The scale comes first and the move second, so x and y stay in sheet pixels: the
            // corner (1024, 704) of a half-size shot at (540, 30) lands on (1052, 382).
            g.drawImageTransformed (
                shot.image, juce::AffineTransform::scale (shot.scale).translated ((float) shot.x, (float) shot.y));
        }
    }
    EXPECT_EQ (shots.size(), 6u);

    const juce::File target (ZERVA_DIALOG_SHEET);
    target.getParentDirectory().createDirectory();
    // A JUCE file stream opens an existing file at its end, so without the delete the new picture
    // would be added after the old one.
    target.deleteFile();
    juce::FileOutputStream out (target);
    ASSERT_TRUE (out.openedOk());
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}
