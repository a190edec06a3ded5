#include "MainComp.h"

#include "DraxonAudioProcessor.h"

MainComp::MainComp (DraxonAudioProcessor& p)
    : processor (p)
{
    setSize (1024, 768);
}

MainComp::~MainComp() = default;

void MainComp::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff1a1a1e)); }
