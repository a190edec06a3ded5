/*
 * Opens the program editors over a simulated instrument and follows each edit along its path: from
 * the control to the channel's edit buffer, out as MIDI messages, and into the instrument's copy
 * of the program. The fixture finds a factory program by its bytes, gives it to the channel on
 * both sides, opens the editor and waits for the instrument's answer, in that order. Tests then
 * read the controls, the local buffer, the instrument's bytes or the sent messages. A derived,
 * parameterised fixture repeats the value entry checks on two channels, with real mouse gestures
 * and a check that nothing covers the control.
 */
#include "support/ScreenReports.h"
#include "WindowFlow.h"

#include "controlmap/ControlMap.h"
#include "events/SelectorCodes.h"
#include "format/ProgramLayout.h"
#include "model/BankClasses.h"
#include "program_editor/FxEditClass.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramVuxEdit.h"
#include "selectors/FxcSelClass.h"
#include "widgets/i_Control.h"
#include "widgets/i_Grid.h"

// The program editors in the whole window against the simulated instrument: what opening
// asks, what edits send and keep, the layer copy and the FX chain choice, the drawbars.
class ProgramEditorInTheWindow : public WindowFlow
{
protected:
    // Counted from zero, so it is also the low digit of the status byte B2 in the expected
    // messages. It is not constant because the value entry fixture sets its own in its
    // constructor, before SetUp runs.
    int channel = 2; // the third channel

    void SetUp() override
    {
        startInProgramMode();
        // A fatal failure in SetUp skips the test body, so no test runs against an input that is
        // not yet listening.
        ASSERT_TRUE (waitUntilInputListens());
    }

    // The first factory program that passes the test, 0 for none.
    int findProgram (const std::function<bool (const ByteView&)>& test)
    {
        // Ids are tried from 1 to 1600 and empty ones are skipped, so the lowest match wins and
        // the choice is the same on every run with the same bank.
        auto& store = app.engine().qor.programBank->store;
        for (int id = 1; id <= 1600; ++id)
            if (store.objectSize (id) > 0)
            {
                // Kept in a named local so that the bytes stay alive while the test looks at them
                // through the view.
                const auto data = store.extractObject (id);
                if (test (ByteView::of (data)))
                    return id;
            }
        return 0;
    }
    // Byte 60 holds the layer count and an 'x' in byte 157 marks an organ program. So
    // programOfLayers (3) is the first ordinary program with 3 layers, or 0 when the bank has
    // none.
    int programOfLayers (int layers, bool organ = false)
    {
        return findProgram ([=] (const ByteView& p)
                            { return p.signedByte (60) == layers && (p.byte (157) == 'x') == organ; });
    }

    // The channel plays the program, on the instrument and in the program.
    void play (int program)
    {
        // Both sides are set because opening the editor asks the instrument for the channel's
        // program, while the window goes by its own control map.
        app.instrument().setChannelProgram (channel, program);
        app.engine().setRowValue (ControlMap::stripRow (channel, StripPosition::program), program, false);
    }

