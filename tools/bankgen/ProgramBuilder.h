#pragma once

#include "Bytes.h"
#include "FactoryContext.h"

#include <cstddef>
#include <string>
#include <vector>

namespace bankgen
{

    class Random;

    // One entry of a program's named-controller list.
    struct NamedController
    {
        int controller; // MIDI controller number the entry names
        int value;      // 0..127, or 0xFFFF for none
        std::string text;
        std::size_t textBytes; // the stored length: the text, then zero bytes
    };

    // One row of a program's parameter table: four signed bytes.
    struct ParameterRow
    {
        int destination;
        int parameterId;
        int value;
        int controller;
    };

    // Everything about a program's structure that decides where its bytes go.
    struct ProgramShape
    {
        int layers = 1;
        int category = 1;
        int variant = 1;
        bool organ = false;
        std::vector<NamedController> controllers;
        std::vector<ParameterRow> rows;

        std::size_t controllerListBytes() const;
        std::size_t vptBytes() const;        // named-controller list plus parameter table
        std::size_t structuralBytes() const; // up to the end of the parameter table
    };

    // A shape of random layer count, controllers and rows that fits a record of `recordBytes`.
    ProgramShape fitProgramShape (std::size_t recordBytes, Random& random);

    // `count` named controllers whose stored texts take exactly `textBytesTotal` bytes.
    std::vector<NamedController> namedControllersFilling (int count, std::size_t textBytesTotal, Random& random);

    std::vector<ParameterRow> parameterRows (int count, const std::vector<NamedController>& controllers,
                                             Random& random);

    // Writes the whole record: name, header, layers, the virtual parameter table block and the
    // further program data that fills the record to its planned size.
    void writeProgram (RecordWriter& record, const std::string& name, const ProgramShape& shape, Random& random,
                       const FactoryContext& context);

    void buildProgram (RecordWriter& record, Random& random, const FactoryContext& context);

} // namespace bankgen
