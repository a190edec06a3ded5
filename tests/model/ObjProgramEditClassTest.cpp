#include <gtest/gtest.h>

#include "support/PumpMessages.h"
#include "model/ObjProgramEditClass.h"
#include "support/FactoryModel.h"
#include "support/TempHome.h"
#include "support/TestPrograms.h"

namespace
{
    using TestPrograms::makeProgram;

    std::vector<uint8_t> chars (const char* text) { return std::vector<uint8_t> (text, text + std::strlen (text)); }

    juce::MemoryBlock filled (size_t size, uint8_t value)
    {
        juce::MemoryBlock block (size);
        block.fillWith (value);
        return block;
    }
} // namespace

//==============================================================================
TEST (ProgramEditBuffer, StartsWithThirtyTwoEmptyLayersAndDefaultLists)
{
    ObjProgramEditClass buffer;
    ASSERT_EQ (buffer.layers.size(), 32);
    for (auto* layer : buffer.layers)
        EXPECT_TRUE (layer->layerData.isEmpty());
    EXPECT_EQ (buffer.getProgramSize(), 0u);
    EXPECT_EQ (buffer.vptBlockSize(), 4);
    EXPECT_EQ (buffer.fxParams.program.ids.size(), 39);
    EXPECT_EQ (buffer.fxParams.aux2.names.size(), 39);
    EXPECT_EQ (buffer.fxParams.tableValues.size(), 39);
}

TEST (ProgramEditBuffer, FillsTheProgramsLayersAndKeepsTheRest)
{
    ObjProgramEditClass buffer;
    buffer.setProgramData (makeProgram (5));
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_EQ (buffer.layers[i]->layerData.getSize(), 318u);
        EXPECT_EQ ((int) buffer.layers[i]->layerData[0], i + 1);
    }

    // Fewer layers later: the higher ones keep what they held.
    buffer.setProgramData (makeProgram (2));
    EXPECT_EQ ((int) buffer.layers[1]->layerData[0], 2);
    EXPECT_EQ ((int) buffer.layers[4]->layerData[0], 5);

    // An empty block empties the program but not the layers.
    buffer.setProgramData ({});
    EXPECT_EQ (buffer.getProgramSize(), 0u);
    EXPECT_EQ ((int) buffer.layers[4]->layerData[0], 5);
}

TEST (ProgramEditBuffer, ShortDataFillsLayersWithZerosFromItsEnd)
{
    ObjProgramEditClass buffer;
    auto data = filled (61, 0x55);
    data[60] = 3;
    buffer.setProgramData (data);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (buffer.layers[i]->layerData, filled (318, 0)) << i;

    // A layer cut by the end of the data keeps the bytes that exist.
    auto cut = filled (400, 0x77);
    cut[60] = 1;
    buffer.setProgramData (cut);
    EXPECT_EQ ((int) buffer.layers[0]->layerData[400 - 249 - 1], 0x77);
    EXPECT_EQ ((int) buffer.layers[0]->layerData[400 - 249], 0);
}

TEST (ProgramEditBuffer, LayerCountsOutsideTheThirtyTwoLayers)
{
    struct Case
    {
        int countByte;
        int layersFilled;
    };
    // A count of 0 or a negative byte fills nothing; counts above 32 fill the 32 that exist.
    for (const auto [countByte, layersFilled] :
         { Case{ 0, 0 }, Case{ 0x80, 0 }, Case{ 0xFF, 0 }, Case{ 33, 32 }, Case{ 127, 32 } })
    {
        ObjProgramEditClass buffer;
        auto data = filled (11000, 0x42);
        data[60] = (char) countByte;
        buffer.setProgramData (data);
        int filledCount = 0;
        for (auto* layer : buffer.layers)
            filledCount += layer->layerData.isEmpty() ? 0 : 1;
        EXPECT_EQ (filledCount, layersFilled) << countByte;
        EXPECT_GE (buffer.vptBlockSize(), 4) << countByte;
    }
}

TEST (ProgramEditBuffer, TableBlockFollowsTheLayers)
{
    struct Case
    {
        int layers;
        int rows;
    };
    // 32 layers leave out the zero byte after the last layer.
    for (const auto [layers, rows] : { Case{ 1, 2 }, Case{ 31, 5 }, Case{ 32, 7 } })
    {
        ObjProgramEditClass buffer;
        std::vector<std::array<int8_t, 4>> table ((size_t) rows, { 1, 2, 3, 4 });
        buffer.setProgramData (makeProgram (layers, { { 64, chars ("Sustain Pedal") } }, table));
        EXPECT_EQ (buffer.vptBlockSize(), 4 + 4 * rows) << layers;
        EXPECT_EQ (buffer.vptEntryName (0), "Sustain Pedal") << layers;
    }
}

