#include "MainWindow.h"

#include "AboutPanel.h"
#include "DisplayOutput.h"
#include "DraxonAudioProcessor.h"
#include "MainComp.h"
#include "StartUpCover.h"

MainWindow::MainWindow (std::function<void()> firstPainted)
    : juce::DocumentWindow (
          "Zerva Controller",
          juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId), 0)
{
    setUsingNativeTitleBar (false);
    // The keys belong to the footer's keyboard player. A window that took the focus itself
    // would take it back whenever the window system reports the window focused, which comes
    // late and at no fixed moment (as the window maps, after a panel's grab): a window that
    // wants no focus hands it on to the player instead, or leaves it where it is.
    setWantsKeyboardFocus (false);
    setContentOwned (new StartUpCover (std::move (firstPainted)), false);
    setTitleBarHeight (0);
    setResizable (true, false);
    // Placed before it is shown: the window is made once at its size, not made and then moved.
    // The editor and every panel in it are drawn for 1024 x 768: the resizable border lies
    // around that, so the window grows by its border instead of cutting the editor.
    const auto border = getContentComponentBorder();
    setBounds (100, 0, editorWidth + border.getLeftAndRight(), editorHeight + border.getTopAndBottom());
    // Never smaller than that either: the footer keeps its row at the same place whatever the
    // height, and a shorter editor would cut it off with the panels' lower edges.
    setResizeLimits (editorWidth + border.getLeftAndRight(), editorHeight + border.getTopAndBottom(), largestSide,
                     largestSide);
    setVisible (true);
}

MainWindow::~MainWindow() = default;

void MainWindow::showEditor (DraxonAudioProcessor& processor, std::function<void()> whenPainted,
                             const std::function<void()>& handleInputMeanwhile)
{
    editorPainted = std::move (whenPainted);
    editorFirstPaintDue = true;
    jassert (getMainComp() == nullptr);
    auto* editor = new MainComp (processor);
    // A click on the picture that came while the editor was made opens its screen at once too,
    // rather than after the start-up panel has been shown (and after the round trips with which
    // the window system then delivers it, which wait for that picture's drawing).
    if (handleInputMeanwhile != nullptr)
        handleInputMeanwhile();
    const bool coverClicked = startUpPictureClicked();
    // The cover goes here; the editor takes its place at the window's size.
    setContentOwned (editor, false);
    editor->setMainWindow (this);
    // The player clicked the start-up picture while the processor or the editor was made: the
    // start-up panel now in its place takes that click as its own, at once, so that the editor's
    // first paint already shows the screen the click opens.
    if (coverClicked)
        passClickToStartUpPanel (*editor);
    // The start-up picture has stood in for the editor long enough: it shows now, not a frame
    // or two later.
    paintWindowNow (*this);
}

void MainWindow::passClickToStartUpPanel (MainComp& editor)
{
    if (auto* panel = editor.screen<AboutPanel>(); panel != nullptr && panel->startUpPanel)
        panel->passClick();
}

void MainWindow::paintOverChildren (juce::Graphics&)
{
    // Painted over the editor's children: the whole editor has been painted once.
    if (!editorFirstPaintDue || getMainComp() == nullptr)
        return;
    editorFirstPaintDue = false;
    // Told from the message loop, once this paint has gone to the screen.
    if (editorPainted == nullptr)
        return;
    juce::MessageManager::callAsync (
        [window = juce::Component::SafePointer<MainWindow> (this), told = std::move (editorPainted)]
        {
            if (window != nullptr)
                told();
        });
    editorPainted = nullptr;
}

void MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}

MainComp* MainWindow::getMainComp() const { return dynamic_cast<MainComp*> (getContentComponent()); }

bool MainWindow::startUpPictureClicked() const
{
    const auto* cover = dynamic_cast<StartUpCover*> (getContentComponent());
    return cover != nullptr && cover->wasClicked();
}
