#pragma once

#include <utility>

#include "WindowFlow.h"

#include "events/SelectorCodes.h"
#include "setup_editor/SetupEdit.h"

// The way into the setup editor that its flows share, and the wait for its reading of the
// instrument: the editor's read veil (always on top) takes every click until the read ends.
class SetupEditorFlow : public WindowFlow
{
protected:
    // MULTI, then setup 1 chosen and EDIT given in the setup selector, and the editor's first
    // read taken in.
    void openOnTheFirstSetup()
    {
        ASSERT_NO_FATAL_FAILURE (startInProgramMode());
        clickTab (AppBar::multiTab);
        ASSERT_TRUE (waitUntilInputListens());
        app.mainComp().selectSetup (1, true);
        // EDIT in the setup selector.
        app.mainComp().setupSelectorEvent (
            ControlEvent::make (SelectorEventKind::edit, 0, SelectorTypeCode::setups, 0, 0));
        ASSERT_TRUE (app.pumpUntil ([&] { return editor() != nullptr && editor()->isShowing(); }));
        ASSERT_TRUE (waitUntilRead());
    }

    SetupEdit* editor() { return app.mainComp().screen<SetupEdit>(); }

    // Until every request of the editor is answered and its read veil has gone. A read that
    // goes on (the editor asks, the instrument answers) is waited for however slowly a loaded
    // machine takes it; one that stands still for eight seconds fails the test.
    bool waitUntilRead()
    {
        const auto read = [&] {
            return app.instrument().answeredCount() >= (int) app.sentToInstrument().size() &&
                   editor()->progressBar == nullptr;
        };
        const auto progress = [&]
        { return std::make_pair (app.instrument().answeredCount(), app.sentToInstrument().size()); };
        for (auto seen = progress();;)
        {
            if (app.holdsWithin (read, 8000))
                return true;
            const auto now = progress();
            if (now == seen)
                return app.pumpUntil (read, 0);
            seen = now;
        }
    }

    // The read taken in, and a while more for every reply to be shown.
    void settle()
    {
        waitUntilRead();
        app.pumpFor (200);
    }

    static Bytes bytesOfBlock (const juce::MemoryBlock& block)
    {
        const auto* data = static_cast<const uint8_t*> (block.getData());
        return Bytes (data, data + block.getSize());
    }
};