    // Opens the editor and waits for the instrument's layers to have arrived and been shown.
    ProgramEditorBase& openEditor()
    {
        auto& main = app.mainComp();
        // Counted before the screen opens, so that an earlier answer cannot end the wait.
        const int answered = app.instrument().answeredCount();
        // The same screen code serves both kinds; which editor came up is found out below.
        main.openScreen (ScreenCode::programEditor, { 0, channel });
        EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().answeredCount() > answered; }));
        // The answer's arrival is not yet its display, so the controls get a little longer to take
        // the values over.
        app.pumpFor (200);
        // Visibility is tested as well as existence, because a hidden editor may still be there.
        // Otherwise the ordinary editor is taken to be the one.
        if (main.screen<ProgramVuxEdit>() != nullptr && main.screen<ProgramVuxEdit>()->isVisible())
            return *main.screen<ProgramVuxEdit>();
        return *main.screen<ProgramEdit>();
    }

    // For ordinary programs only: it returns the concrete class, whose common page, FX page and
    // layer list the base reference does not offer.
    ProgramEdit& openPlainEditor()
    {
        auto& editor = openEditor();
        EXPECT_FALSE (editor.organ);
        return *app.mainComp().screen<ProgramEdit>();
    }

    // Gives -1 for an offset outside the program, which no byte value equals, so a missing program
    // fails a comparison instead of being read past its end.
    int instrumentByte (int offset)
    {
        const auto program = app.instrument().channelProgramBytes (channel);
        return (size_t) offset < program.size() ? program[(size_t) offset] : -1;
    }
    // Layers count from zero and lie one after another, so layer 1, offset 208 is found at
    // firstLayer + layerSize + 208.
    int instrumentLayerByte (int layer, int offset)
    {
        return instrumentByte (ProgramLayout::firstLayer + ProgramLayout::layerSize * layer + offset);
    }
    int bufferByte (int offset)
    {
        // This is the program's local copy, not the instrument's. The cast to uint8_t keeps bytes
        // from 0x80 up positive, so that they cannot be confused with the -1 for out of range.
        const auto data = app.engine().qor.editBuffers[channel]->getProgramData();
        return (size_t) offset < data.getSize() ? (uint8_t) data[(size_t) offset] : -1;
    }

    // The user's value entry on a control, as the value entry panel commits it.
    static void enter (MarvolenCont& control, int value) { control.setParamValueNotify (value, true, true); }
};

TEST_F (ProgramEditorInTheWindow, OpeningAsksForTheProgramOnceAndShowsItsLayers)
{
    const int three = programOfLayers (3);
    ASSERT_NE (three, 0);
    play (three);
    const auto from = mark();
    auto& editor = openPlainEditor();
    app.pumpFor (500); // a reload loop would ask again within this time
    // The request must be among the messages, and the instrument's own count must be exactly 1, so
    // a second request during the pause would fail here.
    EXPECT_TRUE (sentSince (from).contains ("F00746030002000002000000F7"));
    EXPECT_EQ (app.instrument().programRequestsFor (channel), 1);
    // Rows count from zero: index 2 is the third and last layer, while row 3 exists but stays
    // hidden.
    EXPECT_TRUE (editor.layerList.rows[2]->isVisible());
    EXPECT_FALSE (editor.layerList.rows[3]->isVisible());
    EXPECT_FALSE (editor.layerList.scrollBar.isVisible());
    auto& close = *editor.commandButtons[0];
    // getComponentAt gives the frontmost component at a point. The point, 30 across and 18 down in
    // the button, is converted to main window coordinates first; anything lying over the button
    // would be returned in its place.
    EXPECT_EQ (app.mainComp().getComponentAt (app.mainComp().getLocalPoint (&close, juce::Point<int> (30, 18))), &close)
        << "CLOSE stands in front of the layer list";
    app.screenshot ("program editor", "a program of 3 layers");

    // Mono on, then off; a second key map on layer 1.
    auto& mono = *editor.commonPage.controls[ProgComm_CommonCont::monophonic];
    // The factory program may have the switch on already; it is put off first so that the click
    // below surely turns it on. Portamento gets the same treatment.
    if (mono.value == 1)
        enter (mono, 0);
    app.click (mono);
    ASSERT_TRUE (app.pumpUntil ([&] { return mono.value == 1; }));
    auto& portamento = *editor.commonPage.controls[ProgComm_CommonCont::portamento];
    // Portamento appears only with Monophonic on, so it has to be showing before it can be
    // clicked.
    ASSERT_TRUE (app.pumpUntil ([&] { return portamento.isShowing(); })) << "Monophonic on shows Portamento";
    if (portamento.value == 1)
        enter (portamento, 0);
    app.click (portamento);
    ASSERT_TRUE (app.pumpUntil ([&] { return portamento.value == 1; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return editor.commonPage.controls[ProgComm_CommonCont::rate]->isShowing(); }));
    app.screenshot ("program editor", "Monophonic and Portamento on");
    app.click (mono);
    ASSERT_TRUE (app.pumpUntil ([&] { return mono.value == 0; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return !portamento.isShowing(); }));
    app.screenshot ("program editor", "Monophonic off");

    auto& buffer = *app.engine().qor.editBuffers[channel];
    // The layer is taken out as a block, changed and put back; the row follows when it is set in
    // the buffer.
    auto layer = buffer.getLayerData (0);
    // Sets only bit 5 of byte 7, which makes the second key map appear, and keeps the others: 0x01
    // would become 0x21.
    layer[7] = (char) (layer[7] | 0x20);
    buffer.setLayerData (layer, 0);
    ASSERT_TRUE (app.pumpUntil ([&] { return editor.layerList.rows[0]->keyMap2->isShowing(); }));
    app.screenshot ("program editor", "layer 1 with Key Map 2");
}

