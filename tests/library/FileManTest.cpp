#include <gtest/gtest.h>

#include "library/FileMan.h"
#include "support/TempHome.h"

namespace
{
    // Answers the dialogs as a user would and remembers what they asked.
    struct AnsweringDialog final : public FileDialog
    {
        juce::File answer;
        bool replace = false;
        FileDialogRequest asked;
        juce::Array<juce::File> replaceQuestions;

        void chooseFile (const FileDialogRequest& request, std::function<void (const juce::File&)> done) override
        {
            asked = request;
            done (answer);
        }

        void confirmReplace (const juce::File& existing, std::function<void (bool)> done) override
        {
            replaceQuestions.add (existing);
            done (replace);
        }
    };

    // This dialog answers at once, so the browse has ended when it returns.
    bool browseNow (FileMan& files, int mode, int type, const juce::String& proposedName)
    {
        bool chosen = false, answered = false;
        files.browse (mode, type, proposedName,
                      [&] (bool c)
                      {
                          chosen = c;
                          answered = true;
                      });
        EXPECT_TRUE (answered);
        return chosen;
    }

    class FileManTest : public ::testing::Test
    {
    protected:
        TempHome home;
        AnsweringDialog dialog;
        FileMan::ScopedDialog useDialog{ dialog };
        juce::File folder = home.home().getChildFile ("files");

        void SetUp() override { folder.createDirectory(); }
    };
} // namespace

TEST_F (FileManTest, TheTypeTableGivesTitlesAndPatterns)
{
    const struct
    {
        int mode, type;
        const char *title, *pattern;
    } cases[] = {
        { FileMan::openMode, 8, "Load Arrangement", "*.zervaarr" },
        { FileMan::openMode, 9, "Load Arrangements", "*.zervaarrlib" },
        { FileMan::openMode, 10, "Load Arrangement Bank", "*.fxb" },
        { FileMan::openMode, 11, "Load VST Program", "*.fxp" },
        { FileMan::saveMode, 108, "Save Arrangement", "*.zervaarr" },
        { FileMan::saveMode, 109, "Save Arrangements", "*.zervaarrlib" },
        { FileMan::saveMode, 110, "Save Arrangement Bank", "*.fxb" },
        { FileMan::saveMode, 111, "Save VST Program", "*.fxp" },
    };
    for (const auto& c : cases)
    {
        FileMan files;
        EXPECT_FALSE (browseNow (files, c.mode, c.type, "Untitled")) << c.type;
        EXPECT_EQ (dialog.asked.title, c.title);
        EXPECT_EQ (dialog.asked.patterns, c.pattern);
        EXPECT_EQ (dialog.asked.save, c.mode == FileMan::saveMode);
    }
}

TEST_F (FileManTest, DialogsStartInTheApplicationDataFolder)
{
    const auto appData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    FileMan files;
    browseNow (files, FileMan::openMode, 9, "ignored");
    EXPECT_EQ (dialog.asked.start, appData);
    browseNow (files, FileMan::saveMode, 109, "Untitled");
    EXPECT_EQ (dialog.asked.start, appData.getChildFile ("Untitled"));
}

TEST_F (FileManTest, AnUnknownTypeKeepsTheTitleAndOffersNoPattern)
{
    FileMan files;
    browseNow (files, FileMan::openMode, 9, {});
    browseNow (files, FileMan::openMode, 42, {});
    EXPECT_EQ (dialog.asked.title, "Load Arrangements");
    EXPECT_EQ (dialog.asked.patterns, "");
    EXPECT_FALSE (browseNow (files, 7, 9, {})); // no dialog for an unknown mode
}

TEST_F (FileManTest, ACancelKeepsTheChosenFile)
{
    FileMan files;
    EXPECT_FALSE (browseNow (files, FileMan::openMode, 9, {}));
    EXPECT_EQ (files.chosenFile, juce::File());

    dialog.answer = folder.getChildFile ("a.zervaarrlib");
    EXPECT_TRUE (browseNow (files, FileMan::openMode, 9, {}));
    dialog.answer = juce::File();
    EXPECT_FALSE (browseNow (files, FileMan::openMode, 9, {}));
    EXPECT_EQ (files.chosenFile, folder.getChildFile ("a.zervaarrlib"));
}

TEST_F (FileManTest, SavedNamesWithoutARealExtensionGetTheTypes)
{
    const struct
    {
        const char *typed, *written;
    } cases[] = {
        { "lib", "lib.zervaarrlib" },
        { "lib.x", "lib.x.zervaarrlib" },
        { "lib.zervaarrlib", "lib.zervaarrlib" },
        { "lib.txt", "lib.txt" },
    };
    for (const auto& c : cases)
    {
        FileMan files;
        dialog.answer = folder.getChildFile (c.typed);
        EXPECT_TRUE (browseNow (files, FileMan::saveMode, 109, "Untitled"));
        EXPECT_EQ (files.chosenFile, folder.getChildFile (c.written)) << c.typed;
        EXPECT_EQ (files.chosenPath, folder.getChildFile (c.written).getFullPathName());
    }
    EXPECT_TRUE (dialog.replaceQuestions.isEmpty());
}

TEST_F (FileManTest, TheFileUnderTheExtendedNameIsAskedAboutBothWays)
{
    const auto existing = folder.getChildFile ("lib.zervaarrlib");
    existing.replaceWithText ("keep me");
    dialog.answer = folder.getChildFile ("lib");

    FileMan refused;
    dialog.replace = false;
    EXPECT_FALSE (browseNow (refused, FileMan::saveMode, 109, "Untitled"));
    EXPECT_EQ (refused.chosenFile, juce::File());
    ASSERT_EQ (dialog.replaceQuestions.size(), 1);
    EXPECT_EQ (dialog.replaceQuestions[0], existing);

    FileMan agreed;
    dialog.replace = true;
    EXPECT_TRUE (browseNow (agreed, FileMan::saveMode, 109, "Untitled"));
    EXPECT_EQ (agreed.chosenFile, existing);
}

TEST (FileManFindText, FindsTheChunkTextsWithinTheirLimits)
{
    juce::MemoryBlock data;
    data.setSize (160, true);
    data.append ("Zerva_Plugin_Bank", 17);
    EXPECT_EQ (FileMan::findText ("Zerva_Plugin_Bank", data, 200), 160);
    EXPECT_EQ (FileMan::findText ("Zerva_Plugin_Bank", data, 160), -1);
    EXPECT_EQ (FileMan::findText ("Z", data, 200), -1);

    juce::MemoryBlock cut;
    cut.setSize (90, true);
    cut.append ("Zerva_Plug", 10);
    EXPECT_EQ (FileMan::findText ("Zerva_Plugin_Bank", cut, 200), -1);
}
