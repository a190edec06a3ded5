/*
 * Runs a page that edits a library of arrangements held in a list. A button press arrives in
 * libButtonClicked, which acts at once or opens a dialog that carries the button's id as its mode;
 * textMessageResult gets that mode back and finishes the command. Selection and other changes in
 * the list come through changeListenerCallback, which refreshes the buttons and the preview. The
 * list is loaded in the constructor and written back in the destructor, if its file may be
 * written.
 */
#include "LibClass.h"

#include "../format/ArrangementFormat.h"
#include "LibPageParts.h"
#include "LibraryFileNotice.h"

namespace
{
    using LibPageParts::ButtonPlace;

    // Rows with true measure y from the bottom edge: on a page 600 high APPLY lies at 500 and ADD
    // CURRENT at 240. Buttons are matched to rows by index when laid out, so making and placing
    // them must use this same table.
    constexpr ButtonPlace libraryButtons[] = {
        { LibClass::load, "LOAD", false, 10 },
        { LibClass::save, "SAVE", false, 90 },
        { LibClass::clearAll, "CLEAR ALL", false, 170 },
        { LibClass::apply, "APPLY", true, 100 },
        { LibClass::renameEntry, "RENAME", true, 200 },
        { LibClass::removeEntry, "DELETE", true, 280 },
        { LibClass::addCurrent, "ADD CURRENT", true, 360 },
    };

    // Finds the settings record inside an entry's payload. An empty result makes the preview fall
    // back to program 0 and makes APPLY do nothing.
    std::optional<ArrangementFormat::Record> recordOfPayload (const juce::MemoryBlock& payload)
    {
        return ArrangementFormat::settingsChunkRecord (static_cast<const uint8_t*> (payload.getData()),
                                                       payload.getSize());
    }
} // namespace

LibClass::LibClass (juce::AudioProcessor& p, const juce::String& libraryPath, LibPreview::ProgramLookup lookup,
                    FileProblems* sessionFiles)
    : processor (p)
    , programLookup (std::move (lookup))
    , list (std::make_unique<StsFile> (libraryPath))
    , preview (std::make_unique<LibPreview>())
{
    addAndMakeVisible (*list);
    list->setOpaque (true);
    list->addChangeListener (this);
    addChildComponent (*preview);
    // The notice and the session's record are handed over before the load below, so that both are
    // in place if the read fails.
    list->tellFileProblem = LibraryFileNotice::show;
    list->sessionFiles = sessionFiles;
    // When the load fails, the list shows the built-in entries instead. The destructor asks
    // mayWrite first, so these don't replace a file that could not be read.
    if (!list->loadDefaultLibrary (juce::File (libraryPath)))
        list->startFromBuiltInLibrary();
    LibPageParts::makeButtons (*this, buttons, libraryButtons, std::size (libraryButtons), *this);
    // This runs resized, which places the list and the buttons, so both must exist by now.
    setSize (500, 600);
    updateButtons();
}

LibClass::~LibClass()
{
    // A default library that could not be read holds the user's entries still.
    if (const juce::File file (list->libraryPath); list->fileProblems().mayWrite (file))
        list->writeDefaultLibrary (file);
    list->removeChangeListener (this);
}

LibBut* LibClass::button (int id) const { return LibPageParts::findButton (buttons, id); }

void LibClass::paint (juce::Graphics& g) { LibPageParts::paintPage (g, getWidth()); }

void LibClass::resized()
{
    LibPageParts::layOut (*list, buttons, libraryButtons, std::size (libraryButtons), getWidth(), getHeight());
    // An open dialog covers the whole page and has to follow its size.
    if (dialog != nullptr && dialog->isVisible())
        dialog->setBounds (getLocalBounds());
    updateButtons();
}

const juce::MemoryBlock* LibClass::selectedEntry() const
{
    // A selection of -1 or an empty list gives null, which callers take as "nothing to act on".
    if (list->getNumRows() == 0 || list->selectedEntry < 0)
        return nullptr;
    return list->getEntry (list->selectedEntry);
}

void LibClass::updateButtons()
{
    const auto hasRows = list->getNumRows() > 0;
    // The commands on an entry show only while the selection still points at one.
    const auto hasSelection = selectedEntry() != nullptr;
    // An empty library leaves just LOAD and ADD CURRENT on show; SAVE and CLEAR ALL need a row,
    // and the other three a selected one.
    const std::pair<int, bool> wanted[] = { { load, true },
                                            { addCurrent, true },
                                            { save, hasRows },
                                            { clearAll, hasRows },
                                            { apply, hasSelection },
                                            { renameEntry, hasSelection },
                                            { removeEntry, hasSelection } };
    if (hasRows)
    {
        preview->empty = true;
        preview->setVisible (false);
    }
    for (const auto& [id, visible] : wanted)
        if (auto* b = button (id); b != nullptr && b->isVisible() != visible)
            b->setVisible (visible);
}