TEST_F (ProgramEditorInTheWindow, ThirtyTwoLayersScrollAndIMPORTLAYEROffersThirtyTwo)
{
    const int full = programOfLayers (32);
    ASSERT_NE (full, 0);
    play (full);
    auto& editor = openPlainEditor();
    // Index 31 is the last of 32 layers; this is the case where the list needs its scroll bar,
    // unlike the one with 3 layers.
    EXPECT_TRUE (editor.layerList.rows[31]->isVisible());
    EXPECT_TRUE (editor.layerList.scrollBar.isShowing());
    EXPECT_EQ (editor.layerList.scrollBar.maximum, 1250);
    app.screenshot ("program editor", "a program of 32 layers");

    // A count above 32 in the program still offers 32 layers to copy into.
    app.engine().qor.editBuffers[channel]->editProgramData ([] (juce::MemoryBlock& data) { data[60] = (char) 40; });
    int offered = 0;
    // Stands in for the user at the menu: it counts the entries and returns 0, so no layer is
    // chosen. The counter is captured by reference and must outlive the click.
    app.engine().valueMenuRunner = [&] (const juce::PopupMenu& menu)
    {
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            ++offered;
        return 0;
    };
    app.click (*button ("IMPORT LAYER"));
    // Read directly after the click, without pumping, so the menu has to run within the click. The
    // program says 40, the menu stops at 32.
    EXPECT_EQ (offered, 32);
}

TEST_F (ProgramEditorInTheWindow, EditsSendOnTheChannelAndSurviveAReopen)
{
    const int three = programOfLayers (3);
    play (three);
    auto& editor = openPlainEditor();
    // The four controls cover different cases: a positive value, one whose sign is turned on the
    // way out, a negative layer value and a layer's key limit. rows[1] is the second layer.
    auto& gain = *editor.commonPage.controls[ProgComm_CommonCont::outGain];
    auto& bendDown = *editor.commonPage.controls[ProgComm_CommonCont::bendDown];
    auto& level = *editor.layerList.rows[1]->level;
    auto& low = *editor.layerList.rows[1]->keyZoneLow;

    auto from = mark();
    // 7 travels as 8199, which is 64 * 128 + 7, hence 40 on controller 118 and 07 on 119.
    enter (gain, 7);
    enter (bendDown, -25);
    enter (level, -12);
    enter (low, 30);
    // Address bytes 110-114, then the value + 8192 on 118 and 119, all on channel byte 2.
    EXPECT_TRUE (waitForAllSince (from, { "B26E01", "B26F00", "B27001", "B27100", "B27214", "B27640", "B27707" }))
        << sentSince (from).joinIntoString (" ");
    // Bend down is sent without its sign: 8192 + 25 = 8217 is 64 * 128 + 25, and 25 is 19 in hex.
    EXPECT_TRUE (waitForAllSince (from, { "B27213", "B27719" })) << "-25 goes out as 25";
    // The level keeps its sign: 8192 - 12 = 8180 is 63 * 128 + 116, hence 3F and 74. The 01 on
    // controller 111 is the layer, counted from zero.
    EXPECT_TRUE (waitForAllSince (from, { "B26E02", "B26F01", "B2700B", "B27201", "B2763F", "B27774" }))
        << "the layer's level -12 with the layer as part";
    EXPECT_TRUE (waitForAllSince (from, { "B27001", "B27203", "B2771E" })) << "key zone low 30";
    // The key limit was entered last, so once the instrument holds it the earlier edits are
    // checked without a further wait.
    ASSERT_TRUE (app.pumpUntil ([&] { return instrumentLayerByte (1, 2) == 30; }));
    EXPECT_EQ (instrumentByte (80), 7);
    EXPECT_EQ (instrumentByte (78), 25);
    // The level is stored as a signed byte: -12 reads back as 244 and the cast restores it. Bend
    // down, above, is stored as plain 25.
    EXPECT_EQ ((int8_t) instrumentLayerByte (1, 208), -12);

    app.click (*editor.commandButtons[0]);
    ASSERT_TRUE (app.pumpUntil ([&] { return !editor.isVisible(); }));
    // openEditor waits for a new answer, so the values below are shown after the program was asked
    // for again. Bend down must turn its stored 25 back into -25.
    auto& reopened = openPlainEditor();
    EXPECT_EQ (reopened.commonPage.controls[ProgComm_CommonCont::outGain]->value, 7);
    EXPECT_EQ (reopened.commonPage.controls[ProgComm_CommonCont::bendDown]->value, -25);
    EXPECT_EQ (reopened.layerList.rows[1]->level->value, -12);
    EXPECT_EQ (reopened.layerList.rows[1]->keyZoneLow->value, 30);
}

