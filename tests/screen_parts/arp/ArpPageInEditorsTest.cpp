#include "midi/MidiEngineFixture.h"
#include "support/ScreenReports.h"
#include "support/PumpMessages.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramVuxEdit.h"
#include "widgets/WindowSession.h"

// Both program editors open the arpeggiator page for their channel and pass its value-entry
// requests on to the main editor; the panel's CLOSE ends the page.
class ArpPageInEditors : public MidiEngineFixture
{
protected:
    ScreenHistory screens;

    void SetUp() override { start(); }

    static StsBut& arpButton (ProgramEditorBase& editor)
    {
        for (auto* b : editor.commandButtons)
            if (b->getText() == "ARP")
                return *b;
        ADD_FAILURE() << "no ARP button";
        return *editor.commandButtons[0];
    }

    void check (ProgramEditorBase& editor, const char* name)
    {
        editor.channel = 5;
        editor.setBounds (0, 0, 992, 704);
        editor.stsbutClicked (&arpButton (editor), StsButId::arp);
        ASSERT_NE (editor.arpPage, nullptr) << name;
        EXPECT_TRUE (editor.arpPage->panel.target.isChannelProgram()) << name;
        EXPECT_EQ (editor.arpPage->panel.target.index, 5) << name;
        EXPECT_EQ (editor.arpPage->panel.getBounds(), editor.getLocalBounds()) << name;
        EXPECT_EQ (editor.arpPage->panel.control (ArpControl::beats).binding.address.channel, 5) << name;

        // A value entry asked for on the panel reaches the editor's report with the control.
        ScreenReports reports (editor);
        auto& panel = editor.arpPage->panel;
        auto& beats = panel.control (ArpControl::beats);
        beats.postValueEntryRequest (ArpControl::beats, 5);
        panel.changeListenerCallback (&beats);
        editor.changeListenerCallback (&panel);
        const auto words = reports.take();
        ASSERT_EQ (words.size(), 1) << name;
        EXPECT_EQ (ControlEvent::kind (words[0]), MarvolenContEventKind::valueEntryRequest) << name;
        EXPECT_EQ (reports.lastControl, &beats) << name;
        EXPECT_TRUE (panel.events.isEmpty()) << name;

        // The panel's CLOSE shares the editor CLOSE's id but only ends the page.
        editor.stsbutClicked (&panel.closeButton, StsButId::close);
        EXPECT_EQ (editor.arpPage, nullptr) << name;
        EXPECT_TRUE (reports.take().isEmpty()) << name << ": the editor itself stays open";
        pumpMessagesFor (20); // the retired page goes
    }
};

TEST_F (ArpPageInEditors, BothEditorsOpenItForTheirChannelAndPassItsValueEntriesOn)
{
    ProgramEdit ordinary (engine.get(), screens);
    check (ordinary, "ProgramEdit");
    ProgramVuxEdit organ (engine.get(), screens);
    check (organ, "ProgramVuxEdit");
}
