/*
 * Turns button presses into changes of the processor's arrangement slots, which are reached
 * through the slot list. A command either acts at once or opens a dialog or file chooser and
 * returns; the work then goes on in textMessageResult or in the chooser's callback. The pressed
 * button's id travels through the dialog as its mode, which tells the answer what it belongs to.
 * List reports come in through changeListenerCallback and refresh the buttons and the preview. The
 * list's modified flag, set here after an edit, decides whether loading a bank asks about saving
 * first.
 */
#include "Plugin_Bank.h"

#include "LibPageParts.h"
#include "LibraryFileNotice.h"

namespace
{
    using LibPageParts::ButtonPlace;

    // The constructor makes the buttons from this table and resized places them from the same one,
    // so an entry serves both. A new command also needs a case in libButtonClicked, and it shows
    // only with a slot selected unless updateButtons names it.
    constexpr ButtonPlace bankButtons[] = {
        { Plugin_Bank::loadBank, "LOAD BANK", false, 10 },
        { Plugin_Bank::saveBank, "SAVE BANK", false, 50 },
        { Plugin_Bank::apply, "APPLY", true, 80 },
        { Plugin_Bank::renameSlot, "RENAME", true, 140 },
        { Plugin_Bank::setCurrent, "SET CURRENT", true, 180 },
        { Plugin_Bank::loadPreset, "LOAD PRESET", false, 90 },
        { Plugin_Bank::savePreset, "SAVE PRESET", false, 130 },
    };

    // Works on its own copy of the record and returns it. The whole name field is blanked first,
    // so a shorter new name leaves no tail of the old one; a name longer than the field is cut at
    // its end.
    ArrangementFormat::Record withName (ArrangementFormat::Record record, const juce::String& name)
    {
        std::fill (record.begin(), record.begin() + (ptrdiff_t) ArrangementFormat::nameLength, (uint8_t) ' ');
        // One byte is kept per character: the low eight bits of its code.
        for (int i = 0; i < juce::jmin (name.length(), (int) ArrangementFormat::nameLength); ++i)
            record[(size_t) i] = (uint8_t) (name[i] & 0xFF);
        return record;
    }
} // namespace

Plugin_Bank::Plugin_Bank (juce::AudioProcessor& p, const juce::String& path, LibPreview::ProgramLookup lookup,
                          FileProblems* sessionFiles)
    : processor (p)
    , programLookup (std::move (lookup))
    , list (std::make_unique<Plugin_File> (p, path))
    , preview (std::make_unique<LibPreview>())
    , libraryPath (path)
{
    list->setOpaque (true);
    // The reporting function and the session's file problems are set before loadDefaultBank, which
    // uses both when the file cannot be read.
    list->tellFileProblem = LibraryFileNotice::show;
    list->sessionFiles = sessionFiles;
    list->loadDefaultBank();
    addAndMakeVisible (*list);
    list->addChangeListener (this);
    addChildComponent (*preview);
    LibPageParts::makeButtons (*this, buttons, bankButtons, std::size (bankButtons), *this);
    // Setting the size runs resized, which lays out the list and buttons and hides the preview, so
    // all of them must exist by now.
    setSize (500, 600);
    updateButtons();
}

// The list is still alive here and is destroyed afterwards with the other members. Its destructor
// may save the default bank from the processor's state, so the processor must outlive this page.
Plugin_Bank::~Plugin_Bank() { list->removeChangeListener (this); }

LibBut* Plugin_Bank::button (int id) const { return LibPageParts::findButton (buttons, id); }

void Plugin_Bank::paint (juce::Graphics& g) { LibPageParts::paintPage (g, getWidth()); }

void Plugin_Bank::resized()
{
    LibPageParts::layOut (*list, buttons, bankButtons, std::size (bankButtons), getWidth(), getHeight());
    // An open dialog covers the whole page and has to follow its size.
    if (dialog != nullptr && dialog->isVisible())
        dialog->setBounds (getLocalBounds());
    updateButtons();
}

// Also hides and empties the preview, so wherever both are called showPreview comes second.
void Plugin_Bank::updateButtons()
{
    const auto hasSelection = selectedSlot() >= 0;
    preview->empty = true;
    preview->setVisible (false);
    for (auto* b : buttons)
    {
        // The two bank commands concern all slots and stay visible; the others need a selected
        // slot.
        const auto wanted = b->id == loadBank || b->id == saveBank || hasSelection;
        if (b->isVisible() != wanted)
            b->setVisible (wanted);
    }
}

void Plugin_Bank::showPreview()
{
    const auto slot = selectedSlot();
    // Without a selection the slot is negative, record gives nothing, and the preview stays as
    // updateButtons left it.
    const auto record = list->record (slot);
    if (!record)
        return;
    preview->setBounds (list->getRight() + 10, list->getY(), LibPreview::width, LibPreview::height);
    preview->showRecord (*record, list->slotName (slot), programLookup);
}

void Plugin_Bank::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != list.get())
        return;
    // Every report asks for the same refresh, so what the list reported is not read.
    list->events.clearQuick();
    updateButtons();
    showPreview();
}

void Plugin_Bank::openNameDialog (const juce::String& title, const juce::String& text, int mode)
{
    PageDialog::open (*this, dialog, *this, true, title, text, "CANCEL", "OK", {}, mode);
}

