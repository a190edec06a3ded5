#include <gtest/gtest.h>

#include <cstdlib>

#include "PlayerFiles.h"
#include "app/AboutPanel.h"
#include "model/FileLocations.h"
#include "support/FaultyFileSystem.h"
#include "support/WholeWindowHarness.h"

// A message box that names a long file path keeps it inside the box, on lines of their own
// where it needs them, and keeps every paragraph of its message.
namespace
{
    // What the box shows below its title: the text its hidden accessible label carries, which
    // is its title, ". " and the message as the box took it.
    juce::String shownMessage (juce::AlertWindow& box)
    {
        for (auto* child : box.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label->getText().fromFirstOccurrenceOf (box.getName() + ". ", false, false);
        return {};
    }

    juce::String withoutBlanks (const juce::String& text) { return text.removeCharacters (" \n\r\t"); }
} // namespace

TEST (LongPathNotice, AHomeFolderWithALongPathIsToldWithEveryLineInsideTheBox)
{
    WholeWindowHarness app;
    const auto home = PlayerFiles::longHomeIn (app.home().home());
    ASSERT_TRUE (home.createDirectory());
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1); // restored by the harness's home

    FaultyFileSystem readOnly;
    readOnly.createError = EACCES;
    const ScopedFileSystemCalls noNewFiles (readOnly);
    app.start();

    auto* box = app.waitForNotice();
    ASSERT_NE (box, nullptr);
    const auto full = box->getDescription().fromFirstOccurrenceOf (box->getName() + ". ", false, false);
    ASSERT_TRUE (full.contains (programFolder().getFullPathName())) << full;
    const auto shown = shownMessage (*box);
    ASSERT_TRUE (shown.isNotEmpty());

    // Every line fits beside the box's icon (80 pixels) within its edges.
    const auto font = box->getLookAndFeel().getAlertWindowMessageFont();
    const auto room = (float) box->getWidth() - 80.0f - 2.0f;
    for (const auto& line : juce::StringArray::fromLines (shown))
    {
        // The box breaks lines at blanks only: a word wider than the room runs past its edge.
        for (const auto& word : juce::StringArray::fromTokens (line, " ", {}))
            EXPECT_LE (font.getStringWidthFloat (word), room) << "runs off the box: " << word;
        EXPECT_LE (font.getStringWidthFloat (line), room) << "a line wider than the box: " << line;
    }
    // Nothing is lost: apart from where lines break, the box says what the full message says.
    EXPECT_EQ (withoutBlanks (shown), withoutBlanks (full));
    EXPECT_LE (box->getBottom(), box->getParentMonitorArea().getBottom()) << "the box fits the screen";

    app.screenshot ("file safety", "a home folder with a long path that takes no file, told at start");

    ASSERT_TRUE (app.dismissNotice (*box));
}