void LibClass::showPreview()
{
    const auto* entry = selectedEntry();
    if (entry == nullptr)
        return;
    // The preview is placed here each time it is filled, since resized does not move it.
    preview->setBounds (list->getRight() + 10, list->getY(), LibPreview::width, LibPreview::height);
    // An entry that holds no whole arrangement shows program 0 on every channel.
    std::array<int, 16> programs{};
    if (const auto record = recordOfPayload (entryPayload (*entry)))
        preview->showRecord (*record, entryName (*entry), programLookup);
    else
        preview->showPrograms (programs, entryName (*entry), programLookup);
}

void LibClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != list.get())
        return;
    // Every report asks for the same refresh, so what the list reported is not read.
    list->events.clearQuick();
    // Keep this order: updateButtons hides the preview while the list has rows, and showPreview
    // then brings it back for the selected entry.
    updateButtons();
    showPreview();
}

// An empty noLabel gives two answers, CANCEL and OK; "NO" gives three, CANCEL, YES and NO. OK and
// YES are the same answer to textMessageResult.
void LibClass::openConfirmDialog (const juce::String& title, const juce::String& noLabel, int mode)
{
    PageDialog::open (*this, dialog, *this, false, title, {}, "CANCEL", noLabel.isEmpty() ? "OK" : "YES", noLabel,
                      mode);
}

void LibClass::openNameDialog (const juce::String& title, const juce::String& text, int mode)
{
    PageDialog::open (*this, dialog, *this, true, title, text, "CANCEL", "OK", {}, mode);
}

void LibClass::clearLibrary()
{
    list->clearEntries();
    updateButtons();
}

void LibClass::libButtonClicked (LibBut* pressed, int)
{
    if (!buttons.contains (pressed))
        return;
    const auto* entry = selectedEntry();
    switch (pressed->id)
    {
        case load:
            // With no rows or no changes there is nothing to lose, so the file dialog opens
            // without a question.
            if (list->getNumRows() == 0 || !list->modified)
                list->openLibraryFile();
            else
                openConfirmDialog ("Save changes?", "NO", load);
            break;
        case save: list->saveLibraryFile ([this] (bool) { updateButtons(); }); break;
        case clearAll: openConfirmDialog ("Save changes?", "NO", clearAll); break;
        case apply:
            if (entry != nullptr)
            {
                const auto payload = entryPayload (*entry);
                // A payload without a settings record never reaches the processor, so the current
                // arrangement stays as it is.
                if (recordOfPayload (payload))
                    processor.setCurrentProgramStateInformation (payload.getData(), (int) payload.getSize());
            }
            break;
        case renameEntry:
            if (entry != nullptr)
                openNameDialog ("Rename " + entryName (*entry) + ":", entryName (*entry), renameEntry);
            // Returning here skips updateButtons, which would hide the preview while the new name
            // is typed.
            return;
        case removeEntry:
            if (entry != nullptr)
                openConfirmDialog ("Delete " + entryName (*entry) + " ?", {}, removeEntry);
            break;
        case addCurrent: openNameDialog ("Arrangement name:", "Untitled", addCurrent); return;
        default: return;
    }
    updateButtons();
}

void LibClass::textMessageResult (int mode, int pressedId)
{
    // The text is taken first, so that it does not depend on what closing does to the dialog.
    const auto text = dialog != nullptr ? dialog->textField.getText() : juce::String();
    PageDialog::close (dialog.get());
    if (pressedId == TextInputCont::cancelId)
        return;
    const auto yes = pressedId == TextInputCont::okId, no = pressedId == TextInputCont::noId;

    // Entries whose save failed stay as they are: the player was told and may save elsewhere.
    if (mode == load && (yes || no))
    {
        // Opening another library waits in the save's callback, because the save may itself have
        // to ask for a file and answer later. With goOn false the current entries stay.
        if (yes)
            list->saveLibraryFile (
                [this] (bool goOn)
                {
                    if (goOn)
                        list->openLibraryFile();
                    updateButtons();
                });
        else
            list->openLibraryFile();
    }
    else if (mode == clearAll && (yes || no))
    {
        // As for LOAD, the entries are cleared only after the save reports that it may go on; NO
        // clears them without saving.
        if (yes)
            list->saveLibraryFile (
                [this] (bool goOn)
                {
                    if (goOn)
                        clearLibrary();
                    updateButtons();
                });
        else
            clearLibrary();
    }
    else if (mode == removeEntry && yes)
    {
        // The list clears its highlight and the selection with it: the player chooses the next
        // entry to act on, so nothing acts on an entry the list does not show chosen.
        list->deleteEntry (list->selectedEntry);
    }
    else if (mode == renameEntry && yes)
    {
        // An empty name leaves the entry as it was, and the selection is checked again because the
        // dialog was open in between.
        if (text.isNotEmpty() && selectedEntry() != nullptr)
            list->renameEntry (list->selectedEntry, text);
    }
    else if (mode == addCurrent && yes)
    {
        // The new entry holds the processor's current program state, the same kind of data that
        // APPLY hands back to it. Unlike a rename, an empty name is accepted here and becomes
        // "Untitled".
        juce::MemoryBlock current;
        processor.getCurrentProgramStateInformation (current);
        list->addEntry (text.isEmpty() ? juce::String ("Untitled") : text, current);
    }
    else
    {
        return;
    }
    updateButtons();
}
