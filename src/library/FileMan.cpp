/*
 * Asks the user for a file to load or save and remembers the choice. browse sets the title and
 * pattern for a file type, askForFile passes the question to the chooser function or to a dialog,
 * and the answer comes back through a callback that may run long after browse has returned. For
 * saves the callback may add the extension and ask again before it keeps the file. One installed
 * dialog, shared by all FileMan objects, takes precedence over the system's own.
 */
#include "FileMan.h"

#include "../format/PresetBank.h"

namespace
{
    // What a file type code stands for. A save code is its load code plus 100, as with 10 and 110
    // for banks, and both share an extension.
    struct FileType
    {
        int code;
        const char* title;
        const char* extension;
    };

    constexpr FileType fileTypes[] = {
        { 8, "Load Arrangement", ".zervaarr" },   { 9, "Load Arrangements", ".zervaarrlib" },
        { 10, "Load Arrangement Bank", ".fxb" },  { 11, "Load VST Program", ".fxp" },
        { 108, "Save Arrangement", ".zervaarr" }, { 109, "Save Arrangements", ".zervaarrlib" },
        { 110, "Save Arrangement Bank", ".fxb" }, { 111, "Save VST Program", ".fxp" },
    };

    // Returns null for a code not in the table; extensionFor and titleFor turn that into an empty
    // string.
    const FileType* fileTypeOf (int code)
    {
        for (const auto& type : fileTypes)
            if (type.code == code)
                return &type;
        return nullptr;
    }

    // The system's own chooser; it returns at once and the chooser stays here while it shows.
    class SystemFileDialog final : public FileDialog
    {
    public:
        void chooseFile (const FileDialogRequest& request, std::function<void (const juce::File&)> done) override
        {
            const auto flags = request.save
                                   ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                                         juce::FileBrowserComponent::warnAboutOverwriting
                                   : juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
            // The member keeps the chooser alive after this function returns, as an asynchronous
            // chooser must outlive its launch. A new request destroys the one before it.
            chooser = std::make_unique<juce::FileChooser> (request.title, request.start, request.patterns, true, false,
                                                           nullptr);
            chooser->launchAsync (flags,
                                  [done = std::move (done)] (const juce::FileChooser& shown)
                                  {
                                      // The answer may start the next dialog, which takes this
                                      // chooser's place: it goes out once the chooser is done.
                                      juce::MessageManager::callAsync ([done, file = shown.getResult()]
                                                                       { done (file); });
                                  });
        }

    private:
        std::unique_ptr<juce::FileChooser> chooser;
    };

    // Returns a reference to the pointer itself so that ScopedDialog can replace and restore it.
    // The pointer does not own the dialog.
    FileDialog*& installedDialog()
    {
        static FileDialog* dialog = nullptr;
        return dialog;
    }
} // namespace

void FileDialog::confirmReplace (const juce::File& existing, std::function<void (bool)> done)
{
    // Returns at once, and the answer arrives later. The box reports 1 for its first button,
    // Replace, and 0 for Cancel, so any other way of closing it counts as no.
    juce::AlertWindow::showOkCancelBox (
        juce::MessageBoxIconType::QuestionIcon, "File exists",
        "\"" + existing.getFileName() + "\" already exists. Do you want to replace it?", "Replace", "Cancel", nullptr,
        juce::ModalCallbackFunction::create ([done = std::move (done)] (int button) { done (button == 1); }));
}

// Scopes can nest if they end in reverse order, since each puts back the dialog it found. The
// dialog passed in must outlive the scope.
FileMan::ScopedDialog::ScopedDialog (FileDialog& dialog)
    : previous (installedDialog())
{
    installedDialog() = &dialog;
}

FileMan::ScopedDialog::~ScopedDialog() { installedDialog() = previous; }

juce::String FileMan::extensionFor (int fileType)
{
    const auto* type = fileTypeOf (fileType);
    return type != nullptr ? juce::String (type->extension) : juce::String();
}

juce::String FileMan::titleFor (int fileType)
{
    const auto* type = fileTypeOf (fileType);
    return type != nullptr ? juce::String (type->title) : juce::String();
}

