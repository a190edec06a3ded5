#pragma once

#include <gtest/gtest.h>

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "library/FileMan.h"
#include "library/LibClass.h"
#include "library/Lib_Manager_Comp.h"
#include "support/WholeWindowHarness.h"

// Answers every file dialog with the next file of a queue (none once the queue is empty), and a
// question about replacing a file with `replace`.
struct QueuedFileDialog final : public FileDialog
{
    juce::Array<juce::File> answers;
    bool replace = true;

    void chooseFile (const FileDialogRequest&, std::function<void (const juce::File&)> done) override
    {
        if (answers.isEmpty())
        {
            done ({});
            return;
        }
        const auto next = answers.getFirst();
        answers.remove (0);
        done (next);
    }
    void confirmReplace (const juce::File&, std::function<void (bool)> done) override { done (replace); }
};

// The player's way to the library window: the program started, its start-up panel clicked away
// (it covers the whole window, caption bar included, until then), and the caption bar's
// settings button. Base is the kind of test: a plain one or one with parameters.
template <typename Base = ::testing::Test> class LibraryFlow : public Base
{
protected:
    void startPastTheStartUpPanel()
    {
        app.start();
        ASSERT_NO_FATAL_FAILURE (clickTheStartUpPanelAway());
    }

    void clickTheStartUpPanelAway()
    {
        ASSERT_TRUE (app.waitUntilNothingIsModal());
        if (auto* about = app.find<AboutPanel>())
            app.click (*about);
        ASSERT_TRUE (app.pumpUntil ([&] { return app.find<AboutPanel>() == nullptr; }));
    }

    // The caption bar's settings button, clicked: the library window's content, or nullptr
    // when no window came.
    Lib_Manager_Comp* openLibraryWindow()
    {
        app.click (app.mainComp().getAppBar().settingsButton);
        if (!app.pumpUntil ([&] { return app.mainComp().screen<Lib_Manager_Win>() != nullptr; }))
            return nullptr;
        return app.mainComp().screen<Lib_Manager_Win>()->getContent();
    }

    // Its DONE button, clicked, and the window gone.
    void closeLibraryWindow (Lib_Manager_Comp& content)
    {
        app.click (*content.button (Lib_Manager_Comp::done));
        ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<Lib_Manager_Win>() == nullptr; }));
    }

    // The library page's tab, clicked: the page, or nullptr when it did not come.
    LibClass* showLibraryPage (Lib_Manager_Comp& content)
    {
        app.click (*content.button (Lib_Manager_Comp::libraryPage));
        return content.getLibraryPage();
    }

    // The message box that tells a file problem, once it shows.
    juce::AlertWindow* waitForNotice() { return app.waitForNotice(); }

    // Its OK button, clicked as the player does, and the box gone.
    void dismissNotice()
    {
        auto* notice = waitForNotice();
        ASSERT_NE (notice, nullptr);
        ASSERT_TRUE (app.dismissNotice (*notice));
    }

    WholeWindowHarness app;
};
