// Loads the built VST3 the way a host does, through JUCE's own VST3 hosting, and checks what a
// host sees: parameters, programs, state, block processing and the editor.
//
// Run by tests/plugin/run_host_test.sh with HOME in a fresh folder and, for the editor, a
// virtual X server of its own.

#include <gtest/gtest.h>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "ScreenGrab.h"

namespace juce
{
    // JUCE's own one-step dispatch (its plug-in wrappers declare it the same way): what the
    // message loop runs, available without nested loops.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
    // Both paths come from macros that the build has to define as strings.
    const juce::File vst3Bundle{ ZERVA_VST3_BUNDLE };
    const juce::File screenshotFile{ ZERVA_PLUGIN_SCREENSHOT };

    // Runs the message loop for about ms milliseconds. The time is checked between messages, so a
    // slow handler can make it last longer.
    void pump (int ms)
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + ms;
        // The argument true makes the dispatch return at once when nothing is pending. The short
        // sleep then keeps the loop from spinning.
        while (juce::Time::getMillisecondCounterHiRes() < end)
            if (!juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
    }

    // Returns true as soon as the condition holds, without pumping if it already does. Otherwise
    // it pumps in 10 ms slices until the timeout has passed, so changes that arrive through the
    // message loop get a chance to happen.
    bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
        while (!condition())
        {
            if (juce::Time::getMillisecondCounter() > deadline)
                return false;
            pump (10);
        }
        return true;
    }

    // Accepts a local display written as a colon and digits: ":99" passes, while ":0.0" or a
    // display with a host name does not, and the editor test is then skipped.
    bool hasDisplay()
    {
        const char* display = std::getenv ("DISPLAY");
        return display != nullptr && juce::String (display).startsWith (":") &&
               juce::String (display).substring (1).containsOnly ("0123456789");
    }

    // The component state a host keeps for the plug-in: the plug-in's own chunk inside JUCE's
    // host state.
    std::unique_ptr<juce::XmlElement> hostState (juce::AudioPluginInstance& plugin)
    {
        juce::MemoryBlock state;
        plugin.getStateInformation (state);
        // The result is null when the bytes are not JUCE's binary form of XML, so a caller has to
        // check it or rely on a valid state.
        return juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    }

    juce::MemoryBlock componentState (const juce::XmlElement& state)
    {
        juce::MemoryBlock bytes;
        // Without an IComponent child the block stays empty, which the size checks in the state
        // test catch.
        if (const auto* component = state.getChildByName ("IComponent"))
            bytes.fromBase64Encoding (component->getAllSubText());
        return bytes;
    }

    // A window that holds the hosted editor, as a host's plug-in window does.
    class HostWindow final : public juce::DocumentWindow
    {
    public:
        explicit HostWindow (juce::AudioProcessorEditor* editor)
            : juce::DocumentWindow ("Zerva Controller (hosted)", juce::Colours::black, 0)
        {
            setUsingNativeTitleBar (false);
            setTitleBarHeight (0);
            // The window takes ownership of the editor and fits itself to the editor's size, so
            // deleting the window deletes the editor too.
            setContentOwned (editor, true);
            setTopLeftPosition (20, 20);
            setVisible (true);
        }
        // Nothing to do here: the tests close the window by resetting their pointer to it.
        void closeButtonPressed() override {}
    };
} // namespace

// Each test gets its own plug-in instance, found by scanning the bundle and created from the
// description, as a host does it. When a fatal check in SetUp() fails, the test body is not run,
// so the bodies can use plugin without a null check.
class HostedVst3 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked first, so that a bundle that was not built is reported with its path and not as
        // an empty scan.
        ASSERT_TRUE (vst3Bundle.isDirectory()) << vst3Bundle.getFullPathName();
        juce::OwnedArray<juce::PluginDescription> types;
        format.findAllTypesForFile (types, vst3Bundle.getFullPathName());
        // The creation below uses types[0], so this has to stop the setup when the scan finds
        // nothing.
        ASSERT_EQ (types.size(), 1);
        EXPECT_EQ (types[0]->name, "Zerva Controller");
        EXPECT_TRUE (types[0]->isInstrument == false);

        juce::String error;
        // The rate and block size match those that the block test later passes to prepareToPlay().
        plugin = format.createInstanceFromDescription (*types[0], 44100.0, 256, error);
        ASSERT_NE (plugin, nullptr) << error;
    }

    void TearDown() override { plugin = nullptr; }

    // Declared before the plug-in, so the format is destroyed after the instance it created.
    juce::VST3PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

