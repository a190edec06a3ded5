// The common page, the FX page and the layer list of the program editor: what they show of a
// program, what an edit sends and keeps in the edit buffer, and the requests they pass on.
#include "ProgramEditorFixture.h"
#include "program_editor/Prg_Copy.h"

using Common = ProgComm_CommonCont;
using Fx = ProgComm_FXCont;

class ProgramPages : public ProgramEditorFixture
{
};

TEST_F (ProgramPages, CommonPageShowsTheProgramAndItsMonophonicGroupWhereItApplies)
{
    Common page (&engine());
    struct Case
    {
        int flags; // byte 61
        bool legato, portamento, rateAndAttack;
    };
    // Bit 0 of byte 61 opens the monophonic group, and bit 1, Portamento, adds Rate and Attack to
    // it. 0x1A has bits 1, 3 and 4 but not bit 0, so the whole group stays hidden.
    const Case cases[] = {
        { 0x00, false, false, false },
        { 0x1A, false, false, false }, // everything but Monophonic
        { 0x01, true, true, false },
        { 0x03, true, true, true },
    };
    for (const auto& c : cases)
    {
        // Byte 78 is shown negated, 24 as -24. 0xF6 and 0xC0 are signed bytes, -10 and -64. Bytes
        // 32 and 33 form the 16-bit number 0x012C = 300.
        load (4, programBytes (
                     1, { { 61, c.flags }, { 78, 24 }, { 80, 0xF6 }, { 83, 0xC0 }, { 32, 0x01 }, { 33, 0x2C } }));
        page.refresh (4);
        EXPECT_EQ (page.controls[Common::legatoPlay]->isVisible(), c.legato) << c.flags;
        EXPECT_EQ (page.controls[Common::monoSampleXfade]->isVisible(), c.legato) << c.flags;
        EXPECT_EQ (page.controls[Common::portamento]->isVisible(), c.portamento) << c.flags;
        EXPECT_EQ (page.controls[Common::rate]->isVisible(), c.rateAndAttack) << c.flags;
        EXPECT_EQ (page.controls[Common::attack]->isVisible(), c.rateAndAttack) << c.flags;
        // The value follows the byte even in the cases where the control is hidden.
        EXPECT_EQ (page.controls[Common::monoSampleXfade]->value, (c.flags >> 3) & 1) << "mirrors Attack's bit";
    }
    EXPECT_EQ (page.controls[Common::bendDown]->value, -24);
    EXPECT_EQ (page.controls[Common::outGain]->value, -10);
    EXPECT_EQ (page.controls[Common::outPan]->value, -64);
    EXPECT_EQ (page.controls[Common::song]->value, 300);
    // The song control takes its value from the program although it is not shown.
    EXPECT_FALSE (page.controls[Common::song]->isVisible());
    for (auto* control : page.controls)
        EXPECT_EQ (control->binding.address.channel, 4);
}

TEST_F (ProgramPages, CommonPageEditsSendOnTheChannelAndLandInTheEditBuffer)
{
    Common page (&engine());
    // 0x0B sets bits 0, 1 and 3: Monophonic, Portamento and Attack.
    load (4, programBytes (1, { { 61, 0x0B }, { 78, 24 } }));
    page.refresh (4);

    // B4 is a control change on the fifth MIDI channel, for channel 4 counted from 0. The last one
    // carries 19 hex = 25, the value with its sign turned.
    EXPECT_EQ (sentAfter ([&] { edit (*page.controls[Common::bendDown], -25); }),
               "B46E01 B46F00 B47001 B47100 B47213 B47640 B47719")
        << "-25 on screen, 25 to the instrument";
    // The send is immediate; the edit buffer takes the value when the page hears of the change,
    // which may come after the instrument has the whole message.
    settle();
    EXPECT_EQ (bufferByte (4, 78), 25);

    // Two edits before a single settle(): both changes have to reach the buffer, and neither may
    // be lost to the other.
    edit (*page.controls[Common::outGain], 6);
    edit (*page.controls[Common::monophonic], 0);
    settle();
    EXPECT_EQ (bufferByte (4, 80), 6);
    EXPECT_EQ (bufferByte (4, 61) & 1, 0) << "Monophonic off clears its bit";
    EXPECT_FALSE (page.controls[Common::portamento]->isVisible());

    edit (*page.controls[Common::monoSampleXfade], 0);
    settle();
    EXPECT_EQ (bufferByte (4, 61) & 0x08, 0x08) << "Xfade only mirrors Attack: the byte keeps Attack";

    // The page is read anew from the edit buffer, so these values come from the stored bytes and
    // not from what the controls still held.
    page.refresh (4);
    EXPECT_EQ (page.controls[Common::outGain]->value, 6) << "a reload shows the edit";
    EXPECT_EQ (page.controls[Common::bendDown]->value, -25);
}

