#include "MidiEngineFixture.h"
#include "midi/PortsFile.h"

// The instrument may speak the moment the engine opens its port on it, and the input thread then
// selects programs from the program bank and writes setup replies into the setup edit buffer. Every
// bank the start reads is in place before that port opens: the input thread never installs one,
// nor waits for a file.
namespace
{
    // The loopback devices, with a look at the engine each time it opens an input.
    class InputOpeningWatch final : public MidiDeviceBackend
    {
    public:
        InputOpeningWatch (MidiDeviceBackend& watched, std::function<void()> opening)
            : devices (watched)
            , whenInputOpens (std::move (opening))
        {
        }

        juce::Array<juce::MidiDeviceInfo> availableInputs() override { return devices.availableInputs(); }
        juce::Array<juce::MidiDeviceInfo> availableOutputs() override { return devices.availableOutputs(); }
        std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier,
                                                  juce::MidiInputCallback* callback) override
        {
            whenInputOpens();
            return devices.openInput (identifier, callback);
        }
        std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override
        {
            return devices.openOutput (identifier);
        }

    private:
        MidiDeviceBackend& devices;
        std::function<void()> whenInputOpens;
    };
} // namespace

using StartUpBanks = MidiEngineFixture;

TEST_F (StartUpBanks, EveryBankIsInPlaceBeforeTheInputPortOpens)
{
    // A bank file that cannot be used is told as its bank is installed: what has been told when
    // the port opens says which banks are in place by then.
    ASSERT_TRUE (programFolder().createDirectory());
    for (const auto& file : { programDataFile(), setupDataFile() })
        ASSERT_TRUE (file.replaceWithText ("not a bank of any kind"));
    writePortsFile (PortsFile::encode ({ "Zerva USB MIDI", "Zerva USB MIDI", "NONE" }));

    int inputsOpened = 0;
    juce::Array<juce::File> toldByThen;
    InputOpeningWatch watch (devices,
                             [&]
                             {
                                 ++inputsOpened;
                                 for (const auto& problem : engine->getFileProblems().unread())
                                     toldByThen.add (problem.file);
                             });
    const MidiDeviceBackend::ScopedOverride useWatch (watch);
    start();

    ASSERT_EQ (inputsOpened, 1) << "the saved input opened as the engine started";
    EXPECT_TRUE (toldByThen.contains (programDataFile())) << "the program bank was not in place";
    EXPECT_TRUE (toldByThen.contains (setupDataFile())) << "the setup bank was not in place";
}
