#include "DraxonAudioProcessor.h"

DraxonAudioProcessor::DraxonAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    engine.initialise();
}

DraxonAudioProcessor::~DraxonAudioProcessor() = default;

void DraxonAudioProcessor::prepareToPlay (double newSampleRate, int samplesPerBlock)
{
    engine.sampleRate = newSampleRate;
    engine.blockSize = samplesPerBlock;
}
