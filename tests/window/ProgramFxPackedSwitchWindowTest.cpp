#include "ProgramEditorFlow.h"

#include "program_editor/ProgComm_FXCont.h"
#include "widgets/i_Control.h"

// A two-way FX control whose setting shares a program byte with others (the AUX 1 send's Type,
// dB or %): switching it off sends 0 at its address, whatever the byte's other switches hold.
class ProgramFxPackedSwitch : public ProgramEditorFlow
{
};

TEST_F (ProgramFxPackedSwitch, TypeSwitchedOffSendsZeroWhateverTheOtherSwitchesHold)
{
    constexpr int channel = 2, switchesByte = 108;
    chooseChannel (channel);
    // A program whose byte holds another switch that is on (the Insert output, bit 0, or AUX 2
    // in percent, bit 2) beside AUX 1's Type (bit 1).
    const int program = listedProgramWhere (
        [] (const juce::MemoryBlock& p, int)
        { return !isOrganRecord (p) && p.getSize() > switchesByte && ((uint8_t) p[switchesByte] & 0x05) != 0; });
    ASSERT_NE (program, 0) << "the factory bank holds such a program";
    pickProgram (channel, program);
    auto* editor = pressEdit();
    ASSERT_NE (editor, nullptr);
    auto& type = *editor->fxPage.controls[ProgComm_FXCont::aux1SendType];
    ASSERT_TRUE (app.pumpUntil ([&] { return type.isShowing(); }));
    const auto programByte = [&]
    { return (int) (uint8_t) app.engine().qor.editBuffers[channel]->getProgramData()[switchesByte]; };
    if (type.value == 0)
    {
        // Switched on first: that sets its bit and sends the whole byte.
        app.click (type);
        ASSERT_TRUE (app.pumpUntil ([&] { return type.value == 1; }));
        EXPECT_EQ (programByte() & 0x02, 0x02);
        app.pumpFor (600); // the next click is no double click
    }
    const int byteBefore = programByte();
    ASSERT_NE (byteBefore & 0x05, 0);

    app.click (type);
    ASSERT_TRUE (app.pumpUntil ([&] { return type.value == 0; }));
    const SimulatedZerva::ParameterAddress address{ 1, 0, 5, 0, 0 };
    EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().parameterSent (channel, address) == 0; }))
        << "the switch's 0, not what the byte's other switches hold: "
        << app.instrument().parameterSent (channel, address).value_or (-99999);
    EXPECT_TRUE (app.mainComp().screen<i_Control>() == nullptr || !app.mainComp().screen<i_Control>()->isShowing())
        << "two clicks, no value entry";
    app.pumpFor (200);
    app.screenshot ("program editor", "AUX 1 Type switched to dB");
}
