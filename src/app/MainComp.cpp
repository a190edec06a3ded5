#include "MainComp.h"

MainComp::MainComp (DraxonAudioProcessor& p)
    : processor (p)
{
    setOpaque (true);
    setSize (1024, 768);
    processor.getEngine().addStateListener (this);
}

// The ports, the port holder and the files belong to the processor, which outlives its
// editors inside a host: closing an editor leaves the instrument connected and writes nothing.
MainComp::~MainComp()
{
    processor.getEngine().removeStateListener (this);
    cancelPendingUpdate();
}

void MainComp::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff1a1a1e)); }

// Takes each queue's words in one step, MIDI events first, so that nothing queued meanwhile is
// lost; the screens that show them join as they are built.
void MainComp::handleAsyncUpdate()
{
    auto& engine = processor.getEngine();
    const auto midiEvents = engine.midiEventQueue.drain();
    const auto rowEvents = engine.rowEventQueue.drain();
    juce::ignoreUnused (midiEvents, rowEvents);
}
