#include "FileMan.h"

#include "../format/PresetBank.h"

namespace
{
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

    const FileType* fileTypeOf (int code)
    {
        for (const auto& type : fileTypes)
            if (type.code == code)
                return &type;
        return nullptr;
    }

    // The system's own chooser and question box; both modal, as the commands wait for them.
    class SystemFileDialog final : public FileDialog
    {
    public:
        juce::File chooseFile (const FileDialogRequest& request) override
        {
            juce::FileChooser chooser (request.title, request.start, request.patterns, true, false, nullptr);
            const auto flags = request.save
                                   ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles |
                                         juce::FileBrowserComponent::warnAboutOverwriting
                                   : juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
            return chooser.showDialog (flags, nullptr) ? chooser.getResult() : juce::File();
        }

        bool confirmReplace (const juce::File& existing) override
        {
#if JUCE_MODAL_LOOPS_PERMITTED
            return juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon, "File exists",
                                                       "\"" + existing.getFileName() +
                                                           "\" already exists. Do you want to replace it?",
                                                       "Replace", "Cancel", nullptr, nullptr);
#else
            juce::ignoreUnused (existing);
            return false;
#endif
        }
    };

    FileDialog*& installedDialog()
    {
        static FileDialog* dialog = nullptr;
        return dialog;
    }

    FileDialog& currentDialog()
    {
        static SystemFileDialog system;
        auto* installed = installedDialog();
        return installed != nullptr ? *installed : system;
    }
} // namespace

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
    for (auto character : text)
        bytes.push_back ((char) (uint8_t) (character & 0xFF));
    return PresetBank::findText (bytes, static_cast<const uint8_t*> (data.getData()), data.getSize(), limit);
}

juce::File FileMan::askForFile (int mode, int fileType, const juce::String& proposedName)
{
    if (chooser != nullptr)
        return chooser (mode, fileType, proposedName);

    FileDialogRequest request;
    request.save = mode == saveMode;
    request.title = title;
    request.patterns = patterns.joinIntoString (";");
    request.start =
        request.save && proposedName.isNotEmpty() ? startFolder().getChildFile (proposedName) : startFolder();
    return currentDialog().chooseFile (request);
}

bool FileMan::browse (int mode, int fileType, const juce::String& proposedName)
{
    patterns.clear();
    if (fileTypeOf (fileType) != nullptr)
    {
        title = titleFor (fileType);
        patterns.add ("*" + extensionFor (fileType));
    }
    if (mode != openMode && mode != saveMode)
        return false;

    auto chosen = askForFile (mode, fileType, proposedName);
    if (chosen == juce::File())
        return false;

    const auto extension = patterns.isEmpty() ? juce::String() : patterns[0].substring (1);
    if (mode == saveMode && extension.isNotEmpty() && chosen.getFileExtension().length() <= 2)
    {
        // The dialog asked about the name the user typed; the file actually written is this one.
        chosen = juce::File (chosen.getFullPathName() + extension);
        if (chosen.exists() && !currentDialog().confirmReplace (chosen))
            return false;
    }
    chosenFile = chosen;
    chosenPath = chosen.getFullPathName();
    return true;
}
