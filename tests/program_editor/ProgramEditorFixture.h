#pragma once

#include "app/MainCompFixture.h"
#include "format/ProgramLayout.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramVuxEdit.h"

// A processor on the simulated instrument, with helpers that build program bytes and put
// them into a channel's edit buffer.
class ProgramEditorFixture : public MainCompFixture
{
protected:
    void SetUp() override
    {
        MainCompFixture::SetUp();
        makeProcessor();
    }

    // A program of the given layer count with the common bytes given as { offset, value }.
    static juce::MemoryBlock programBytes (int layers, std::initializer_list<std::pair<int, int>> bytes = {})
    {
        const int held = juce::jlimit (0, ProgramLayout::maxLayers, layers);
        juce::MemoryBlock program ((size_t) (ProgramLayout::firstLayer + ProgramLayout::layerSize * held + 8), true);
        program.copyFrom ("Test Program", 0, 12);
        program[60] = (char) layers;
        for (const auto& [offset, value] : bytes)
            program[(size_t) offset] = (char) value;
        return program;
    }

    // Sets bytes of layer i inside a program.
    static void setLayerBytes (juce::MemoryBlock& program, int layer, std::initializer_list<std::pair<int, int>> bytes)
    {
        for (const auto& [offset, value] : bytes)
            program[(size_t) (ProgramLayout::firstLayer + ProgramLayout::layerSize * layer + offset)] = (char) value;
    }

    void load (int channel, const juce::MemoryBlock& program)
    {
        engine().qor.editBuffers[channel]->setProgramData (program);
    }

    juce::MemoryBlock bufferBytes (int channel) { return engine().qor.editBuffers[channel]->getProgramData(); }
    int bufferByte (int channel, int offset) { return (uint8_t) bufferBytes (channel)[(size_t) offset]; }

    // The user's change of a control: shown, queued as an edit, sent.
    static void edit (MarvolenCont& control, int value) { control.setParamValueNotify (value, true, true); }

    static juce::Array<int> contentArea() { return { 16, 64, 992, 704 }; }
};