TEST_F (ProgramPages, FxPageFollowsTheSendTypeAndKeepsTheSharedBytes)
{
    Fx page (&engine());
    // Byte 108 has bit 1 set, so AUX 1 has send type 1 and AUX 2, on bit 2, type 0. Byte 111 holds
    // 127 in its low seven bits, and 0x85 in byte 112 is a send of 5 with the pre/post bit 7 set.
    // Bytes 109 and 110 read as -1.
    load (
        2,
        programBytes (
            1, { { 108, 0x02 }, { 111, 0xFF }, { 112, 0x85 }, { 109, 0xFF }, { 110, 0xFF }, { 121, 0 }, { 122, 5 } }));
    page.refresh (2);

    auto& send1 = *page.controls[Fx::aux1Send];
    auto& send2 = *page.controls[Fx::aux2Send];
    EXPECT_EQ (page.controls[Fx::aux1SendType]->value, 1);
    EXPECT_EQ (page.controls[Fx::aux2SendType]->value, 0);
    // The send type picks the format and range of the send: type 1 gives format 782 with a maximum
    // of 100, type 0 gives format 119, with the maximum of 120 checked further down.
    EXPECT_EQ (send1.binding.formatCode, 782);
    EXPECT_EQ (send1.binding.max, 100);
    EXPECT_EQ (send1.value, 100) << "127 clamped to the percent range";
    EXPECT_EQ (send2.binding.formatCode, 119);
    EXPECT_EQ (send2.value, 5);
    EXPECT_EQ (page.controls[Fx::aux2PrePost]->value, 1);
    EXPECT_EQ (page.controls[Fx::insertChain]->value, 0) << "chain -1 shows 0";
    EXPECT_EQ (page.controls[Fx::aux1Chain]->value, 5);

    // Send, type and pre/post of AUX 2: each edit lands in its bits of 108 and 112 at once.
    edit (*page.controls[Fx::aux2SendType], 1);
    settle();
    EXPECT_EQ (bufferByte (2, 108), 0x06);
    EXPECT_EQ (send2.binding.formatCode, 782);
    EXPECT_EQ (send2.binding.max, 100);
    // The send and the pre/post switch share byte 112, so each write has to keep the other's bits.
    // With bit 7 cleared the byte is plain 40, and setting it again gives 0xA8.
    edit (send2, 40);
    edit (*page.controls[Fx::aux2PrePost], 0);
    settle();
    EXPECT_EQ (bufferByte (2, 112), 40);
    edit (*page.controls[Fx::aux2PrePost], 1);
    // Clears only bit 1 of byte 108, so 0x06 becomes 0x04 and AUX 2 keeps its type.
    edit (*page.controls[Fx::aux1SendType], 0);
    settle();
    EXPECT_EQ (bufferByte (2, 112), 0x80 | 40);
    EXPECT_EQ (bufferByte (2, 108), 0x04);
    EXPECT_EQ (send1.binding.max, 120);

    EXPECT_EQ (sentAfter ([&] { edit (*page.controls[Fx::aux2Modulation], 9); }), "")
        << "the AUX 2 amount has no address";
}

