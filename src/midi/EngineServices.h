#pragma once

#include <array>
#include <functional>
#include <memory>

#include "../controlmap/ControlMap.h"
#include "../events/ParameterPort.h"
#include "../model/BankListings.h"
#include "../model/ProgramBuffers.h"
#include "../model/SetupBuffer.h"
#include "../skin/FeelAndLook.h"
#include "../skin/StsResor.h"

namespace juce
{
    class PopupMenu;
}
class FileProblems;
class ObjectTransferExchange;
class PortScan;
class TransferMode;
class WriteExchange;

// What a screen may ask of the MIDI engine, and nothing more: the faces of the object model it
// shows and edits (the program edit buffers, the setup edit buffer, the banks' listings), the
// port its parameter controls send through, the skin it draws with, the few messages it sends
// the instrument itself, and the bits of the engine's state it follows. The engine implements
// it; screens hold this and never the engine, so that a screen can neither reach the engine's
// ports, queues, locks, bank files and start-up nor depend on how the engine keeps its state.
class EngineServices
{
public:
    // Shows a value menu and returns the chosen item id (0 for dismissed); a test puts one in
    // to answer in place of the user.
    using ValueMenuRunner = std::function<int (const juce::PopupMenu& menu)>;
    // A value menu's item id is its value plus this (a dismissed menu's 0 stands for -1000).
    static constexpr int valueMenuIdOffset = 1000;

    virtual ~EngineServices() = default;

    //==============================================================================
    // The model, through the faces made for screens: every edit a screen makes to an edit
    // buffer goes through one of them or through the parameter port.
    virtual ProgramBuffers& programBuffers() noexcept = 0;
    virtual const ProgramBuffers& programBuffers() const noexcept = 0;
    virtual SetupBuffer& setupBuffer() noexcept = 0;
    virtual BankListings& listings() noexcept = 0;
    virtual ControlMap& controls() noexcept = 0;
    // The 32 favourites slots as the favourites file keeps them.
    virtual juce::MemoryBlock& favouriteSlots() noexcept = 0;
    virtual void loadFavorites() = 0;
    // False when nothing was written.
    virtual bool saveFavorites() = 0;
    // A copy of the controllers a channel's program assigns, one list per table subsystem;
    // safe while the input thread rebuilds them.
    virtual std::array<juce::Array<int>, 4> programControllerLists (int channel) const = 0;

    // The port every parameter control sends through.
    virtual ParameterPort& parameters() noexcept = 0;

    // The skin: framed panel backgrounds, and the film strips and thumbs of the value controls.
    virtual FeelAndLook& panelLook() noexcept = 0;
    virtual StsResor& controlImages() noexcept = 0;

    //==============================================================================
    // Messages to the instrument
    // Bytes in the placeholder layout (four bytes the frame replaces, command at 4, F7 last).
    virtual void sendSysex (const void* data, int size) = 0;
    // Channels 1-16; 0 counts as 1.
    virtual void sendNoteOn (int channel, int note, int velocity) = 0;
    virtual void sendNoteOff (int channel, int note) = 0;
    virtual void sendCategoryParameter (int channel, int element, int value) = 0;
    // Puts a zone into the setup edit buffer and sends it; false with nothing done for an empty
    // zone or one beyond the setup's zones.
    virtual bool storeZone (const juce::MemoryBlock& zone, int zoneIndex) = 0;
    // Duplicates or deletes the current zone of the instrument's setup.
    virtual void sendRemoteCommand (int command, int value) = 0;
    // Sets a control-map row with the side effects of its type, sends it when asked, announces it.
    virtual void setRowValue (int row, int value, bool transmit) = 0;

    // The exchanges a dialog runs with the instrument, each made for the dialog that owns it:
    // receiving a range of objects, storing an edited program or setup (objectType and channel as
    // WriteExchange takes them), the receive window's transfer mode, the search for the port.
    virtual std::unique_ptr<ObjectTransferExchange> makeObjectTransfer() = 0;
    virtual std::unique_ptr<WriteExchange> makeWriteExchange (int objectType, int channel) = 0;
    virtual std::unique_ptr<TransferMode> makeTransferMode() = 0;
    virtual std::unique_ptr<PortScan> makePortScan() = 0;

    //==============================================================================
    // The engine's state
    // The channel (1-16) the program plays and edits on.
    virtual int currentChannelNumber() const noexcept = 0;
    // Makes channel (1-16) the current one and tells the instrument, whose own keyboard follows.
    virtual void selectCurrentChannel (int channel) = 0;
    // True while a transfer of objects from the instrument runs.
    virtual bool isTransferring() const noexcept = 0;
    // The number of the object last asked for or received from the instrument.
    virtual int transferObjectNumber() const noexcept = 0;
    // The files of this session that could not be read or written, for the user to be told.
    virtual FileProblems& fileProblems() noexcept = 0;
    virtual bool outputOpen() const noexcept = 0;
    // Empty unless a test answers value menus.
    virtual const ValueMenuRunner& valueMenuAnswers() const noexcept = 0;
};

// The parameter port of a screen's services, none for a screen built without them.
inline ParameterPort* parameterPortOf (EngineServices* services) noexcept
{
    return services != nullptr ? &services->parameters() : nullptr;
}