TEST (ProgramEditBuffer, EntryNames)
{
    ObjProgramEditClass buffer;
    buffer.setProgramData (makeProgram (2, { { 64, { 'S', 'u', 's', 't', 'a', 'i', 'n', 0 } },
                                             { 67, { 'C', 'a', 'f', 0xE9 } },
                                             { 1, { 0, 'M', 0, 'o', 'd' } } }));
    EXPECT_EQ (buffer.vptEntryName (-1), "");
    EXPECT_EQ (buffer.vptEntryName (0), "Sustain");
    EXPECT_EQ (buffer.vptEntryName (1), juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9")));
    EXPECT_EQ (buffer.vptEntryName (2), "Mod");
    // Far beyond the list the walk runs off the data and finds nothing.
    EXPECT_EQ (buffer.vptEntryName (1000000000), "");
}

TEST (ProgramEditBuffer, AShortNamedListHasNoNames)
{
    // One entry of 8 + 4 bytes ends the list at 16: below 20, so it is not a real list.
    ObjProgramEditClass buffer;
    buffer.setProgramData (makeProgram (1, { { 64, chars ("Sust") } }));
    EXPECT_EQ (buffer.vptEntryName (0), "");
}

TEST (ProgramEditBuffer, SetLayerDataReplacesOneLayerAndTellsWhich)
{
    struct Listener final : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
        int calls = 0;
    } listener;

    ObjProgramEditClass buffer;
    buffer.setProgramData (makeProgram (3));
    buffer.addChangeListener (&listener);

    buffer.setLayerData (filled (12, 9), 7);
    EXPECT_EQ (buffer.lastReply, 7);
    EXPECT_EQ (buffer.getLayerData (7), filled (12, 9));
    EXPECT_TRUE (pumpUntil ([&] { return listener.calls == 1; }));

    buffer.setLayerData ({}, 0);
    EXPECT_TRUE (buffer.getLayerData (0).isEmpty());
    EXPECT_EQ (buffer.getProgramSize(), makeProgram (3).getSize()) << "the program data is a separate copy";

    // Layers that do not exist are ignored: no change, no message.
    for (const int layer : { -1, 32, 1000 })
        buffer.setLayerData (filled (4, 1), layer);
    EXPECT_EQ (buffer.lastReply, 0);
    EXPECT_TRUE (pumpUntil ([&] { return listener.calls == 2; }));
    pumpMessagesFor (20);
    EXPECT_EQ (listener.calls, 2);
    buffer.removeChangeListener (&listener);
}

TEST (ProgramEditBuffer, CountsEveryAnnouncedCodeThoughTheMessagesMerge)
{
    ObjProgramEditClass buffer;
    buffer.setProgramData (makeProgram (3));
    const auto before = buffer.announcements();
    // Three layers and an arpeggiator notice before any message is delivered: one change
    // message reaches a listener, the counts still name each code.
    for (const int layer : { 0, 2, 2 })
        buffer.setLayerData (filled (4, 1), layer);
    buffer.announce (36);
    buffer.announce (ObjProgramEditClass::announcedCodes); // beyond the counts: ignored
    const auto after = buffer.announcements();
    EXPECT_EQ (after[0] - before[0], 1u);
    EXPECT_EQ (after[1] - before[1], 0u);
    EXPECT_EQ (after[2] - before[2], 2u);
    EXPECT_EQ (after[36] - before[36], 1u);
    EXPECT_EQ (buffer.lastReply, 2) << "the last code alone would hide the others";
}