TEST_F (ProgramEditorInTheWindow, AuxSendTypeAndPrePostSetTheirBytesAtOnce)
{
    play (programOfLayers (3));
    auto& editor = openPlainEditor();
    auto& fx = editor.fxPage;
    using Fx = ProgComm_FXCont;
    // Taken before the clicks, since the factory program's value is not known here.
    const int before108 = bufferByte (108);

    app.click (*fx.controls[Fx::aux1SendType]);
    app.click (*fx.controls[Fx::aux2PrePost]);
    enter (*fx.controls[Fx::aux1Send], 33);
    // The exclusive or expects bit 1 flipped whichever way it stood: 0x00 becomes 0x02, and 0x03
    // becomes 0x01.
    EXPECT_EQ (bufferByte (108), before108 ^ 0x02) << "the AUX 1 type bit, the others kept";
    // The send level fills the lower seven bits; bit 7 is masked off as it is not part of the
    // level.
    EXPECT_EQ (bufferByte (111) & 0x7F, 33);
    // Bit 7 of byte 112 is the AUX 2 pre/post switch, so shifting by 7 leaves 0 or 1 to compare
    // with the control.
    EXPECT_EQ (bufferByte (112) >> 7, fx.controls[Fx::aux2PrePost]->value);
    app.screenshot ("program editor", "FX page: AUX 1 send type toggled");

    app.click (*fx.controls[Fx::aux2SendType]);
    app.pumpFor (100);
    // The send type decides how the level is written out: format 782 for type 1, else 119. Testing
    // the type's current value makes the check hold for either starting state.
    EXPECT_EQ (fx.controls[Fx::aux2Send]->binding.formatCode, fx.controls[Fx::aux2SendType]->value == 1 ? 782 : 119);
    app.screenshot ("program editor", "FX page: both send types toggled");
}

