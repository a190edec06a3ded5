#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "FileMan.h"
#include "LibBut.h"
#include "LibPreview.h"
#include "Plugin_File.h"
#include "TextInputCont.h"

// The PRESET BANK page: the processor's 64 arrangement slots, the preview of the selected one,
// and the commands that apply, rename and store slots and move them to and from bank and
// preset files.
class Plugin_Bank final : public juce::Component,
                          public LibButListener,
                          public textmsgListener,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster
{
public:
    enum Id
    {
        loadBank = 1211,
        saveBank = 1209,
        apply = 1206,
        renameSlot = 1203,
        setCurrent = 1216,
        loadPreset = 1222,
        savePreset = 1220
    };

    // The session's file problems keep a default bank that could not be read from being
    // written over; without them the page keeps its own record.
    Plugin_Bank (juce::AudioProcessor& processor, const juce::String& libraryPath, LibPreview::ProgramLookup lookup,
                 FileProblems* sessionFiles = nullptr);
    ~Plugin_Bank() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void textMessageResult (int mode, int pressedId) override;
    void libButtonClicked (LibBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void updateButtons();
    void showPreview();
    // Both return at once. The save's `done` gets whether the caller may go on: false only
    // when the chosen file could not be written (the player is told), not for a cancel.
    void saveBankDialog (std::function<void (bool goOn)> done = nullptr);
    void loadBankDialog();

    Plugin_File& getList() noexcept { return *list; }
    LibPreview& getPreview() noexcept { return *preview; }
    TextInputCont* getDialog() noexcept { return dialog.get(); }
    LibBut* button (int id) const;

private:
    int selectedSlot() const noexcept { return list->selectedEntry; }
    void openNameDialog (const juce::String& title, const juce::String& text, int mode);
    void loadPresetInto (int slot);
    void savePresetOf (int slot);
    void storeName (int slot, const juce::String& name);

    juce::AudioProcessor& processor;
    LibPreview::ProgramLookup programLookup;
    std::unique_ptr<Plugin_File> list;
    std::unique_ptr<LibPreview> preview;
    std::unique_ptr<TextInputCont> dialog;
    juce::OwnedArray<LibBut> buttons;
    juce::String libraryPath;
    // Last, so that its dialog goes before anything its answer would reach.
    FileMan files;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_Bank)
};
