#include "WindowFlow.h"

#include "skin/SkinImage.h"

// The pictures of the editor's surface and of Program mode are decoded on a thread of their
// own from the editor's making on, and handed to the screens as they first draw them. A click
// on the start-up panel as soon as the editor is there opens Program mode while that thread may
// still be at work: the screens then take each picture from it, wait for the one under way or
// decode one it has not begun themselves, and draw them as a decode on the spot would.
using StartUpPicturesAhead = WindowFlow;

namespace
{
    // The same pixels, sampled along the diagonal and the middle row.
    ::testing::AssertionResult samePixels (const juce::Image& shown, const juce::Image& direct)
    {
        if (shown.getBounds() != direct.getBounds())
            return ::testing::AssertionFailure()
                   << shown.getBounds().toString() << " against " << direct.getBounds().toString();
        for (int i = 0; i < 64; ++i)
            for (const auto p : { juce::Point<int> (direct.getWidth() * i / 64, direct.getHeight() * i / 64),
                                  juce::Point<int> (direct.getWidth() * i / 64, direct.getHeight() / 2) })
                if (shown.getPixelAt (p.x, p.y) != direct.getPixelAt (p.x, p.y))
                    return ::testing::AssertionFailure() << "pixel " << p.toString();
        return ::testing::AssertionSuccess();
    }
} // namespace

TEST_F (StartUpPicturesAhead, AClickOnTheStartUpPanelAtOnceOpensProgramModeWithItsPictures)
{
    app.start();
    auto* about = app.mainComp().getAboutPanel();
    ASSERT_NE (about, nullptr);
    ASSERT_TRUE (about->startUpPanel);
    app.click (*about);
    ASSERT_TRUE (app.pumpUntil (
        [&]
        { return app.mainComp().getAboutPanel() == nullptr && app.mainComp().isOpen (ScreenCode::programSelector); }));
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::programTab).isLit(); }));

    const struct
    {
        const char* name;
        juce::Image shown;
        const char* data;
        int size;
    } pictures[] = {
        { "grid", ZERVA_SKIN (grid_background_png), SkinImages::grid_background_png,
          SkinImages::grid_background_pngSize },
        { "panel texture", ZERVA_SKIN (panel_texture_png), SkinImages::panel_texture_png,
          SkinImages::panel_texture_pngSize },
    };
    for (const auto& picture : pictures)
        EXPECT_TRUE (samePixels (picture.shown, juce::ImageFileFormat::loadFrom (picture.data, (size_t) picture.size)))
            << picture.name;
    app.screenshot ("start-up", "Program mode after a click on the start-up panel at once");
}

// Ended as soon as its editor is built, while the pictures may still be decoded, a session ends
// as any other: the thread stops after the picture under way, and the files are written.
TEST_F (StartUpPicturesAhead, ASessionEndedWhileThePicturesAreDecodedEndsAndSaves)
{
    app.instrument().setSilent (true);
    std::ostringstream errors;
    {
        AppSession session (errors);
        ASSERT_TRUE (app.pumpUntil ([&] { return session.isRunning(); }, 10000));
        EXPECT_TRUE (session.shutDown());
    }
    EXPECT_TRUE (app.home().programFolder().getChildFile ("M_ProgramData.dat").existsAsFile());
    EXPECT_EQ (errors.str(), "");
}