TEST_F (ProgramEditorInTheWindow, ACopyIntoLayerTwoWritesOneLayerAndTheEditorShowsIt)
{
    play (programOfLayers (3));
    auto& editor = openPlainEditor();
    auto& main = app.mainComp();
    // Menu ids carry an offset and count layers from 1, so the entry for layer 2 gives targetLayer
    // 1 in the panel.
    app.engine().valueMenuRunner = [] (const juce::PopupMenu&) { return 2 + MidiCntrState::valueMenuIdOffset; };
    app.click (*button ("IMPORT LAYER"));
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<Prg_Copy>() != nullptr && main.screen<Prg_Copy>()->isShowing(); }));
    auto& panel = *main.screen<Prg_Copy>();
    EXPECT_EQ (panel.targetLayer, 1);

    const int source = programOfLayers (2);
    const int row = panel.grid.ids.indexOf (source);
    // indexOf gives -1 when the source is not listed; stopping here keeps a negative row out of
    // the click position.
    ASSERT_GE (row, 0);
    // Brings the row into view with some rows above it. The click is worked out from the firstRow
    // the grid then has: four rows further down, it lands 4.5 row heights from the top.
    panel.grid.scrollTo (row - 4);
    app.clickAt (panel.grid, { 120, (row - panel.grid.firstRow) * panel.grid.rowHeight + panel.grid.rowHeight / 2 });
    ASSERT_TRUE (app.pumpUntil ([&] { return panel.sourceProgram == source; })) << panel.sourceProgram;

    const auto from = mark();
    // Acts as the press of the source's first layer button. JUCE delivers change messages later,
    // from the message loop, so the result has to be waited for.
    panel.layerList.buttons[0]->sendChangeMessage();
    // A complete layer write is 377 bytes, and hex text takes two characters for each byte.
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            for (const auto& m : sentSince (from))
                if (m.startsWith ("F00746030002") && m.length() == 377 * 2)
                    return true;
            return false;
        }));
    // Counts every message with this beginning, whatever its length. The program request sent on
    // opening begins the same way, so a count of 1 also shows that no such request followed the
    // copy.
    int layerWrites = 0;
    for (const auto& m : sentSince (from))
        layerWrites += m.startsWith ("F00746030002") ? 1 : 0;
    EXPECT_EQ (layerWrites, 1);

    app.click (panel.closeButton);
    ASSERT_TRUE (app.pumpUntil ([&] { return editor.isShowing(); }));
    // The expected layer is cut from the source program in the bank, independent of what the
    // editor shows.
    const auto copied = Prg_Copy::layerBlock (app.engine().qor.programBank->store.extractObject (source), 0);
    // Either the name or the level is enough to end the wait; the level is then checked by itself.
    EXPECT_TRUE (app.pumpUntil (
        [&]
        {
            return editor.layerList.rows[1]->layerName == ButtonLayerClass::layerNameOf (copied) ||
                   editor.layerList.rows[1]->level->value == (int8_t) copied[208];
        }));
    EXPECT_EQ (editor.layerList.rows[1]->level->value, (int8_t) copied[208]);
    app.screenshot ("program editor", "layer 2 replaced by a copy");
}

TEST_F (ProgramEditorInTheWindow, AnFxChainCommitRefreshesTheFxPageAndEDITShowsThePopup)
{
    play (programOfLayers (3));
    auto& editor = openPlainEditor();
    auto& main = app.mainComp();
    auto& insert = *editor.fxPage.controls[ProgComm_FXCont::insertChain];
    app.click (insert);
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<FxcSelClass>() != nullptr && main.screen<FxcSelClass>()->isShowing(); }));
    auto& selector = *main.screen<FxcSelClass>();
    // Picks a chain other than the present one, 13 if it is 12 and otherwise 12, so that the wait
    // cannot succeed without a change.
    const int chain = insert.value == 12 ? 13 : 12;
    // Reports the choice under the selector's screen code, as the selector would. It is handled
    // later, hence the wait for the control.
    reportLater (main,
                 { selector.getScreenCode(), ControlEvent::make (SelectorEventKind::commit, 0, 0, channel, chain) });
    ASSERT_TRUE (app.pumpUntil ([&] { return insert.value == chain; }));
    EXPECT_EQ (bufferByte (110), chain);

    reportLater (main,
                 { selector.getScreenCode(), ControlEvent::make (SelectorEventKind::edit, 0, 0, channel, chain) });
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<FxEditClass>() != nullptr && main.screen<FxEditClass>()->isShowing(); }));
    auto& popup = *main.screen<FxEditClass>();
    EXPECT_EQ (popup.chainNumber, chain);
    // The button keeps to the lower right corner: its 60 by 36 leave 10 free at the right and 14
    // below.
    EXPECT_EQ (popup.closeButton.getBounds(),
               juce::Rectangle<int> (popup.getWidth() - 70, popup.getHeight() - 50, 60, 36));
    app.screenshot ("program editor", "the FX edit popup");
    app.click (popup.closeButton);
    // Closing may remove the popup or only hide it; both count. The null test must come first.
    EXPECT_TRUE (app.pumpUntil (
        [&] { return main.screen<FxEditClass>() == nullptr || !main.screen<FxEditClass>()->isShowing(); }));
}

