#pragma once

#include "WindowFlow.h"

#include "controlmap/ControlMap.h"
#include "model/BankClasses.h"
#include "panels/MixerStrips.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/ProgramVuxEdit.h"
#include "selectors/SelectorKeypad.h"
#include "selectors/iPrgSelClass.h"

// The player's way to a program editor: a channel chosen on the mixer band over the program
// selector, a program picked in the selector's list, then EDIT.
class ProgramEditorFlow : public WindowFlow
{
protected:
    static constexpr size_t organMarkByte = 157;

    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    static bool isOrganRecord (const juce::MemoryBlock& program)
    {
        return program.getSize() > organMarkByte && program[organMarkByte] == 'x';
    }

    // The first program the channel's selector lists that is (or is not) an organ program and
    // is not `other`; 0 when there is none.
    int listedProgram (bool organ, int other = 0)
    {
        return listedProgramWhere ([&] (const juce::MemoryBlock& program, int id)
                                   { return id != other && isOrganRecord (program) == organ; });
    }

    // The first program the channel's selector lists that passes the test; 0 when none does.
    int listedProgramWhere (const std::function<bool (const juce::MemoryBlock&, int)>& test)
    {
        auto& store = app.engine().qor.programBank->store;
        for (const int id : app.mainComp().screen<iPrgSelClass>()->grid.ids)
            if (test (store.extractObject (id), id))
                return id;
        return 0;
    }

    void chooseChannel (int channel)
    {
        auto* slot = app.find<NameSlot> (
            [&] (NameSlot& s) { return s.mode == NameSlot::headerMode && s.index == channel && s.isShowing(); });
        ASSERT_NE (slot, nullptr) << "channel " << channel + 1 << " on the mixer band";
        app.click (*slot);
        ASSERT_TRUE (app.pumpUntil (
            [&]
            {
                auto* selector = app.mainComp().screen<iPrgSelClass>();
                return selector != nullptr && selector->isShowing() && selector->channel == channel;
            }));
    }

    // Picks the program in the selector's list and waits until the channel plays it.
    void pickProgram (int channel, int program)
    {
        clickGridRow (app.mainComp().screen<iPrgSelClass>()->grid, program);
        ASSERT_TRUE (app.pumpUntil (
            [&] {
                return app.engine().controlMap.value (ControlMap::stripRow (channel, StripPosition::program)) ==
                       program;
            }));
    }

    // The program's number typed on the selector's keypad, then Enter: the selector lists every
    // program again (one put in the bank since, too) and the channel plays the one typed.
    void typeProgram (int channel, int program)
    {
        auto& selector = *app.mainComp().screen<iPrgSelClass>();
        const auto key = [&] (int id) -> StsBut*
        {
            for (int place = 0; place < iPrgSelClass::keypadButtonCount; ++place)
                if (auto* b = selector.keypadButton (place); b != nullptr && b->getButtonId() == id)
                    return b;
            return nullptr;
        };
        for (const int id : { KeypadId::clear, KeypadId::enter })
            ASSERT_NE (key (id), nullptr) << id;
        app.click (*key (KeypadId::clear));
        for (const auto digit : juce::String (program))
            app.click (*key ((int) (digit - '0')));
        app.click (*key (KeypadId::enter));
        ASSERT_TRUE (app.pumpUntil (
            [&] {
                return app.engine().controlMap.value (ControlMap::stripRow (channel, StripPosition::program)) ==
                       program;
            }));
    }

    // EDIT in the selector; returns the editor that then shows.
    ProgramEditorBase* pressEdit()
    {
        auto* edit = button ("EDIT");
        EXPECT_NE (edit, nullptr);
        if (edit == nullptr)
            return nullptr;
        app.click (*edit);
        EXPECT_TRUE (app.pumpUntil ([&] { return shownEditor() != nullptr; }));
        return shownEditor();
    }

    // The program editor on show, the ordinary or the organ one; none when neither shows.
    ProgramEditorBase* shownEditor()
    {
        auto& main = app.mainComp();
        ProgramEditorBase* editors[] = { main.screen<ProgramEdit>(), main.screen<ProgramVuxEdit>() };
        for (auto* editor : editors)
            if (editor != nullptr && editor->isShowing())
                return editor;
        return nullptr;
    }
};
