/*
 * Checks what the user is told about files that could not be read at start or written at quit. The
 * notice is built on two outlets the tests can inspect: a callback that records each message box
 * instead of showing it, and a string stream in place of the error output. Each test passes a list
 * of problems and compares the recorded box and the stream. The quit test also counts calls of the
 * quit callback, since when it runs is part of the contract.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/FileProblemNotice.h"

namespace
{
    struct ShownMessage
    {
        juce::String title, text;
        std::function<void()> dismissed;
    };

    const juce::File settings ("/home/player/Draxon Zerva/marvolenipzerva.dat");
    const juce::File programs ("/home/player/Draxon Zerva/M_ProgramData.dat");
} // namespace

class FileProblemNoticeTest : public ::testing::Test
{
protected:
    // The box's dismissal callback is stored, not called, so a test can look at the state while
    // the box is still open and then play the user closing it.
    FileProblemNotice notice{ [this] (const juce::String& title, const juce::String& text, std::function<void()> done) {
                                 shown.push_back ({ title, text, std::move (done) });
                             },
                              errorOutput };
    std::vector<ShownMessage> shown;
    std::ostringstream errorOutput;
};

TEST_F (FileProblemNoticeTest, AtStartTheUnreadFilesAreNamedInAMessageBox)
{
    notice.tellUnread ({});
    EXPECT_TRUE (shown.empty()) << "nothing to tell, nothing shown";

    juce::Array<FileProblem> unread;
    unread.add ({ FileProblem::Kind::notRead, settings, "it holds 1.0 GB, far more than such a file can" });
    unread.add ({ FileProblem::Kind::notRead, programs, "permission denied" });
    // Both problems go into one box, in list order and with an empty line between them, so the
    // user closes a single message.
    notice.tellUnread (unread);
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Some files could not be read");
    EXPECT_EQ (shown[0].text,
               "The file \"/home/player/Draxon Zerva/marvolenipzerva.dat\" could not be read: it holds 1.0 GB, far "
               "more than such a file can. It is left as it was; until the next start the program works with its "
               "own defaults in its place and does not write over it.\n\n"
               "The file \"/home/player/Draxon Zerva/M_ProgramData.dat\" could not be read: permission denied. It is "
               "left as it was; until the next start the program works with its own defaults in its place and does "
               "not write over it.");
    // The text goes to the error output as well, even though a box was shown.
    EXPECT_NE (errorOutput.str().find ("M_ProgramData.dat\" could not be read"), std::string::npos);
}

TEST_F (FileProblemNoticeTest, AtQuitTheUnwrittenFilesAreNamedAndTheQuitWaitsForTheUser)
{
    juce::Array<FileProblem> failed;
    failed.add ({ FileProblem::Kind::notWritten, programs, "no space left on device" });
    const auto expected = "The file \"/home/player/Draxon Zerva/M_ProgramData.dat\" could not be written: no space "
                          "left on device. The previous version of the file is kept.";
    int quits = 0;

    // True means that a box is up and the callback now belongs to its dismissal; a caller that
    // quit anyway would take the message away unread.
    EXPECT_TRUE (notice.tellUnwritten (failed, true, [&] { ++quits; }));
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Some files could not be saved");
    EXPECT_EQ (shown[0].text, expected);
    EXPECT_EQ (quits, 0) << "the program waits until the user has read it";
    shown[0].dismissed();
    EXPECT_EQ (quits, 1);

    // Without a window (a logout, a lost display) the error output is all there is.
    errorOutput.str ({});
    // False means the callback has already run, so the count goes from 1 to 2 inside the call. The
    // count of shown boxes stays at the 1 from before.
    EXPECT_FALSE (notice.tellUnwritten (failed, false, [&] { ++quits; }));
    EXPECT_EQ (shown.size(), 1u);
    EXPECT_EQ (quits, 2);
    EXPECT_NE (errorOutput.str().find (expected), std::string::npos);

    EXPECT_FALSE (notice.tellUnwritten ({}, true, [&] { ++quits; })) << "a clean save quits at once";
    EXPECT_EQ (quits, 3);
}