TEST_F (ProgramEditorInTheWindow, TheSixteenFootDrawbarSendsItsControllerAndFollowsIt)
{
    const int organ = findProgram ([] (const ByteView& p) { return p.byte (157) == 'x'; });
    ASSERT_NE (organ, 0);
    play (organ);
    auto& editor = openEditor();
    // Checked before the organ editor is fetched below, since its drawbars are used without a null
    // test.
    ASSERT_TRUE (editor.organ);
    auto& drawbars = app.mainComp().screen<ProgramVuxEdit>()->drawbars;
    app.screenshot ("program editor", "the organ editor");

    auto& sixteen = *drawbars.drawbars[0];
    const auto from = mark();
    drawbars.stsContEvent (&sixteen,
                           ControlEvent::make (StsContEventKind::dragged, sixteen.getItem(), 17, channel, 100));
    // On channel byte 2, controller 12 is 0C and the value 100 is 64 in hex.
    EXPECT_TRUE (waitForAllSince (from, { "B20C64" })) << sentSince (from).joinIntoString (" ");
    EXPECT_EQ (sixteen.getValue(), 100);

    // The opposite direction: the instrument moves the controller and the drawbar must follow.
    app.instrument().playController (channel, 12, 30);
    EXPECT_TRUE (app.pumpUntil ([&] { return sixteen.getValue() == 30; }));
    app.instrument().playController (channel + 1, 12, 90);
    // A drawbar that stays put gives no condition to wait for, so a wrongly accepted message gets
    // time to arrive before the value is checked.
    app.pumpFor (200);
    EXPECT_EQ (sixteen.getValue(), 30) << "another channel's controller 12";
    auto& close = *editor.commandButtons[0];
    EXPECT_EQ (app.mainComp().getComponentAt (app.mainComp().getLocalPoint (&close, juce::Point<int> (30, 18))), &close)
        << "CLOSE stands in front of the drawbar panel";
    app.screenshot ("program editor", "the organ editor, 16' at 30");
}

// The value entry panel from the editor's own controls, pressed with the mouse as a player
// presses them, on the first and the second channel.
class ProgramEditorValueEntry : public ProgramEditorInTheWindow,
                                public ::testing::WithParamInterface<int>
{
protected:
    // The base members exist by now and SetUp has not run, so the helpers all use the parameter's
    // channel.
    ProgramEditorValueEntry() { channel = GetParam(); }

    // Gives null both before the panel was first made and while it is hidden, so one test serves
    // for waiting on opening and on closing.
    i_Control* shownEntry()
    {
        auto* entry = app.mainComp().screen<i_Control>();
        return entry != nullptr && entry->isShowing() ? entry : nullptr;
    }

    // Opens the panel with the gesture, then picks the next listed value with its "I" key and
    // expects the instrument to receive that value at the control's address.
    void expectEntryFor (MarvolenCont& control, const std::function<void()>& gesture,
                         const SimulatedZerva::ParameterAddress& address, const juce::String& shot)
    {
        SCOPED_TRACE (control.label.toStdString());
        // ASSERT leaves only this helper, not the calling test, which goes on to its next control.
        ASSERT_TRUE (control.isShowing());
        auto& main = app.mainComp();
        // The gesture goes to whatever is frontmost, so the control itself must be found at its
        // own centre.
        EXPECT_EQ (main.getComponentAt (main.getLocalPoint (&control, control.getLocalBounds().getCentre())), &control)
            << "something stands in front of the control";
        gesture();
        ASSERT_TRUE (app.pumpUntil ([&] { return shownEntry() != nullptr; })) << "the value entry panel stays shut";
        auto& entry = *shownEntry();
        EXPECT_EQ (entry.target.getComponent(), &control);
        EXPECT_EQ (entry.nameLabel->getText(), control.label);
        app.screenshot ("program editor", shot);

        // The text alone could match a button elsewhere in the window; the key must also belong to
        // this panel's keypad.
        auto* up = app.find<StsBut> ([&] (StsBut& b) { return b.getText() == "I" && entry.keypad.contains (&b); });
        ASSERT_NE (up, nullptr);
        // Remembered because the wait ends when the value differs. The control must therefore have
        // a next value in its list.
        const int before = control.value;
        app.click (*up);
        ASSERT_TRUE (app.pumpUntil ([&] { return control.value != before; }));
        const int picked = control.value;
        // Rules out the case of no selected row before the index is used.
        ASSERT_GE (entry.grid->selected, 0);
        EXPECT_EQ (picked, entry.grid->values[entry.grid->selected]);
        // The control changing is not enough: the instrument must have received the same value on
        // this channel at this address.
        EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().parameterSent (channel, address) == picked; }))
            << "the picked value " << picked << " never reached the instrument";
        app.clickAt (entry, { 40, 40 }); // the veil left of the column closes the panel
        ASSERT_TRUE (app.pumpUntil ([&] { return shownEntry() == nullptr; }));
    }
};

