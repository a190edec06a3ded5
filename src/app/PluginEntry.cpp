// What the plug-in client calls to create the processor. The desktop application never refers
// to it, so its program does not contain it.

#include "DraxonAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new DraxonAudioProcessor(); }