TEST (ProgramEditBuffer, ParamNameTakesTheRowsOwnSubsystemsNameFirst)
{
    FxParamLists lists;
    EXPECT_EQ (lists.paramName (0), "") << "no rows";

    // Id 17 is named by every list, each differently; id 23 by the program and AUX 2 only; 99
    // stands in AUX 1 past its count, where it is never looked at.
    const auto fill = [] (FxParamGroup& group, std::initializer_list<std::pair<int, const char*>> entries)
    {
        int i = 0;
        for (const auto& [id, name] : entries)
        {
            group.ids.set (i, id);
            group.names.set (i++, name);
        }
        group.count = i;
    };
    fill (lists.program, { { 5, "Cutoff" }, { 17, "Brightness" }, { 23, "Drive" } });
    fill (lists.insert, { { 17, "Insert Mix" } });
    fill (lists.aux1, { { 17, "Filt Drive" } });
    fill (lists.aux2, { { 17, "Lvrb Mix" }, { 23, "Lvrb Time" } });
    lists.aux1.ids.set (1, 99);
    lists.aux1.names.set (1, "Hidden");

    struct Case
    {
        int destination, id;
        const char* name;
    };
    const Case cases[] = {
        { 1, 17, "Brightness" }, // Synth: the program's own named controllers
        { 2, 17, "Filt Drive" }, // Aux 1
        { 3, 17, "Lvrb Mix" },   // Aux 2
        { 4, 17, "Insert Mix" }, // Prg Insert
        { 3, 23, "Lvrb Time" },  // its own list, though the program's names the id too
        { 2, 23, "Drive" },      // not in its own list: the others in order, the program's first
        { 0, 17, "Brightness" }, // Global has no list of its own
        { 7, 17, "Brightness" }, // nor has a layer insert
        { 2, 99, "" },           // past AUX 1's count, and in no other list
        { 1, 64, "" },
    };
    lists.tableRowCount = (int) std::size (cases);
    for (int i = 0; i < lists.tableRowCount; ++i)
    {
        lists.tableDestinations.set (i, cases[i].destination);
        lists.tableParamIds.set (i, cases[i].id);
    }
    for (int i = 0; i < lists.tableRowCount; ++i)
        EXPECT_EQ (lists.paramName (i), cases[i].name) << "row " << i;
    EXPECT_EQ (lists.paramName (500), "") << "a row past the lists reads id 0, which no list holds here";
}

TEST (ProgramEditBuffer, EditorCategoryNames)
{
    const std::pair<int, const char*> cases[] = { { 0, "-----------" }, { 1, "PIANO" }, { 8, "GUITAR/BASS" },
                                                  { 11, "FM" },         { 12, "12" },   { -1, "-1" } };
    for (const auto& [category, name] : cases)
        EXPECT_EQ (editorCategoryName (category), name) << category;
}

//==============================================================================
TEST (FactoryPrograms, ProgramOneHasItsTableBlockWhereExpected)
{
    auto& qor = FactoryModel::get();
    ObjProgramEditClass buffer;
    buffer.setProgramData (qor.programBank->store.extractObject (1));
    const auto data = buffer.getProgramData();
    ASSERT_GT (data.getSize(), 7202u);
    EXPECT_EQ ((int) data[60], 20);
    EXPECT_EQ (buffer.vptBlockSize(), 168);
    for (int i = 0; i < 19; ++i)
        EXPECT_FALSE (buffer.vptEntryName (i).isEmpty()) << i;
    EXPECT_EQ (juce::String (static_cast<const char*> (buffer.layers[19]->layerData.getData()) + 310, 8), "LayerRFU");
}

TEST (FactoryPrograms, EveryProgramDecodes)
{
    auto& qor = FactoryModel::get();
    const auto ids = qor.programBank->store.listIds (0, 0);
    int decoded = 0;
    ObjProgramEditClass buffer;
    for (const int id : ids)
    {
        const auto data = qor.programBank->store.extractObject (id);
        if (data.isEmpty())
            continue;
        ++decoded;
        buffer.setProgramData (data);
        const int layers = (int) (int8_t) data[60];
        ASSERT_TRUE (layers >= 1 && layers <= 32) << id;
        EXPECT_EQ (juce::String (static_cast<const char*> (data.getData()) + 20, 3), "Qor") << id;
        for (int i = 0; i < layers; ++i)
            ASSERT_EQ (juce::String (static_cast<const char*> (buffer.layers[i]->layerData.getData()) + 310, 8),
                       "LayerRFU")
                << id << " layer " << i;
        const int size = buffer.vptBlockSize();
        EXPECT_TRUE (size == 4 || (size >= 8 && size <= 4 + 4 * 45)) << id;
        const size_t start = layers == 32 ? 10425 : (size_t) (250 + 318 * layers);
        const int entries = start + 3 < data.getSize() ? (int) (uint8_t) data[start + 3] : 0;
        ASSERT_LE (entries, 33) << id;
        for (int n = 0; n < entries; ++n)
            EXPECT_LE (buffer.vptEntryName (n).length(), 128) << id;
    }
    EXPECT_GT (decoded, 100);
}