TEST_P (ProgramEditorValueEntry, KeyMapOneOpensOnAPressAndOutPanOnADoubleClick)
{
    play (programOfLayers (3));
    auto& editor = openPlainEditor();

    // The first row and the last, which stands in front of the others; the layer is the part.
    for (const int layer : { 0, 2 })
    {
        auto& keyMap = *editor.layerList.rows[layer]->keyMap1;
        expectEntryFor (
            keyMap, [&] { app.click (keyMap); }, { 2, layer, 10, 0, 10 },
            "Key Map 1 of layer " + juce::String (layer + 1) + " in the value entry panel");
    }

    // The knob opens on a double click, where the key map box needs one press. Its address has
    // part 0 because it belongs to the whole program and not to a layer.
    auto& pan = *editor.commonPage.controls[ProgComm_CommonCont::outPan];
    expectEntryFor (
        pan, [&] { app.doubleClickAt (pan, pan.getLocalBounds().getCentre()); }, { 1, 0, 1, 0, 22 },
        "Out Pan in the value entry panel");
}

TEST_P (ProgramEditorValueEntry, KeyMapOneOpensInTheEditorThatEDITOpened)
{
    const int three = programOfLayers (3);
    play (three);
    // Reaches the editor through the selector's EDIT button and not through openEditor, so this
    // test does its own waiting for the answer.
    app.mainComp().openScreen (ScreenCode::programSelector, { 0, channel, three });
    auto* edit = button ("EDIT");
    ASSERT_NE (edit, nullptr);
    const int answered = app.instrument().answeredCount();
    app.click (*edit);
    auto& main = app.mainComp();
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<ProgramEdit>() != nullptr && main.screen<ProgramEdit>()->isShowing(); }));
    ASSERT_TRUE (app.pumpUntil ([&] { return app.instrument().answeredCount() > answered; }));
    auto& editor = *main.screen<ProgramEdit>();
    // The second layer's row shows only once the program's layers have been taken over, so it is
    // waited for before its control is used.
    ASSERT_TRUE (app.pumpUntil ([&] { return editor.layerList.rows[1]->isShowing(); }));
    ASSERT_EQ (editor.channel, channel);
    auto& keyMap = *editor.layerList.rows[1]->keyMap1;
    expectEntryFor (
        keyMap, [&] { app.click (keyMap); }, { 2, 1, 10, 0, 10 }, "Key Map 1 of layer 2 after EDIT");
}

TEST_P (ProgramEditorValueEntry, KeyMapOneOfALayerScrolledIntoViewNamesThatLayer)
{
    play (programOfLayers (32));
    auto& editor = openPlainEditor();
    auto& list = editor.layerList;
    // Row 10 is layer 11, which is also the part expected in the address below.
    auto& row = *list.rows[10];
    ASSERT_TRUE (list.scrollBar.isShowing());
    // The whole row must lie inside the list, since a row half out of view could have its control
    // covered.
    const auto inView = [&] { return list.getLocalBounds().contains (row.getBounds()); };
    // The limit of 60 turns ends the loop if the list does not move; the check after it then fails
    // with the row's position.
    for (int turns = 0; turns < 60 && !inView(); ++turns)
    {
        app.wheel (list.scrollBar, list.scrollBar.getLocalBounds().getCentre(), 1.0f);
        app.pumpFor (20);
    }
    ASSERT_TRUE (inView()) << row.getBounds().toString();
    expectEntryFor (
        *row.keyMap1, [&] { app.click (*row.keyMap1); }, { 2, 10, 10, 0, 10 },
        "Key Map 1 of layer 11, scrolled into view");
}

// Runs the three value entry tests once for each channel, six runs in all. The tests of the base
// fixture are not repeated and stay on channel index 2.
INSTANTIATE_TEST_SUITE_P (FirstAndSecondChannel, ProgramEditorValueEntry, ::testing::Values (0, 1));
