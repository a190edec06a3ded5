/*
 * Pins how ControlEvent packs its fields into one 64-bit word and reads them back, comparing the
 * word as hex text and then its fields one by one.
 */
#include <gtest/gtest.h>

#include "MouseDriver.h"
#include "events/ControlEvent.h"

TEST (ControlEventWord, FieldsLieWhereEveryReaderLooks)
{
    const auto word = ControlEvent::make (1, 12, 3, 5, 7);
    EXPECT_EQ (MouseDriver::hex (word), "0001 000C 0035 0007");
    EXPECT_EQ (ControlEvent::kind (word), 1);
    EXPECT_EQ (ControlEvent::item (word), 12);
    EXPECT_EQ (ControlEvent::group (word), 3);
    EXPECT_EQ (ControlEvent::channel (word), 5);
    EXPECT_EQ (ControlEvent::value (word), 7);
}

TEST (ControlEventWord, NegativeValuesSurviveTheSixteenBitField)
{
    // The half word 43 * 16 + 2 is 690, or 02B2 in hex, from which group 43 and channel 2 come
    // back.
    const auto word = ControlEvent::fromHalfWord (17, 5, 43 * 16 + 2, -1);
    EXPECT_EQ (MouseDriver::hex (word), "0011 0005 02B2 FFFF");
    EXPECT_EQ (ControlEvent::value (word), -1);
    EXPECT_EQ (ControlEvent::group (word), 43);
    EXPECT_EQ (ControlEvent::channel (word), 2);
}
