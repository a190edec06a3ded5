#include <gtest/gtest.h>

#include "model/FIFO_Class.h"
#include "support/SimulatedZerva.h"

namespace
{
    // A transfer message that carries its own serial number in two 7-bit bytes.
    Bytes numberedMessage (size_t serial)
    {
        return { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x02, (uint8_t) (serial & 0x7F), (uint8_t) ((serial >> 7) & 0x7F),
                 0xF7 };
    }

    // The serial of a message as the mailbox keeps it (without its F0).
    size_t serialOf (const juce::MemoryBlock& kept)
    {
        return (size_t) (uint8_t) kept[6] | ((size_t) (uint8_t) kept[7] << 7);
    }
} // namespace

TEST (TransferMailbox, AFloodWithNobodyTakingKeepsOnlyTheNewestMessages)
{
    FIFO_Class mailbox;
    const size_t cap = FIFO_Class::maxWaitingMessages;
    const size_t flood = cap + 300;
    for (size_t serial = 0; serial < flood; ++serial)
    {
        const auto message = numberedMessage (serial);
        mailbox.forward (message.data(), message.size());
    }

    EXPECT_EQ (mailbox.waitingCount(), cap) << "the bound holds";
    EXPECT_EQ (serialOf (mailbox.lastMessage()), flood - 1);

    const auto taken = mailbox.takeMessages();
    ASSERT_EQ (taken.size(), cap);
    // The oldest went; the newest are kept whole and in arrival order.
    for (size_t i = 0; i < taken.size(); ++i)
        ASSERT_EQ (serialOf (taken[i]), flood - cap + i) << i;
    EXPECT_EQ (mailbox.waitingCount(), 0u);

    // Once emptied, the mailbox takes messages again.
    const auto next = numberedMessage (5);
    mailbox.forward (next.data(), next.size());
    EXPECT_EQ (mailbox.waitingCount(), 1u);
}
