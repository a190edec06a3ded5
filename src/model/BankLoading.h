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

// The banks read at start, read and indexed on other threads (made ahead, when the application
// made some) from the moment this is made (a large user file held back, when asked, until
// readLargeFiles or its own take), so that the reading of the files overlaps the rest of
// start-up (the display's opening, the skin) and the banks one another: the two large banks
// each on a thread of its own, the small ones one after another on one more. More threads
// would only share the same processors, with the message thread and the display server among
// them, on a machine that has fewer real ones than it shows. Whoever takes a bank waits for it
// alone.
class StartUpBankReads final
{
public:
    // The application begins the reads while its window is first shown, which reading a user
    // file of tens of megabytes at the same time slowed by a third, and its making of the
    // editor, by more: those wait until asked, and are then read one after another (read side
    // by side, each slowed the other as much as it gained).
    enum class LargeFiles
    {
        readAtOnce,
        heldUntilAsked
    };

    explicit StartUpBankReads (LargeFiles large = LargeFiles::readAtOnce);
    // Waits for the reads nobody took (any held read begins).
    ~StartUpBankReads();

    // Held reads of large files begin; taking a held bank lets them begin as well (taking
    // another does not).
    void readLargeFiles();
    // Whether the read of a type's bank was held back until asked.
    bool heldBack (int typeCode) const;

    // The types read at start, in the order their banks are taken.
    static std::vector<int> typeCodes();
    // The threads the reads keep busy at once.
    static int threadCount();

    // The bank of a type, waited for; a type not among the reads, or taken before, is prepared
    // here and now.
    PreparedBank take (int typeCode);
    // Ready once the read of a type's bank has ended, so that taking it waits for nothing (a held
    // read ends only once it was let begin); at once for a type not among the reads. Any thread
    // may wait for it, while this lives or after.
    std::shared_future<void> readEnded (int typeCode) const;
    // The end of a read that never was, ready at once.
    static std::shared_future<void> noRead();

private:
    static bool readAlone (int typeCode);

    std::vector<std::pair<int, std::future<PreparedBank>>> reads;
    // The end of each read, by type: a bank read alone has its own; the small ones share one.
    std::vector<std::pair<int, std::shared_future<void>>> ends;
    std::shared_future<void> smallBanks;
    std::promise<void> largeFilesMayBeRead;
    std::vector<int> heldTypes;
    bool largeFilesHeld = false;

    JUCE_DECLARE_NON_COPYABLE (StartUpBankReads)
};
