#include "MainWindow.h"

#include "DraxonAudioProcessor.h"
#include "MainComp.h"

MainWindow::MainWindow (DraxonAudioProcessor& p)
    : juce::DocumentWindow ("Zerva Controller", juce::Colours::black, 0)
    , processor (p)
{
    setUsingNativeTitleBar (false);
    setTitleBarHeight (0);
    setResizable (true, false);
    setContentOwned (new MainComp (processor), false);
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
