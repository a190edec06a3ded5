#pragma once

#include <juce_core/juce_core.h>

class ObjStore;

// What a display shows of a program: its category with the picture row, its name, the
// category's name and the mark of its voice ("Vux" for an organ-mode program, else "Plio").
// A program whose record is too short to carry them shows category 0 and an empty name.
struct ProgramFace
{
    int category = 0;
    int pictureRow = 0;
    juce::String name;
    juce::String categoryText;
    juce::String mark;

    static ProgramFace of (const ObjStore& programs, int program);
};
