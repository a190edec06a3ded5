#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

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

    // Loads the banks read at start, in their order, each as soon as its read is done, and
    // calls `programBankArrived` once the program bank is in place. Two arrive later, at their
    // first use at the latest, while their reads go on: the setup bank, which Program mode, the
    // first screen after the start-up panel, does not show (18 MB for a full bank, held until
    // readStartUpBanks when large), with setup 1 in the setup edit buffer; and the program
    // bank, when its read was held back (30 MB for a full bank), which the start-up panel
    // does not show.
    void loadStartUpBanks (std::unique_ptr<StartUpBankReads> reads, std::function<void()> programBankArrived = {});

    // Lets the reads of what loadStartUpBanks left to arrive begin, if they were held; once
    // every future returned is ready, settleStartUpBanks waits for nothing (none once all have
    // arrived).
    std::vector<std::shared_future<void>> readStartUpBanks();

    // Installs a bank loadStartUpBanks left to arrive, waiting for its read (nothing for any
    // other type, or once it has arrived). Every use of the program bank, the setup bank or the
    // setup edit buffer calls it first, on whichever thread (the MIDI input thread writes the
    // instrument's setup replies into the edit buffer), so that nothing ever sees them before
    // they have arrived and no save writes a file that was not read whole.
    void settleStartUpBank (int typeCode);
    // All of them: the application calls it once the editor has first been painted and the
    // reads are done.
    void settleStartUpBanks();
    // Whether settling a type's bank would wait for nothing: it has arrived, or its read ended.
    bool startUpBankReady (int typeCode) const;
    // The end of the read of a bank still arriving; ready at once for one that has arrived, or
    // for any other type.
    std::shared_future<void> startUpReadEnded (int typeCode) const;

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

    // A pointer to one of the objects that loadStartUpBanks leaves to arrive: every use settles
    // its bank first.
    template <typename Object> class SettledPointer
    {
    public:
        SettledPointer (QorClass& owner, int bankTypeCode) noexcept
            : qor (owner)
            , typeCode (bankTypeCode)
        {
        }
        SettledPointer& operator= (Object* o) noexcept
        {
            object = o;
            return *this;
        }
        Object* get() const
        {
            qor.settleStartUpBank (typeCode);
            return object;
        }
        Object* operator->() const { return get(); }
        Object& operator*() const { return *get(); }
        operator Object*() const { return get(); }

    private:
        QorClass& qor;
        int typeCode;
        Object* object = nullptr;
    };

    juce::OwnedArray<ObjProgramEditClass> editBuffers;
    FIFO_Class* mailbox = nullptr;
    SettledPointer<ObjProgramBankClass> programBank{ *this, ObjTypeCode::program };
    int currentSetup = 1;
    SettledPointer<ObjSetupBankClass> setupBank{ *this, ObjTypeCode::setup };
    SettledPointer<ObjMultiClass> setupEditBuffer{ *this, ObjTypeCode::setup };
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
    // A bank loadStartUpBanks leaves to arrive. Once `arrived` is set, settling it takes no
    // lock; until then the first thread to settle it installs it under settling, the others
    // wait for it there.
    struct Arrival
    {
        explicit Arrival (int bankTypeCode) noexcept
            : typeCode (bankTypeCode)
        {
        }
        const int typeCode;
        std::atomic<bool> arrived{ true };
        std::shared_future<void> readEnded;
    };
    Arrival* arrivalOf (int typeCode);
    const Arrival* arrivalOf (int typeCode) const;
    // The install of an arriving bank, under settling.
    void arrive (Arrival& arrival);

    std::array<Arrival, 2> arrivals{ { Arrival (ObjTypeCode::program), Arrival (ObjTypeCode::setup) } };
    // The reads of the banks still arriving, until all have been settled.
    std::unique_ptr<StartUpBankReads> banksArriving;
    std::function<void()> programBankArrived;
    std::recursive_mutex settling;
    std::unique_ptr<FIFO_Class> ownedMailbox;
    std::unique_ptr<ObjProgramBankClass> ownedProgramBank;
    std::unique_ptr<ObjSetupBankClass> ownedSetupBank;
    std::unique_ptr<ObjMultiClass> ownedSetupEditBuffer;
    std::unique_ptr<ObjFXChainClass> ownedFxChainBank;
    std::unique_ptr<ObjMasterClass> ownedMaster;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QorClass)
};