juce::File FileMan::startFolder() { return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory); }

int FileMan::findText (const juce::String& text, const juce::MemoryBlock& data, int limit)
{
    std::string bytes;
    // Keeps the low 8 bits of each character, one byte per character and not UTF-8, so U+00E9 is
    // searched for as the single byte E9.
    for (auto character : text)
        bytes.push_back ((char) (uint8_t) (character & 0xFF));
    return PresetBank::findText (bytes, static_cast<const uint8_t*> (data.getData()), data.getSize(), limit);
}

FileMan::FileMan() = default;
FileMan::~FileMan() = default;

FileDialog& FileMan::dialog()
{
    // Looked up on every call and never stored, so the system dialog is back in use as soon as a
    // scope ends. That one is created on first need and then reused.
    if (auto* installed = installedDialog())
        return *installed;
    if (systemDialog == nullptr)
        systemDialog = std::make_unique<SystemFileDialog>();
    return *systemDialog;
}

void FileMan::askForFile (int mode, int fileType, const juce::String& proposedName,
                          std::function<void (const juce::File&)> done)
{
    // This path answers at once: done runs before askForFile returns, so callers cannot count on
    // it running later.
    if (chooser != nullptr)
    {
        done (chooser (mode, fileType, proposedName));
        return;
    }

    FileDialogRequest request;
    request.save = mode == saveMode;
    request.title = title;
    request.patterns = patterns.joinIntoString (";");
    // A proposed name matters just for saves, where it is joined to the start folder; loads open
    // at the folder itself.
    request.start =
        request.save && proposedName.isNotEmpty() ? startFolder().getChildFile (proposedName) : startFolder();
    dialog().chooseFile (request, std::move (done));
}

void FileMan::keep (const juce::File& chosen)
{
    chosenFile = chosen;
    chosenPath = chosen.getFullPathName();
}

void FileMan::browse (int mode, int fileType, const juce::String& proposedName, std::function<void (bool)> done)
{
    // Cleared first so that a pattern from an earlier call cannot carry over. An unknown type
    // leaves the list empty, and then no extension is added to the answer.
    patterns.clear();
    if (fileTypeOf (fileType) != nullptr)
    {
        title = titleFor (fileType);
        patterns.add ("*" + extensionFor (fileType));
    }
    if (mode != openMode && mode != saveMode)
    {
        done (false);
        return;
    }

    // Drops the asterisk: "*.fxb" gives ".fxb".
    const auto extension = patterns.isEmpty() ? juce::String() : patterns[0].substring (1);
    askForFile (mode, fileType, proposedName,
                [self = juce::WeakReference<FileMan> (this), save = mode == saveMode, extension,
                 done = std::move (done)] (const juce::File& answer)
                {
                    // The object may have been destroyed while the dialog was open. In that case
                    // done is not called either.
                    if (self == nullptr)
                        return;
                    // An empty file means the user cancelled; the file kept earlier stays as it
                    // was.
                    if (answer == juce::File())
                    {
                        done (false);
                        return;
                    }
                    // The length includes the dot, so a name needs at least two characters after
                    // it to count as having an extension. When saving a bank, "song.fx" is kept,
                    // while "song" becomes "song.fxb" and "song.x" becomes "song.x.fxb".
                    if (!save || extension.isEmpty() || answer.getFileExtension().length() > 2)
                    {
                        self->keep (answer);
                        done (true);
                        return;
                    }
                    // The dialog asked about the name the user typed; the file actually written
                    // is this one.
                    const juce::File extended (answer.getFullPathName() + extension);
                    if (!extended.exists())
                    {
                        self->keep (extended);
                        done (true);
                        return;
                    }
                    self->dialog().confirmReplace (extended,
                                                   [self, extended, done] (bool replace)
                                                   {
                                                       // Checked again because this second question is a
                                                       // further wait in which the object can go away.
                                                       if (self == nullptr)
                                                           return;
                                                       if (replace)
                                                           self->keep (extended);
                                                       // A refusal reports false and keeps nothing, the
                                                       // same result as cancelling the first dialog.
                                                       done (replace);
                                                   });
                });
}
