/*
 * Drives the narrow faces over a QorClass: programs by channel, the setup under edit and the bank
 * listings. Each test changes data through a face and reads the underlying buffer, or the other
 * way round, so a face that kept its own state would show. Change messages arrive asynchronously,
 * so a test that expects one pumps the message loop before it counts. The editing tests build a
 * private Model, while the listings test reads the shared factory model.
 */
#include <gtest/gtest.h>

#include <thread>

#include "format/ProgramVpt.h"
#include "model/BankClasses.h"
#include "model/ModelFaces.h"
#include "model/QorClass.h"
#include "support/FactoryModel.h"
#include "support/TempHome.h"
#include "support/TestPrograms.h"

namespace
{
    // JUCE merges change messages that are still pending, so calls counts deliveries and not
    // sends.
    struct CountingListener final : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
        int calls = 0;
    };

    juce::MemoryBlock filled (size_t size, uint8_t value)
    {
        juce::MemoryBlock block (size);
        block.fillWith (value);
        return block;
    }

    // Members are initialised in declaration order and the constructor body runs last. The faces
    // are therefore bound to qor before createModelObjects has run, and qor must stay declared
    // above them.
    struct Model
    {
        Model() { qor.createModelObjects(); }
        QorClass qor;
        ProgramBuffersOf programs{ qor };
        SetupBufferOf setup{ qor };
    };
} // namespace

