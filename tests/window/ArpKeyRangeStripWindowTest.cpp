/*
 * Opens a program's arpeggiator page through the window's own buttons, drags both ways on the
 * strip and compares the boxes, the strip and the instrument's stored record with the range they
 * began with. It then drags the low box, which shows that the strip does update and that the
 * unchanged numbers before it mean something.
 */
#include "ProgramEditorFlow.h"

#include "format/ArpRecord.h"

// The arpeggiator panel's key-range strip shows the range of the two key-zone boxes; a drag on
// it moves nothing and sends nothing.
class ArpKeyRangeStrip : public ProgramEditorFlow
{
};

TEST_F (ArpKeyRangeStrip, ADragOnTheStripMovesNothingAndSendsNothing)
{
    namespace B = ArpRecord::Byte;
    const int channel = 2;
    chooseChannel (channel);
    const int program = listedProgram (false);
    ASSERT_NE (program, 0);
    pickProgram (channel, program);
    auto* editor = pressEdit();
    ASSERT_NE (editor, nullptr);
    app.click (*button ("ARP"));
    ASSERT_TRUE (app.pumpUntil ([&] { return editor->arpPage != nullptr && editor->arpPage->isShowing(); }));
    auto& panel = editor->arpPage->panel;
    auto& strip = panel.zoneStrip;
    auto& low = panel.control (ArpControl::keyZoneLow);
    auto& high = panel.control (ArpControl::keyZoneHigh);
    ASSERT_TRUE (app.pumpUntil ([&] { return strip.isShowing() && low.value == 36 && high.value == 96; }))
        << "the instrument's arpeggiator plays keys 36 to 96 in Classic mode";
    // Lets messages still under way from opening the page settle, so that they fall before the
    // mark.
    app.pumpFor (300);

    const auto from = mark();
    app.drag (strip, { 200, 17 }, { 320, 17 });
    app.drag (strip, { 300, 17 }, { 120, 17 });
    // Gives a late message time to arrive before the check that none was sent.
    app.pumpFor (500);
    // B2 is the status byte of a controller message on channel 2, counted from zero.
    for (const auto& message : sentSince (from))
        EXPECT_FALSE (message.startsWith ("B2")) << "nothing goes to the instrument: " << message;
    EXPECT_EQ (low.value, 36);
    EXPECT_EQ (high.value, 96);
    EXPECT_EQ (strip.lowKey, 36);
    EXPECT_EQ (strip.highKey, 96);
    const auto record = app.instrument().arpRecord (channel);
    EXPECT_EQ (record[(size_t) (ArpRecord::headerSize + B::keyZoneLow)], 36);
    EXPECT_EQ (record[(size_t) (ArpRecord::headerSize + B::keyZoneHigh)], 96);
    app.screenshot ("arp editor", "Classic, the key range after drags on its strip");

    // The range follows the key-zone boxes: Key Zone Low dragged up, as a player sets it.
    const auto beforeBox = mark();
    app.drag (low, { 30, 30 }, { 30, 10 });
    // The exact new value depends on the box's drag scale, so the test asks just for a rise above
    // 36 that the strip shares.
    ASSERT_TRUE (app.pumpUntil ([&] { return low.value > 36 && strip.lowKey == low.value; }));
    EXPECT_TRUE (app.pumpUntil (
        [&] {
            return app.instrument().arpRecord (channel)[(size_t) (ArpRecord::headerSize + B::keyZoneLow)] == low.value;
        }))
        << "the box sends its value";
    EXPECT_FALSE (sentSince (beforeBox).isEmpty());
    app.screenshot ("arp editor", "Classic, Key Zone Low raised with its box");
}
