#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "BankClasses.h"
#include "BankLoading.h"
#include "FIFO_Class.h"
#include "FileProblems.h"
#include "ObjFXChainClass.h"
#include "ObjMultiClass.h"
#include "ObjProgramEditClass.h"
#include "ParDes.h"

// The bank engine: every bank of instrument objects, the sixteen program edit buffers, the
// setup edit buffer and the master object.
class QorClass final : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    static constexpr int channelCount = 16;

    QorClass() = default;
    ~QorClass() override;

    // Creates the model objects in the order the rest of the program expects to find them.
    void createModelObjects();

    // Loads a type's bank from the user's bank file when there is a usable one, else from the
    // factory image. Types without a bank here do nothing.
    void loadBank (int typeCode);

    // Installs the banks read at start, in their order, each as its read ends, and puts setup 1
    // into the setup edit buffer. The one wait of the start for its banks: the engine calls it
    // before it opens any MIDI port, so that nothing the input thread touches is ever missing.
    void loadStartUpBanks (std::unique_ptr<StartUpBankReads> reads);

    // Gives a bank made ready elsewhere (perhaps on another thread) to its store and records
    // a user file that could not be used, or of which some objects could not be read.
    void installBank (PreparedBank prepared);

    // Writes every bank that is kept in a user file and changed since it was loaded or last
    // written back to it, in the fixed order, and returns the files that could not be written
    // (each also recorded in fileProblems). Files left unread at start are never written. A
    // bank saved over another instance's changes to the same objects is returned as well.
    juce::Array<FileProblem> writeUserBanks();

    // The text the instrument shows for a value under a display format code. Never fails:
    // every pair gives a text, possibly empty. Object-reference codes (2001 and above) read
    // names from the banks; the others touch only constant tables.
    juce::String formatValue (int code, int value) const;

    // The bank of a type code, or nullptr.
    ObjBankClass* bankFor (int typeCode);
    const ObjBankClass* bankFor (int typeCode) const;

    // Replaces output with the named-controller list of a program as stored in the bank, the
    // part of its table block that the instrument takes in a table write. Empty for an
    // absent program.
    void getProgramVpt (int programNumber, juce::MemoryBlock& output) const;

    juce::OwnedArray<ObjProgramEditClass> editBuffers;
    FIFO_Class* mailbox = nullptr;
    ObjProgramBankClass* programBank = nullptr;
    int currentSetup = 1;
    ObjSetupBankClass* setupBank = nullptr;
    ObjMultiClass* setupEditBuffer = nullptr;
    ObjFXChainClass* fxChainBank = nullptr;
    ObjMasterClass* master = nullptr;

    ObjKeyMapClass keyMaps;
    ObjArpClass arpPresets;
    ObjPatIntClass intonationTables;
    ObjPatShiftClass shiftPatterns;
    ObjPatVelClass velocityPatterns;
    ObjAlgClass algorithms;
    ObjSampleClass samples;
    ObjSongClass songs;

    ParDes parDes;

    // The files of this session that could not be read or written, for the user to be told.
    FileProblems fileProblems;

private:
    std::unique_ptr<FIFO_Class> ownedMailbox;
    std::unique_ptr<ObjProgramBankClass> ownedProgramBank;
    std::unique_ptr<ObjSetupBankClass> ownedSetupBank;
    std::unique_ptr<ObjMultiClass> ownedSetupEditBuffer;
    std::unique_ptr<ObjFXChainClass> ownedFxChainBank;
    std::unique_ptr<ObjMasterClass> ownedMaster;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QorClass)
};
