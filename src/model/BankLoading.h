#pragma once

#include <future>
#include <utility>
#include <vector>

#include <juce_core/juce_core.h>

#include "ObjStore.h"
#include "SafeFiles.h"

// A bank made ready for its store: the user's bank file read whole and indexed where it lies,
// or, when that file is missing, empty or unusable, the factory image indexed in place. It
// touches neither a store nor the list of file problems, so that it can be made on any thread;
// the store takes it over on its own thread.
struct PreparedBank
{
    int typeCode = 0;
    bool hasImage = false;         // false: the type has no bank here, the store stays as it is
    bool fromUserFile = false;     // else the factory image
    bool userFileUnusable = false; // the user's file exists but could not be used (error says why)
    juce::File userFile;
    juce::String error;
    // The user's file is used, but some of its objects could not be read: which, in plain words.
    juce::String objectsNotRead;
    ObjStore::IndexedImage image;
};

// Reads and indexes one type's bank. A user file that is not empty wins when it is a bank of the
// type, even one without a single object in it; its first bytes are looked at before it is read
// whole, so that a large file that is no bank is never read. It is read whole, once, and never
// mapped: another program that rewrites the file in place (a plain copy over it) would make
// every later read of a mapped page fault and take the session's unsaved edits with it. A bank
// of which some objects could not be read is used without them, and says which.
PreparedBank prepareBank (int typeCode);

// The banks read at start, read and indexed on threads of their own from the moment this is made,
// so that the reading of the files overlaps the rest of the start (the display's opening, the
// window's first paint) and the banks one another: the program and setup banks, which run to tens
// of megabytes, each on a thread of its own, the small ones one after another on one more. Whoever
// takes a bank waits for it alone.
class StartUpBankReads final
{
public:
    StartUpBankReads();
    // Waits for the reads nobody took.
    ~StartUpBankReads();

    // The types read at start, in the order their banks are taken.
    static std::vector<int> typeCodes();

    // The bank of a type, waited for; a type not among the reads, or taken before, is prepared
    // here and now.
    PreparedBank take (int typeCode);

    // Why the program folder takes no new file (folderWriteProblem), empty when it takes one;
    // waited for. Checked after the small banks on their thread: the check syncs a block to the
    // disk, which a disk busy with other writes can hold up far longer than the whole start.
    juce::String takeFolderProblem();

private:
    static bool readAlone (int typeCode);

    std::vector<std::pair<int, std::future<PreparedBank>>> reads;
    std::future<juce::String> folderProblem;
    std::future<void> smallBanks;

    JUCE_DECLARE_NON_COPYABLE (StartUpBankReads)
};
