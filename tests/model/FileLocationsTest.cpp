/*
 * Checks where the program keeps its files and how replaceFileContent behaves when it succeeds and
 * when it cannot. Each test creates a TempHome first, because the program folder is expected
 * inside it.
 */
#include <gtest/gtest.h>

#include "model/FileLocations.h"
#include "support/TempHome.h"

TEST (FileLocations, EveryFileLivesInTheProgramFolderBesideTheAppDataFolder)
{
    TempHome home;
    EXPECT_EQ (programFolder(), home.home().getChildFile ("Draxon Zerva"));
    for (const auto& [file, name] :
         { std::pair{ settingsFile(), "marvolenipzerva.dat" }, std::pair{ favoritesFile(), "Favorites.dat" },
           std::pair{ portsFile(), "zervaports.dat" }, std::pair{ programDataFile(), "M_ProgramData.dat" },
           std::pair{ fxChainDataFile(), "M_FX_Chain_Data.dat" }, std::pair{ patIntDataFile(), "M_Pat_Int_Data.dat" },
           std::pair{ arpDataFile(), "M_Arp_Data.dat" } })
        EXPECT_EQ (file, programFolder().getChildFile (name));
}

TEST (FileLocations, ReplacingAFileWritesWholeOrNothing)
{
    TempHome home;
    const auto target = programFolderFile ("data.bin");

    ASSERT_TRUE (replaceFileContent (target, "first", 5)) << "creates the missing folder";
    ASSERT_TRUE (replaceFileContent (target, "second", 6));
    EXPECT_EQ (target.loadFileAsString(), "second");
    EXPECT_EQ (programFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1)
        << "no temporary file is left behind";

    // Null data with length 0 is a valid request and must leave an empty file, not a failure.
    ASSERT_TRUE (replaceFileContent (target, nullptr, 0));
    EXPECT_EQ (target.getSize(), 0);

    // A folder standing at the target must survive the refused replacement.
    const auto folderInTheWay = programFolderFile ("folder.dat");
    folderInTheWay.createDirectory();
    EXPECT_FALSE (replaceFileContent (folderInTheWay, "x", 1));
    EXPECT_TRUE (folderInTheWay.isDirectory());

    // Here the parent is an ordinary file, so no folder can be made for the child, and data.bin
    // must stay as empty as the earlier step left it.
    const auto fileAsParent = programFolderFile ("data.bin/child.dat");
    EXPECT_FALSE (replaceFileContent (fileAsParent, "x", 1));
    EXPECT_EQ (target.getSize(), 0);
}
