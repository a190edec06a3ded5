/*
 * Builds the paths of the program's own files, all in one folder, and lists their names. The
 * functions only work out paths; they neither create the folder nor check that a file exists.
 */
#include "FileLocations.h"

juce::File programFolderFile (const juce::String& fileName)
{
    // A sibling replaces the last part of the path: from /home/u/.config, "Favorites.dat" becomes
    // /home/u/Draxon Zerva/Favorites.dat. The folder name here must match the one in
    // programFolder.
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getSiblingFile ("Draxon Zerva/" + fileName);
}

juce::File programFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getSiblingFile ("Draxon Zerva");
}

juce::File settingsFile() { return programFolderFile ("marvolenipzerva.dat"); }
juce::File portsFile() { return programFolderFile ("zervaports.dat"); }
juce::File favoritesFile() { return programFolderFile ("Favorites.dat"); }
juce::File programDataFile() { return programFolderFile ("M_ProgramData.dat"); }
juce::File setupDataFile() { return programFolderFile ("M_SetupData.dat"); }
juce::File fxChainDataFile() { return programFolderFile ("M_FX_Chain_Data.dat"); }
juce::File keyMapDataFile() { return programFolderFile ("M_KeyMap_Data.dat"); }
juce::File patIntDataFile() { return programFolderFile ("M_Pat_Int_Data.dat"); }
juce::File patShiftDataFile() { return programFolderFile ("M_Pat_Shift_Data.dat"); }
juce::File patVelDataFile() { return programFolderFile ("M_Pat_Vel_Data.dat"); }
juce::File songDataFile() { return programFolderFile ("M_Song_Data.dat"); }
juce::File algDataFile() { return programFolderFile ("M_Alg_Data.dat"); }
juce::File arpDataFile() { return programFolderFile ("M_Arp_Data.dat"); }
juce::File libraryDataFile() { return programFolderFile ("Lib.zervaarrlib"); }
juce::File presetBankDataFile() { return programFolderFile ("zervaPresetBank.dat"); }
juce::File arrangementBankDataFile() { return programFolderFile ("preset bank.zervaarrbank"); }

// The names come from the functions above, so renaming a file there is enough. A file with a new
// function must also be added to this list, or its name is missing from the result.
juce::StringArray programFileNames()
{
    juce::StringArray names;
    for (const auto& file :
         { settingsFile(), portsFile(), favoritesFile(), programDataFile(), setupDataFile(), fxChainDataFile(),
           keyMapDataFile(), patIntDataFile(), patShiftDataFile(), patVelDataFile(), songDataFile(), algDataFile(),
           arpDataFile(), libraryDataFile(), presetBankDataFile(), arrangementBankDataFile() })
        names.add (file.getFileName());
    return names;
}