//==============================================================================
TEST (ProgramBuffersFace, ChannelsOutsideTheSixteenReadEmptyAndTakeNoEdit)
{
    Model m;
    // Every channel gets a table of four rows, so a refused writeTableEntry below can only be due
    // to the channel number.
    for (auto* buffer : m.qor.editBuffers)
        buffer->setProgramData (
            TestPrograms::makeProgram (1, {}, { { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, { 1, 2, 3, 4 } }));

    for (const int channel : { -1, 16, 1000 })
    {
        EXPECT_TRUE (m.programs.programData (channel).isEmpty()) << channel;
        EXPECT_TRUE (m.programs.layerData (channel, 0).isEmpty()) << channel;
        // The callback must not run at all for such a channel; FAIL inside it records the failure
        // and leaves only the lambda.
        EXPECT_FALSE (m.programs.read (channel, [] (const ObjProgramEditClass&) { FAIL(); })) << channel;
        m.programs.editProgram (channel, [] (juce::MemoryBlock&) { FAIL(); });
        m.programs.editLayer (channel, 0, [] (juce::MemoryBlock&) { FAIL(); });
        m.programs.replaceLayer (channel, 0, filled (8, 1));
        EXPECT_FALSE (m.programs.writeTableEntry (channel, 0, true, 9)) << channel;
    }
    // An index that was wrapped or clamped, such as 16 turning into 0, would have left the eight
    // ones in some channel's layer 0.
    for (auto* buffer : m.qor.editBuffers)
        EXPECT_TRUE (buffer->getLayerData (0) != filled (8, 1));

    // A change message names its channel; any other broadcaster none.
    for (int c = 0; c < ProgramBuffers::channelCount; ++c)
        EXPECT_EQ (m.programs.channelOf (m.qor.editBuffers[c]), c);
    EXPECT_EQ (m.programs.channelOf (m.qor.setupEditBuffer), -1);
    EXPECT_EQ (m.programs.channelOf (nullptr), -1);
}

TEST (ProgramBuffersFace, AnEditReachesItsChannelAloneAndOnlyALayerReplacementIsAnnounced)
{
    TempHome home;
    Model m;
    const auto program = TestPrograms::makeProgram (1, {}, {});
    for (auto* buffer : m.qor.editBuffers)
        buffer->setProgramData (program);
    CountingListener three, four;
    m.programs.addListener (3, &three);
    m.programs.addListener (4, &four);

    m.programs.editProgram (3, [] (juce::MemoryBlock& data) { data[10] = 77; });
    m.programs.editLayer (3, 2, [] (juce::MemoryBlock& layer) { layer.setSize (5, true); });
    EXPECT_EQ ((int) m.programs.programData (3)[10], 77);
    EXPECT_EQ (m.programs.layerData (3, 2).getSize(), 5u);
    EXPECT_EQ (m.programs.programData (4), program);

    // Taken after the two quiet edits, so the step of one at index 7, the replaced layer, belongs
    // to replaceLayer alone.
    const auto before = m.programs.announcements (3);
    m.programs.replaceLayer (3, 7, filled (12, 9));
    EXPECT_EQ (m.programs.layerData (3, 7), filled (12, 9));
    EXPECT_EQ (m.programs.announcements (3)[7], before[7] + 1);
    // Channel 4 is checked only after this wait, when a stray message would have had its chance to
    // arrive.
    EXPECT_TRUE (pumpUntil ([&] { return three.calls == 1; }));
    EXPECT_EQ (four.calls, 0) << "another channel's listener hears nothing";

    // Both listeners are locals that are destroyed before the model, so they are unregistered
    // while they still exist.
    m.programs.removeListener (3, &three);
    m.programs.removeListener (4, &four);
}

TEST (ProgramBuffersFace, ATableEntryEditWritesTheBytesAndTheListTheViewerShows)
{
    Model m;
    auto& buffer = *m.qor.editBuffers[5];
    buffer.setProgramData (TestPrograms::makeProgram (
        1, {}, { { 1, 10, 20, 30 }, { 2, 11, 21, 31 }, { 3, 12, 22, 32 }, { 4, 13, 23, 33 } }));

    // The flag picks the field: true writes the controller, false the value. Controllers are read
    // back as signed bytes, so 0x85 is 133 - 256 = -123.
    ASSERT_TRUE (m.programs.writeTableEntry (5, 1, true, 0x85));
    ASSERT_TRUE (m.programs.writeTableEntry (5, 2, false, 64));
    const auto data = m.programs.programData (5);
    EXPECT_EQ (ProgramVpt::tableRow (ByteView::of (data), 1).controller, -123);
    EXPECT_EQ (ProgramVpt::tableRow (ByteView::of (data), 1).value, 21) << "the other field stays";
    EXPECT_EQ (ProgramVpt::tableRow (ByteView::of (data), 2).value, 64);
    // One call has to update both the program bytes and the decoded lists in fxParams, with the
    // same signed reading.
    EXPECT_EQ (buffer.fxParams.tableControllers[1], -123);
    EXPECT_EQ (buffer.fxParams.tableValues[2], 64);

    // A program without a table (fewer than four rows) keeps its bytes.
    auto& untabled = *m.qor.editBuffers[6];
    untabled.setProgramData (TestPrograms::makeProgram (1, {}, { { 1, 10, 20, 30 } }));
    const auto kept = untabled.getProgramData();
    EXPECT_FALSE (m.programs.writeTableEntry (6, 0, true, 5));
    EXPECT_EQ (untabled.getProgramData(), kept);
}

//==============================================================================
TEST (SetupBufferFace, EveryEditHoldsTheSetupsLockAndItsMessageComesThroughTheFace)
{
    TempHome home;
    Model m;
    bool lockedMeanwhile = false;
    m.setup.edit (
        [&] (ObjMultiClass& setup)
        {
            // The input thread stores replies under this lock: it must wait for the edit.
            std::thread other (
                [&]
                {
                    // The attempt needs a second thread because a re-entrant lock lets its holder
                    // in again. If it does succeed, the same thread has to release the lock.
                    lockedMeanwhile = !setup.lock.tryEnter();
                    if (!lockedMeanwhile)
                        setup.lock.exit();
                });
            // Joining inside the callback keeps the edit open for the whole attempt and the
            // captured locals alive.
            other.join();
        });
    EXPECT_TRUE (lockedMeanwhile);

    EXPECT_TRUE (m.setup.isSource (m.qor.setupEditBuffer));
    EXPECT_FALSE (m.setup.isSource (m.qor.editBuffers[0]));
    EXPECT_FALSE (m.setup.isSource (nullptr));

    CountingListener listener;
    m.setup.addListener (&listener);
    m.qor.setupEditBuffer->noteReply (3);
    m.qor.setupEditBuffer->sendChangeMessage();
    EXPECT_TRUE (pumpUntil ([&] { return listener.calls == 1; }));
    // This constructor makes an array holding the single element 3, not three elements. Taking the
    // replies also empties the list, as the next line checks.
    EXPECT_EQ (m.setup.takeReplies(), juce::Array<int> (3));
    EXPECT_TRUE (m.setup.takeReplies().isEmpty());
    m.setup.removeListener (&listener);
}

//==============================================================================
TEST (BankListingsFace, ASetupCopyIsTheStoredSetupAndFamiliesOutsideTheListAreEmpty)
{
    auto& qor = FactoryModel::get();
    BankListingsOf listings (qor);

    ObjMultiClass copied, expected;
    listings.copySetup (1, copied);
    qor.setupBank->loadSetup (1, expected);
    EXPECT_FALSE (copied.getSetupData().isEmpty());
    EXPECT_EQ (copied.getSetupData(), expected.getSetupData());

    // Comparing addresses proves that the listings hand out the banks' own stores and not copies.
    EXPECT_EQ (&listings.programs(), &qor.programBank->store);
    EXPECT_EQ (&listings.setups(), &qor.setupBank->store);
    for (const int family : { -1, FxEffectCodes::familyCount })
        EXPECT_TRUE (listings.fxChainFamily (family).isEmpty()) << family;
}
