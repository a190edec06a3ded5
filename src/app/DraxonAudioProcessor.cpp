#include "DraxonAudioProcessor.h"

DraxonAudioProcessor::DraxonAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    // The value controls draw their knobs and slider thumbs from these; the panel and frame
    // sets of the skin load themselves when first drawn.
    engine.skinImages.loadImages();
    engine.initialise();
}

DraxonAudioProcessor::~DraxonAudioProcessor() = default;

void DraxonAudioProcessor::prepareToPlay (double newSampleRate, int samplesPerBlock)
{
    engine.sampleRate = newSampleRate;
    engine.blockSize = samplesPerBlock;
}
