/*
 * Drives the port panel from a mouse press through to the opened or closed port. A table first
 * fixes which points belong to which menu row. The fixture then fills the panel from the engine's
 * port holder, answers its menus through a replaced menu runner, and receives the panel's reports
 * as its screen listener. Each report is logged as "command:value", and for a port choice the
 * fixture changes the port and writes the new selection and lamp back, since the panel's fields
 * hold only what they are given.
 */
#include "DialogTestSupport.h"

#include "midi_dialogs/MIDI_Setup.h"
#include "widgets/MouseDriver.h"

TEST (MIDI_SetupRows, APressOpensTheMenuOfItsRowOnly)
{
    struct Case
    {
        int x, y, expected;
    };
    // Both sides of the edges are tried: x 235 and 783 hit, 234 and 784 miss; the top row covers y
    // 221 to 259 and 260 misses. The result is the command the row reports, or 0 for none. From
    // the top the rows are 300 for input, 302 for output and 301 for the third menu.
    const Case cases[] = {
        { 234, 221, 0 },   { 784, 221, 0 },   { 235, 221, 300 }, { 783, 259, 300 }, { 235, 260, 0 },
        { 500, 311, 302 }, { 500, 349, 302 }, { 500, 401, 301 }, { 500, 439, 301 }, { 500, 440, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (MIDI_Setup::rowAt (c.x, c.y), c.expected) << c.x << ", " << c.y;
}

// The panel as the main editor builds it, with a listener that does what the main editor does
// for the port choices.
class PortPanel : public DialogFixture,
                  public ScreenListener
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        panel = std::make_unique<MIDI_Setup>();
        panel->setScreenListener (this);
        refreshFromHolder();
        panel->setBounds (0, 64, 1024, 704);
    }

    void TearDown() override
    {
        // After an OK that closed the panel this is already null, and setting it again does no
        // harm.
        panel = nullptr;
        DialogFixture::TearDown();
    }

    void refreshFromHolder()
    {
        panel->setPortNames (ports().inputNames, ports().outputNames);
        // The lists start with NONE, so entries are one higher than port indexes: index 0 selects
        // entry 1, and -1 would select NONE.
        panel->selectedInput = ports().inputIndex + 1;
        panel->selectedOutput = ports().outputIndex + 1;
        panel->inputLamp = ports().inputOpen.load();
        panel->outputLamp = ports().outputOpen.load();
    }

    void screenEvent (const ScreenEvent& event) override
    {
        EXPECT_EQ (event.screenCode, ScreenCode::midiSetup);
        midiSetupCommand (ControlEvent::kind (event.word), ControlEvent::value (event.word));
    }

    void midiSetupCommand (int command, int value)
    {
        // The log is written before the command is acted on, so it also keeps commands that change
        // nothing here, such as 301.
        commands.add (juce::String (command) + ":" + juce::String (value));
        if (command == 300)
        {
            engine->selectInputPort (value);
            // The value already counts NONE as 0, so it is stored without the + 1 used when
            // filling from the holder. The lamp is read back after the port call, so it shows
            // whether the port really opened.
            panel->selectedInput = value;
            panel->inputLamp = ports().inputOpen.load();
        }
        else if (command == 302)
        {
            engine->selectOutputPort (value);
            panel->selectedOutput = value;
            panel->outputLamp = ports().outputOpen.load();
        }
        else if (command == 203 && closeOnOk)
        {
            panel = nullptr; // the main editor deletes the panel from this call
        }
    }

    // The menu answers with the item of that text, or dismisses it.
    void answerMenu (const juce::String& text)
    {
        // Stands in for the popup, so no real menu waits for a user. The text is captured by value
        // because the runner is called later, during the press. Returning 0 is JUCE's result for a
        // dismissed menu.
        panel->menuRunner = [this, text] (const juce::PopupMenu& menu)
        {
            ++menusShown;
            for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
                if (it.getItem().text == text)
                    return it.getItem().itemID;
            return 0;
        };
    }

    juce::Colour pixelAt (int x, int y)
    {
        // The whole panel is painted afresh for each call, so the pixel reflects the fields as
        // they are now, without waiting for a repaint.
        const auto image = panel->createComponentSnapshot (panel->getLocalBounds());
        return image.getPixelAt (x, y);
    }

    std::unique_ptr<MIDI_Setup> panel;
    juce::StringArray commands;
    int menusShown = 0;
    bool closeOnOk = false;
};