void Plugin_Bank::saveBankDialog (std::function<void (bool)> done)
{
    files.browse (FileMan::saveMode, FileMan::bankFileToSave, "Untitled",
                  [this, done = std::move (done)] (bool chosen)
                  {
                      // A cancelled chooser counts as going on, and savePresetBank is then not
                      // called: cancel gives true, a written file true, a failed write false.
                      const bool goOn = !chosen || list->savePresetBank (files.chosenFile);
                      updateButtons();
                      if (done)
                          done (goOn);
                  });
}

void Plugin_Bank::loadBankDialog()
{
    files.browse (FileMan::openMode, FileMan::bankFile, {},
                  [this] (bool chosen)
                  {
                      if (chosen)
                          list->loadPresetBank (files.chosenFile);
                      updateButtons();
                  });
}

// The slot is captured by value when the command is given, so the preset goes there even if the
// selection moves while the chooser is open.
void Plugin_Bank::loadPresetInto (int slot)
{
    files.browse (FileMan::openMode, FileMan::presetFile, {},
                  [this, slot] (bool chosen)
                  {
                      if (chosen)
                      {
                          juce::String why;
                          if (const auto record = Plugin_File::readPresetFile (files.chosenFile, &why))
                          {
                              list->setRecord (slot, *record);
                              // setRecord does not touch the flag, so each edit on this page sets
                              // it itself; otherwise a later LOAD BANK would not ask about saving.
                              list->modified = true;
                          }
                          else
                              list->tell ({ FileProblem::Kind::notLoaded, files.chosenFile, why });
                      }
                      showPreview();
                  });
}

void Plugin_Bank::savePresetOf (int slot)
{
    files.browse (FileMan::saveMode, FileMan::presetFileToSave, list->slotName (slot).trim(),
                  [this, slot] (bool chosen)
                  {
                      if (chosen)
                          list->savePresetFile (files.chosenFile, slot);
                  });
}

// Reads the record, changes its name and puts it back, leaving the settings as they were. The
// caller sets the modified flag.
void Plugin_Bank::storeName (int slot, const juce::String& name)
{
    if (const auto record = list->record (slot))
        list->setRecord (slot, withName (*record, name));
}

void Plugin_Bank::libButtonClicked (LibBut* pressed, int)
{
    if (!buttons.contains (pressed))
        return;
    const auto slot = selectedSlot();
    const auto hasSlot = slot >= 0;
    switch (pressed->id)
    {
        case loadBank:
            // With unsaved changes the load waits for the answer, which comes back to
            // textMessageResult with loadBank as its mode.
            if (!list->modified)
                loadBankDialog();
            else
                PageDialog::open (*this, dialog, *this, false, "Save changes?", {}, "CANCEL", "YES", "NO", loadBank);
            updateButtons();
            break;
        case saveBank:
            saveBankDialog();
            updateButtons();
            break;
        case apply:
            if (hasSlot)
                processor.setCurrentProgram (slot);
            break;
        case renameSlot:
            if (hasSlot)
            {
                const auto name = list->slotName (slot).trim();
                openNameDialog ("Rename " + name + ":", name, renameSlot);
            }
            break;
        case setCurrent:
            if (hasSlot)
            {
                // The slot's present name is offered for the settings about to be stored there,
                // unless it is empty or begins with three dashes.
                const auto record = list->record (slot);
                auto name = record ? juce::String (reinterpret_cast<const char*> (record->data()),
                                                   ArrangementFormat::nameLength)
                                   : juce::String();
                if (name.isEmpty() || name.startsWith ("---"))
                    name = "Untitled";
                openNameDialog ("Arrangement name: ", name, setCurrent);
            }
            break;
        case loadPreset:
            if (hasSlot)
                loadPresetInto (slot);
            break;
        case savePreset:
            if (hasSlot)
                savePresetOf (slot);
            break;
        default: break;
    }
}

void Plugin_Bank::textMessageResult (int mode, int pressedId)
{
    // The text is read before the dialog is closed. The slot, in contrast, is the one selected at
    // the time of the answer.
    const auto text = dialog != nullptr ? dialog->textField.getText() : juce::String();
    PageDialog::close (dialog.get());
    const auto slot = selectedSlot();
    // An answer that is neither of these, such as CANCEL, matches no branch below and only closes
    // the dialog.
    const auto yes = pressedId == TextInputCont::okId, no = pressedId == TextInputCont::noId;

    if (mode == renameSlot && yes && slot >= 0)
    {
        if (text.isNotEmpty())
        {
            storeName (slot, text);
            list->modified = true;
        }
        updateButtons();
        showPreview();
    }
    else if (mode == loadBank && (yes || no))
    {
        // Arrangements whose save failed stay as they are: the player was told.
        if (yes)
            saveBankDialog (
                [this] (bool goOn)
                {
                    if (goOn)
                        loadBankDialog();
                });
        else
            loadBankDialog();
        updateButtons();
    }
    else if (mode == setCurrent && yes && slot >= 0)
    {
        // The current settings as the processor reports them, under the name given.
        juce::MemoryBlock current;
        processor.getCurrentProgramStateInformation (current);
        // If the processor's data gives no record, the slot and the modified flag stay as they
        // were.
        if (const auto record = ArrangementFormat::settingsChunkRecord (static_cast<const uint8_t*> (current.getData()),
                                                                        current.getSize()))
        {
            list->setRecord (slot, withName (*record, text.isEmpty() ? juce::String ("Untitled") : text));
            list->modified = true;
        }
        updateButtons();
        showPreview();
    }
}