TEST_F (ProgramPages, LayerListShowsUpToThirtyTwoRowsAndScrollsByWholeRows)
{
    LayerSumCont list (&engine());
    struct Case
    {
        int count, rowsShown;
        bool scrollBar;
        int maximum;
    };
    // Rows are 50 pixels high and seven fit without the bar. Beyond that the maximum is what does
    // not fit: (8 - 7) * 50 = 50 and (32 - 7) * 50 = 1250. A count of 40 is treated as 32, and a
    // negative one as none.
    const Case cases[] = { { 3, 3, false, 0 },     { 7, 7, false, 0 },     { 8, 8, true, 50 },
                           { 32, 32, true, 1250 }, { 40, 32, true, 1250 }, { -3, 0, false, 0 } };
    for (const auto& c : cases)
    {
        load (1, programBytes (c.count));
        list.load (1);
        int shown = 0;
        // The list keeps all its rows and hides those it does not need, so the visible ones are
        // counted.
        for (auto* row : list.rows)
            shown += row->isVisible() ? 1 : 0;
        EXPECT_EQ (shown, c.rowsShown) << c.count;
        EXPECT_EQ (list.scrollBar.isVisible(), c.scrollBar) << c.count;
        if (c.scrollBar)
        {
            EXPECT_EQ (list.scrollBar.maximum, c.maximum) << c.count;
        }
    }

    // On release the list snaps to the nearest whole row: 74 is nearer to 50 than to 100, 76
    // nearer to 100, and 75, exactly between them, goes down to 50.
    const int releases[][2] = { { 74, 50 }, { 75, 50 }, { 76, 100 } };
    for (const auto& [at, offset] : releases)
    {
        list.scrollBar.position = at;
        list.scrollBar.lastAction = LscrollClass::released;
        list.changeListenerCallback (&list.scrollBar);
        EXPECT_EQ (list.scrollOffset, offset) << at;
        // Row 1 starts at 50 and moves up by the offset, so it is at 0 after the first two
        // releases and at -50 after the last.
        EXPECT_EQ (list.rows[1]->getY(), 50 - offset);
    }
}

TEST_F (ProgramPages, LayerRowShowsItsLayerAndKeepsItsZoneOrdered)
{
    LayerSumCont list (&engine());
    auto program = programBytes (2);
    // The zone runs from 40 to 60. The first key map is 3 and the second 7, each in the low byte
    // of its pair, and the level byte 0xF4 reads as -12.
    setLayerBytes (program, 0,
                   { { 2, 40 }, { 3, 60 }, { 7, 0x20 }, { 138, 0 }, { 139, 7 }, { 143, 3 }, { 208, 0xF4 } });
    // A name of 20 spaces counts as blank, so the second row has to fall back to its key map's
    // text.
    for (int i = 0; i < 20; ++i)
        setLayerBytes (program, 1, { { 290 + i, ' ' } });
    // The zero and the 0xA0 are skipped and do not end the name: the X after them still shows,
    // which gives "PaX".
    setLayerBytes (program, 0, { { 290, 'P' }, { 291, 'a' }, { 292, 0 }, { 293, 0xA0 }, { 294, 'X' } });
    load (5, program);
    list.load (5);

    auto& row = *list.rows[0];
    EXPECT_EQ (row.layerName, "PaX");
    EXPECT_EQ (row.keyMap1->value, 3);
    EXPECT_TRUE (row.keyMap2->isVisible());
    EXPECT_EQ (row.keyMap2->value, 7);
    EXPECT_EQ (row.level->value, -12);
    EXPECT_EQ (row.level->binding.address.part, 0);
    // part is the layer's index, which keeps the edits of one row apart from those of another.
    EXPECT_EQ (list.rows[1]->level->binding.address.part, 1);
    EXPECT_FALSE (list.rows[1]->keyMap2->isVisible());
    EXPECT_EQ (list.rows[1]->layerName, engine().qor.formatValue (2700, 0)) << "a blank name shows the key map";

    // 70 is above the zone's upper end of 60, so the upper end has to follow to 70. Only the
    // message for the low key goes out, with 46 hex = 70 as its last value.
    const auto sent = sentAfter ([&] { edit (*row.keyZoneLow, 70); });
    EXPECT_EQ (sent, "B56E02 B56F00 B57001 B57100 B57203 B57640 B57746");
    settle();
    EXPECT_EQ (row.keyZoneHigh->value, 70) << "shown, not sent";
    // The other direction: an upper end of 30 below the lower end of 70 pulls the lower one down
    // to 30.
    edit (*row.keyZoneHigh, 30);
    settle();
    EXPECT_EQ (row.keyZoneLow->value, 30);
    EXPECT_EQ ((int) (int8_t) engine().qor.editBuffers[5]->getLayerData (0)[3], 30) << "the layer keeps the edit";
}

