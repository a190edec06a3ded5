#pragma once

#include <juce_core/juce_core.h>

#include "SafeFiles.h"

// Where the program keeps its own files: the folder "Draxon Zerva" beside the user's
// application-data folder (on Linux the home folder, since that folder is ~/.config).
juce::File programFolder();
juce::File programFolderFile (const juce::String& fileName);

juce::File settingsFile();
juce::File portsFile();
juce::File favoritesFile();
juce::File programDataFile();
juce::File setupDataFile();
juce::File fxChainDataFile();
juce::File keyMapDataFile();
juce::File patIntDataFile();
juce::File patShiftDataFile();
juce::File patVelDataFile();
juce::File songDataFile();
juce::File algDataFile();
juce::File arpDataFile();
// The arrangement library's default library, the preset bank page's default bank, and the
// processor's arrangement bank.
juce::File libraryDataFile();
juce::File presetBankDataFile();
juce::File arrangementBankDataFile();

// The names of every file the program writes into its folder (their leftover temporary files
// are removed at start).
juce::StringArray programFileNames();