TEST_F (HostedVst3, EveryRowIsAParameterWithNameValueAndText)
{
    const auto& params = plugin->getParameters();
    // The list may be longer than the rows, so only a minimum is required. It also guards the
    // fixed indices used below.
    ASSERT_GE (params.size(), 2314);

    // Controller rows start at 256 with 128 for each channel: controller 7 of channel 2 is 256 +
    // 128 + 7 = 391. Sixteen channels end at 2303, just before the rows for the whole instrument,
    // such as Playing Mode at 2305.
    const std::pair<int, const char*> names[] = {
        { 9, "Pan Ch.1" },      { 10, "Level Ch.1" },     { 255, "Program No. Ch.16" },
        { 391, "MIDI 7 Ch.2" }, { 2305, "Playing Mode" }, { 2312, "Multi Bank No" }
    };
    for (const auto& [index, name] : names)
        EXPECT_EQ (params[index]->getName (100), name) << index;

    for (int i = 0; i < 2314; ++i)
    {
        // A host sees values scaled to 0 to 1, whatever range the row has inside the plug-in.
        const auto value = params[i]->getValue();
        EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << i << " " << value;
    }
    // Program mode at the start: the lower end of the mode's range, shown as text.
    EXPECT_FLOAT_EQ (params[2305]->getValue(), 0.0f);
    EXPECT_NE (params[2305]->getCurrentValueAsText(), "");
    EXPECT_NE (params[11]->getCurrentValueAsText(), "");
}

TEST_F (HostedVst3, TheArrangementsAreTheProgramsAndOneCanBeRecalled)
{
    ASSERT_EQ (plugin->getNumPrograms(), 64);
    // Stored names are padded with spaces to 24 characters, so the padding is trimmed before
    // comparing.
    EXPECT_EQ (plugin->getProgramName (0).trimEnd(), "EDM");
    EXPECT_EQ (plugin->getProgramName (1).trimEnd(), "Hip Hop");
    EXPECT_EQ (plugin->getProgramName (2).trimEnd(), "Rock");
    for (int n = 3; n < 64; ++n)
        EXPECT_EQ (plugin->getProgramName (n), "------------------------") << n;

    plugin->setCurrentProgram (2);
    // The change may need the message loop to take effect, so it is awaited and not read at once.
    EXPECT_TRUE (pumpUntil ([&] { return plugin->getCurrentProgram() == 2; }));
    // Rock puts program 14 on channel 1: the program row reads it back.
    EXPECT_TRUE (pumpUntil ([&] { return plugin->getParameters()[11]->getCurrentValueAsText().contains ("14"); }))
        << plugin->getParameters()[11]->getCurrentValueAsText();
}

TEST_F (HostedVst3, TheStateIsReadChangedAndRestored)
{
    const auto original = hostState (*plugin);
    ASSERT_NE (original, nullptr);
    const auto bank = componentState (*original);
    // The chunk is a 27-byte head and 64 arrangements of 300 bytes: 27 + 64 * 300 = 19227.
    ASSERT_GE (bank.getSize(), 19227u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) bank.getData(), 17), "Zerva_Plugin_Bank");

    // Arrangement 5 renamed inside the plug-in's own chunk, handed back as a host would.
    auto renamed = bank;
    // Arrangement 5, counted from 0, starts at 27 + 1500 = 1527 with its name. Exactly 24 bytes
    // are copied, without a terminating zero, so the data after the name stay as they were.
    renamed.copyFrom ("Changed by the host     ", 27 + 5 * 300, 24);
    // A copy is changed, because the original is needed again for the restore at the end.
    auto changed = std::make_unique<juce::XmlElement> (*original);
    // The old text has to go first: addTextElement() appends, and two encoded chunks in a row
    // would not decode to the new bank.
    changed->getChildByName ("IComponent")->deleteAllTextElements();
    changed->getChildByName ("IComponent")->addTextElement (renamed.toBase64Encoding());
    juce::MemoryBlock changedState;
    juce::AudioProcessor::copyXmlToBinary (*changed, changedState);
    plugin->setStateInformation (changedState.getData(), (int) changedState.getSize());
    // The state is asked of the plug-in again, so this shows what it took over and not just what
    // was sent.
    const auto afterChange = componentState (*hostState (*plugin));
    ASSERT_GE (afterChange.getSize(), 19227u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) afterChange.getData() + 27 + 5 * 300, 24),
               "Changed by the host     ");

    juce::MemoryBlock originalState;
    juce::AudioProcessor::copyXmlToBinary (*original, originalState);
    plugin->setStateInformation (originalState.getData(), (int) originalState.getSize());
    // The whole bank is compared, so restoring must bring back every byte and not only the name.
    EXPECT_EQ (componentState (*hostState (*plugin)), bank);
}