// Every control of every program page is bound to the layout's named field: the byte, the width
// and the bit the instrument keeps it in, in the program or in the row's layer.
TEST_F (ProgramPages, EveryControlIsBoundToItsNamedFieldAtTheInstrumentsByte)
{
    namespace PL = ProgramLayout;
    // No program is loaded here, so the bindings checked below have to be complete once the pages
    // are constructed.
    Common common (&engine());
    Fx fx (&engine());
    LayerSumCont layers (&engine());
    // Indexed by Page, so the order here has to match the enum below.
    const juce::OwnedArray<MarvolenCont>* pages[] = { &common.controls, &fx.controls, &layers.rows[0]->controls };
    enum Page
    {
        commonPage,
        fxPage,
        layerRow
    };
    struct Case
    {
        Page page;
        int control;
        RecordField field; // the layout's
        // Plain numbers beside the layout's field: the control and the layout are both checked
        // against them, so a wrong offset in the layout cannot confirm itself.
        int offset, size, bit;
    };
    using Row = ButtonLayerClass;
    // The bit is 0 for a control that does not read a single bit. Byte 61 is shared by several
    // controls, and Attack and monoSampleXfade even share its bit 3. Bytes 111 and 112 hold a send
    // in the low seven bits and pre/post in bit 7.
    const Case cases[] = {
        { commonPage, Common::bendUp, PL::bendUp, 62, 1, 0 },
        { commonPage, Common::bendDown, PL::bendDown, 78, 1, 0 },
        { commonPage, Common::rate, PL::rate, 63, 1, 0 },
        { commonPage, Common::outGain, PL::level, 80, 1, 0 },
        { commonPage, Common::outPanMode, PL::panMode, 82, 1, 0 },
        { commonPage, Common::outPan, PL::pan, 83, 1, 0 },
        { commonPage, Common::globals, PL::playFlags, 61, 1, 2 },
        { commonPage, Common::monophonic, PL::playFlags, 61, 1, 0 },
        { commonPage, Common::legatoPlay, PL::playFlags, 61, 1, 4 },
        { commonPage, Common::portamento, PL::playFlags, 61, 1, 1 },
        { commonPage, Common::attack, PL::playFlags, 61, 1, 3 },
        { commonPage, Common::drumRemap, PL::drumRemap, 65, 1, 0 },
        { commonPage, Common::song, PL::song, 32, 2, 0 },
        { commonPage, Common::monoSampleXfade, PL::playFlags, 61, 1, 3 },
        { fxPage, Fx::insertChain, PL::insertChain, 109, 2, 0 },
        { fxPage, Fx::aux1Send, PL::aux1, 111, 1, 0 },
        { fxPage, Fx::aux2Send, PL::aux2, 112, 1, 0 },
        { fxPage, Fx::aux1Modulation, PL::aux1Modulation, 115, 1, 0 },
        { fxPage, Fx::aux2Modulation, PL::aux2Modulation, 116, 1, 0 },
        { fxPage, Fx::aux1Chain, PL::aux1Chain, 121, 2, 0 },
        { fxPage, Fx::aux2Chain, PL::aux2Chain, 133, 2, 0 },
        { fxPage, Fx::aux1SendType, PL::insertOut, 108, 1, 1 },
        { fxPage, Fx::aux2SendType, PL::insertOut, 108, 1, 2 },
        { fxPage, Fx::insertOutput, PL::insertOut, 108, 1, 0 },
        { fxPage, Fx::aux1Output, PL::aux1Output, 120, 1, 0 },
        { fxPage, Fx::aux2Output, PL::aux2Output, 132, 1, 0 },
        { fxPage, Fx::aux1PrePost, PL::aux1, 111, 1, 7 },
        { fxPage, Fx::aux2PrePost, PL::aux2, 112, 1, 7 },
        { layerRow, Row::keyMap1Index, PL::Layer::firstKeyMap, 142, 2, 0 },
        { layerRow, Row::keyMap2Index, PL::Layer::secondKeyMap, 138, 2, 0 },
        { layerRow, Row::levelIndex, PL::Layer::level, 208, 1, 0 },
        { layerRow, Row::keyZoneLowIndex, PL::Layer::keyZoneLow, 2, 1, 0 },
        { layerRow, Row::keyZoneHighIndex, PL::Layer::keyZoneHigh, 3, 1, 0 },
    };

    // Counts the cases of each page for the comparison at the end, so a control added to a page
    // without a case here makes the test fail. List each control once.
    int covered[3] = {};
    for (const auto& c : cases)
    {
        const auto& control = *(*pages[c.page])[c.control];
        SCOPED_TRACE ((control.label + " (" + c.field.name + ")").toStdString());
        ++covered[c.page];
        const auto& kept = control.binding.kept;
        EXPECT_EQ (kept.record, c.page == layerRow ? EditRecord::layer : EditRecord::program);
        EXPECT_STREQ (kept.source.field.name, c.field.name);
        EXPECT_EQ (kept.source.field.offset, c.offset);
        EXPECT_EQ (kept.source.field.size, c.size);
        EXPECT_EQ (c.field.offset, c.offset) << "the layout's field";
        EXPECT_EQ (c.field.size, c.size) << "the layout's field";
        // A source has to read 0 from an empty block and not reach beyond its end.
        EXPECT_EQ (kept.source.read (juce::MemoryBlock()), 0);
        // bigEndian16 is the one reading here that spans two bytes. The others must belong to
        // one-byte fields.
        EXPECT_EQ (kept.source.reading == ByteSource::bigEndian16 ? 2 : 1, c.size);
        if (kept.source.reading == ByteSource::bit || kept.source.reading == ByteSource::mirrorBit)
        {
            // Only the single-bit readings have a bit index to compare. For the rest the table
            // itself has to say 0.
            EXPECT_EQ (kept.source.bitIndex, c.bit);
        }
        else
        {
            EXPECT_EQ (c.bit, 0);
        }
    }
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ (covered[page], pages[page]->size()) << "every control of page " << page;
}

