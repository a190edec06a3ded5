#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "LibBut.h"
#include "LibPreview.h"
#include "StsFile.h"
#include "TextInputCont.h"

// The LIBRARY page: the working arrangement library in its list, the preview of the selected
// entry and the commands on it. Leaving the page writes the list back to its library file.
class LibClass final : public juce::Component,
                       public LibButListener,
                       public textmsgListener,
                       public juce::ChangeListener,
                       public juce::ChangeBroadcaster
{
public:
    enum Id
    {
        load = 1211,
        save = 1209,
        clearAll = 1205,
        apply = 1206,
        renameEntry = 1203,
        removeEntry = 1204,
        addCurrent = 1207
    };

    // The session's file problems keep a default library that could not be read from being
    // written over; without them the page keeps its own record.
    LibClass (juce::AudioProcessor& processor, const juce::String& libraryPath, LibPreview::ProgramLookup lookup,
              FileProblems* sessionFiles = nullptr);
    ~LibClass() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void textMessageResult (int mode, int pressedId) override;
    void libButtonClicked (LibBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void updateButtons();
    void showPreview();

    StsFile& getList() noexcept { return *list; }
    LibPreview& getPreview() noexcept { return *preview; }
    TextInputCont* getDialog() noexcept { return dialog.get(); }
    LibBut* button (int id) const;

private:
    // The selected entry, when the selection still points at one.
    const juce::MemoryBlock* selectedEntry() const;
    void clearLibrary();
    void openConfirmDialog (const juce::String& title, const juce::String& noLabel, int mode);
    void openNameDialog (const juce::String& title, const juce::String& text, int mode);

    juce::AudioProcessor& processor;
    LibPreview::ProgramLookup programLookup;
    std::unique_ptr<StsFile> list;
    std::unique_ptr<LibPreview> preview;
    std::unique_ptr<TextInputCont> dialog;
    juce::OwnedArray<LibBut> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibClass)
};