TEST_F (PortPanel, OpensWithTheOpenPortsNamesAndLitLamps)
{
    EXPECT_EQ (panel->inputNames[panel->selectedInput], "Zerva USB MIDI");
    EXPECT_EQ (panel->outputNames[panel->selectedOutput], "Zerva USB MIDI");
    EXPECT_EQ (panel->inputNames[0], "NONE");
    EXPECT_EQ (pixelAt (760, 238), juce::Colour (0xffff0000)) << "input lamp lit";
    EXPECT_EQ (pixelAt (760, 328), juce::Colour (0xffff0000)) << "output lamp lit";
}

TEST_F (PortPanel, ChoicesReachTheListenerAndChangeThePorts)
{
    answerMenu ("NONE");
    MouseDriver::press (*panel, 300, 240);
    // NONE is entry 0, so choosing it reports value 0 and closes the input.
    EXPECT_EQ (commands.joinIntoString (" "), "300:0");
    EXPECT_EQ (panel->inputNames[panel->selectedInput], "NONE");
    EXPECT_FALSE (ports().inputOpen.load());
    EXPECT_EQ (pixelAt (760, 238), juce::Colour (0xff432d24)) << "input lamp dark";

    answerMenu ("Zerva USB MIDI");
    MouseDriver::press (*panel, 300, 240);
    EXPECT_TRUE (ports().inputOpen.load());
    EXPECT_TRUE (panel->inputLamp);

    commands.clear();
    answerMenu (ports().outputNames[0]);
    MouseDriver::press (*panel, 300, 330);
    // The first device follows NONE, which makes it value 1.
    EXPECT_EQ (commands.joinIntoString (" "), "302:1");

    commands.clear();
    answerMenu ("Zerva USB MIDI");
    // Kept to show that command 301, though its value is a place in the input list, leaves the
    // input selection alone.
    const int before = panel->selectedInput;
    MouseDriver::press (*panel, 300, 420);
    EXPECT_EQ (commands.joinIntoString (" "), "301:" + juce::String (panel->inputNames.indexOf ("Zerva USB MIDI")));
    EXPECT_EQ (panel->selectedInput, before) << "the third menu changes no port";
}

TEST_F (PortPanel, ADismissedMenuOrOneWithoutDevicesReportsNothing)
{
    answerMenu ("no such item");
    MouseDriver::press (*panel, 300, 240);
    // The menu did open, but its answer was 0, so no command may follow.
    EXPECT_EQ (menusShown, 1);
    EXPECT_TRUE (commands.isEmpty());

    // Empty lists leave just the NONE entry. The count staying at 1 shows that this press did not
    // even open a menu.
    panel->setPortNames ({}, {});
    MouseDriver::press (*panel, 300, 240);
    EXPECT_EQ (menusShown, 1) << "only NONE: no menu";
}

// The panel has one listener, the one set last, and tells it inside the press: the listener may
// delete the panel there.
TEST_F (PortPanel, ButtonsReportAtOnceToTheListenerSetLast)
{
    struct Second final : ScreenListener
    {
        explicit Second (juce::StringArray& l)
            : log (l)
        {
        }
        void screenEvent (const ScreenEvent& e) override
        {
            log.add ("second:" + juce::String (ControlEvent::kind (e.word)));
        }
        juce::StringArray& log;
    } second (commands);
    panel->setScreenListener (&second);

    panel->receiveButton.click();
    // The fixture logs commands without the "second:" prefix, so this exact text also proves that
    // the replaced listener heard nothing.
    EXPECT_EQ (commands.joinIntoString (" "), "second:2012");

    panel->setScreenListener (this);
    commands.clear();
    closeOnOk = true;
    panel->okButton.click();
    // No messages are pumped between the click and this check, so a report posted for later would
    // fail here. The panel is gone by the time the click returns, so its code must not touch it
    // after reporting.
    EXPECT_EQ (panel, nullptr);
    EXPECT_EQ (commands.joinIntoString (" "), "203:0");
}
