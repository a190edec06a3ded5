#include <juce_gui_basics/juce_gui_basics.h>

#include "DraxonAudioProcessor.h"

namespace
{
    // Stands in for the main editor until its screens exist: the program's dark surface.
    class PlaceholderContent final : public juce::Component
    {
    public:
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff1a1a1e)); }
    };

    // The one main window: no title-bar buttons and no title bar (the program draws its own
    // caption bar), with a resizable border.
    class MainWindow final : public juce::DocumentWindow
    {
    public:
        explicit MainWindow (DraxonAudioProcessor& p)
            : juce::DocumentWindow ("Zerva Controller", juce::Colours::black, 0), processor (p)
        {
            setUsingNativeTitleBar (false);
            setTitleBarHeight (0);
            setResizable (true, false);
            setContentOwned (new PlaceholderContent(), false);
            setBounds (100, 0, 1024, 768);
            setVisible (true);
        }

        void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }

    private:
        DraxonAudioProcessor& processor; // not owned: the application keeps it

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };
}

class OskelEditorApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Zerva Controller"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return false; }

    void initialise (const juce::String&) override
    {
        processor = std::make_unique<DraxonAudioProcessor>();
        mainWindow = std::make_unique<MainWindow> (*processor);
    }

    void shutdown() override
    {
        mainWindow = nullptr;
        if (processor != nullptr)
            processor->getEngine().saveFilesAtShutdown();
        processor = nullptr;
    }

    void systemRequestedQuit() override { quit(); }

private:
    std::unique_ptr<DraxonAudioProcessor> processor;
    std::unique_ptr<MainWindow> mainWindow;
};

START_JUCE_APPLICATION (OskelEditorApplication)
