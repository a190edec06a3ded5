#include "MainWindow.h"

#include "DraxonAudioProcessor.h"
#include "MainComp.h"

MainWindow::MainWindow (DraxonAudioProcessor& p)
    : juce::DocumentWindow (
          "Zerva Controller",
          juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId), 0)
    , processor (p)
{
    setUsingNativeTitleBar (false);
    auto* editor = new MainComp (processor);
    setContentOwned (editor, false);
    editor->setMainWindow (this);
    setTitleBarHeight (0);
    setResizable (true, false);
    // Placed before it is shown: the window is made once at its size, not made and then moved.
    setBounds (100, 0, 1024, 768);
    setVisible (true);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}

MainComp* MainWindow::getMainComp() const { return dynamic_cast<MainComp*> (getContentComponent()); }