TEST_F (HostedVst3, MidiBlocksPassTheAudioAndLeaveNoMidi)
{
    // The buses start disabled: a host that passes audio enables them.
    if (plugin->getTotalNumInputChannels() == 0)
    {
        ASSERT_TRUE (plugin->enableAllBuses());
    }
    ASSERT_EQ (plugin->getTotalNumInputChannels(), 2);
    ASSERT_EQ (plugin->getTotalNumOutputChannels(), 2);
    // Comes after the buses are enabled, so that the plug-in is prepared with its final channel
    // layout.
    plugin->prepareToPlay (44100.0, 256);

    for (int block = 0; block < 8; ++block)
    {
        juce::AudioBuffer<float> audio (2, 256);
        // The phase runs on from block to block, and the second channel has twice the frequency of
        // the first. Swapped channels or a repeated block would therefore not match.
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 256; ++i)
                audio.setSample (ch, i, std::sin ((float) (i + block * 256) * 0.01f * (float) (ch + 1)) * 0.5f);
        // processBlock() works in place, so the input has to be copied before the call to have
        // something to compare with.
        const juce::AudioBuffer<float> input (audio);

        // Notes, a controller and a pitch wheel on two channels, all at sample positions inside
        // the 256-sample block.
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60 + block, (juce::uint8) 100), 0);
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 64), 10);
        midi.addEvent (juce::MidiMessage::pitchWheel (2, 9000), 20);
        midi.addEvent (juce::MidiMessage::noteOff (1, 60 + block), 200);

        plugin->processBlock (audio, midi);
        // The buffer is both input and output: events left in it would reach the host as MIDI sent
        // by the plug-in.
        EXPECT_TRUE (midi.isEmpty()) << block;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 256; ++i)
                ASSERT_EQ (audio.getSample (ch, i), input.getSample (ch, i)) << block << " " << ch << " " << i;
    }
    plugin->releaseResources();
}

TEST_F (HostedVst3, TheEditorOpensResizesAndReopensAtItsNewSize)
{
    if (!hasDisplay())
        GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE (plugin->hasEditor());

    ignoreXErrors();
    auto window = std::make_unique<HostWindow> (plugin->createEditorIfNeeded());
    // Opening the editor can swap the X error handler again, so the call is repeated after each
    // creation.
    ignoreXErrors();
    // The window owns this editor, so the pointer is valid only until the window is reset.
    auto* editor = dynamic_cast<juce::AudioProcessorEditor*> (window->getContentComponent());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), 1028);
    EXPECT_EQ (editor->getHeight(), 730);

    // Let the plug-in's own window appear and draw inside the host's.
    pump (1500);
    screenshotFile.getParentDirectory().createDirectory();
    // Taken after the pump, when the window has had time to appear at its place on the screen.
    const auto area = window->getScreenBounds();
    EXPECT_TRUE (grabScreenArea (area, screenshotFile)) << screenshotFile.getFullPathName();

    editor->setSize (800, 600);
    pump (500);
    EXPECT_EQ (editor->getWidth(), 800);
    // Deletes the editor as well. This has to happen before the next createEditorIfNeeded(), which
    // would otherwise return the editor that is still open.
    window = nullptr;
    pump (300);

    window = std::make_unique<HostWindow> (plugin->createEditorIfNeeded());
    ignoreXErrors();
    editor = dynamic_cast<juce::AudioProcessorEditor*> (window->getContentComponent());
    ASSERT_NE (editor, nullptr);
    // This is a new editor, so the size can only come from what the plug-in remembered after the
    // first one was deleted.
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 600);
    pump (500);
    window = nullptr;
    pump (300);
}

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    // Starts JUCE's message system before any test runs and shuts it down only after
    // RUN_ALL_TESTS() has returned its result.
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