// The layer copy panel shows a source layer's level, key zone, key map and name from the layer
// layout's fields, and copies the whole layer record where the layout puts it.
TEST_F (ProgramPages, TheLayerCopyPanelShowsAndCopiesTheLayoutsFields)
{
    // Only layer 1 is filled, so a panel that read layer 0 or 2 would show zeros.
    auto program = programBytes (3);
    // Every byte of layer 1 differs from its neighbours, so that a field read one byte off shows.
    for (int k = 0; k < ProgramLayout::layerSize; ++k)
        setLayerBytes (program, 1, { { k, (k * 37 + 11) & 0xFF } });
    const char name[] = "Copied Layer Name 01";
    // Writes the 20 characters over the pattern without a terminating zero, so reading the name
    // has to stop at its fixed length.
    for (int k = 0; k < 20; ++k)
        setLayerBytes (program, 1, { { 290 + k, name[k] } });
    // The same formula as in the filling loop above. The two have to change together.
    const auto layerByte = [] (int k) { return (k * 37 + 11) & 0xFF; };

    ASSERT_EQ (Prg_Copy::layersHeld (program), 3);
    const auto block = Prg_Copy::layerBlock (program, 1);
    ASSERT_EQ ((int) block.getSize(), 318);
    // The layers start at byte 249, so the one with index 1 starts at 249 + 318 = 567.
    EXPECT_EQ (0, memcmp (block.getData(), static_cast<const char*> (program.getData()) + 249 + 318, 318))
        << "the copied record is layer 2's 318 bytes";

    // Works on the copied block alone, so the offsets count from the start of the layer and not of
    // the program.
    const auto shown = Prg_Copy::layerShown (block);
    struct Case
    {
        const char* what;
        int shown, expected;
    };
    // The pattern gives 85 for byte 2 and 122 for byte 3. Bytes 142 and 143 are 145 and 182, so
    // the key map is 145 * 256 + 182 = 37302, which would come out negative if read as a signed
    // 16-bit number.
    const Case cases[] = {
        { "level, signed, byte 208", shown.level, (int) (int8_t) layerByte (208) },
        { "key zone low, byte 2", shown.keyZoneLow, layerByte (2) },
        { "key zone high, byte 3", shown.keyZoneHigh, layerByte (3) },
        { "first key map, bytes 142-143", shown.keyMap, layerByte (142) * 256 + layerByte (143) },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.shown, c.expected) << c.what;
    EXPECT_EQ (shown.name, name) << "bytes 290-309";
}
