/*
 * Opens, resizes and closes the plug-in's editor as a host would, and checks what outlives it. The
 * processor keeps the editor's size, the connection to the instrument and the unsaved data, so
 * editors may come and go without touching any of them. Files are written and ports closed only
 * when the processor itself is destroyed. While an editor is open, it empties the engine's queue
 * on the message thread.
 */
#include "ProcessorFixture.h"

#include "app/DraxonAudioProcessorEditor.h"

class ProcessorEditor : public ProcessorFixture
{
protected:
    // The caller owns the editor; setting the pointer to null closes it.
    std::unique_ptr<DraxonAudioProcessorEditor> openEditor()
    {
        return std::unique_ptr<DraxonAudioProcessorEditor> (
            dynamic_cast<DraxonAudioProcessorEditor*> (processor->createEditor()));
    }
};

TEST_F (ProcessorEditor, ANewEditorHoldsTheMainEditorAtTheStoredSize)
{
    auto& p = start();
    EXPECT_TRUE (p.hasEditor());
    auto editor = openEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1028, 730));
    EXPECT_EQ (editor->getMainComp().getBounds(), editor->getLocalBounds());
    // The 16 by 16 corner sits at the bottom right: 1028 - 16 = 1012 and 730 - 16 = 714.
    EXPECT_EQ (editor->getResizeCorner().getBounds(), juce::Rectangle<int> (1012, 714, 16, 16));
    EXPECT_TRUE (editor->isResizable());
}

TEST_F (ProcessorEditor, ResizingStaysWithinItsLimitsAndIsKeptForTheNextEditor)
{
    auto& p = start();
    auto editor = openEditor();
    auto* limits = editor->getConstrainer();
    ASSERT_NE (limits, nullptr);

    // The first two sizes are pulled to the smallest and largest allowed, the third is taken as
    // asked. It stands last on purpose of the checks below, which expect 800 by 600 to be stored.
    const std::pair<juce::Rectangle<int>, juce::Rectangle<int>> cases[] = {
        { { 0, 0, 100, 100 }, { 0, 0, 452, 150 } },
        { { 0, 0, 2000, 2000 }, { 0, 0, 1233, 1092 } },
        { { 0, 0, 800, 600 }, { 0, 0, 800, 600 } },
    };
    for (const auto& [asked, allowed] : cases)
    {
        // The flags say that the bottom and right edges are being dragged, so the top left corner
        // stays in place when the size is corrected.
        limits->setBoundsForComponent (editor.get(), asked, false, false, true, true);
        EXPECT_EQ (editor->getBounds(), allowed);
        EXPECT_EQ (editor->getMainComp().getBounds(), editor->getLocalBounds());
    }
    EXPECT_EQ (p.editorWidth, 800);
    EXPECT_EQ (p.editorHeight, 600);

    // Destroys the old editor before making the next, which can then get its size only from the
    // processor.
    editor = nullptr;
    editor = openEditor();
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 600);
}

TEST_F (ProcessorEditor, ClosingTheEditorKeepsTheInstrumentConnectedAndWritesNothing)
{
    auto& p = start();
    ASSERT_EQ (devices.openOutputCount (zerva.outputId), 1);
    engine().qor.programBank->store.markStandingInForFile();
    // Two rounds show that a second editor also leaves the ports open once each, neither closed
    // nor opened again.
    for (int round = 0; round < 2; ++round)
    {
        auto editor = openEditor();
        editor = nullptr;
    }
    EXPECT_NE (engine().getPortHolder(), nullptr);
    EXPECT_EQ (devices.openInputCount (zerva.inputId), 1);
    EXPECT_EQ (devices.openOutputCount (zerva.outputId), 1);
    EXPECT_FALSE (programDataFile().exists());

    // The instrument is still reached, and the host's MIDI still finds no editor left behind.
    // Each editor asked the instrument who it is; that exchange ends first.
    ASSERT_TRUE (waitUntilQuiet (zerva, engine()));
    EXPECT_NE (sentAfter ([&] { p.setParameterValue (10, 3); }), "");
    juce::AudioBuffer<float> audio (0, 16);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    host.run ([&] { p.processBlock (audio, midi); });

    // The processor writes the user's files once, when it goes.
    processor = nullptr;
    EXPECT_TRUE (programDataFile().existsAsFile());
    EXPECT_EQ (devices.openOutputCount (zerva.outputId), 0);
}

TEST_F (ProcessorEditor, TheMainEditorDrainsTheQueuesOnTheMessageThread)
{
    auto& p = start();
    auto editor = openEditor();
    juce::AudioBuffer<float> audio (0, 16);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    host.run ([&] { p.processBlock (audio, midi); });
    // The test never drains the queue itself, so it can only become empty through the open editor
    // while messages are pumped.
    EXPECT_TRUE (pumpUntil ([&] { return engine().midiEventQueue.size() == 0; }));
}
