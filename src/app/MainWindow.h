#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

class DraxonAudioProcessor;
class MainComp;

// The one main window: no title-bar buttons and no title bar (the program draws its own
// caption bar), with a resizable border. It opens at its place with the start-up picture
// (StartUpCover) and takes its main editor, which it then owns, once the processor is there.
class MainWindow final : public juce::DocumentWindow
{
public:
    // firstPainted runs once, from the message loop, after the start-up picture's first paint.
    explicit MainWindow (std::function<void()> firstPainted = nullptr);
    ~MainWindow() override;

    // Replaces the start-up picture by the main editor of this processor (which the
    // application keeps). Once only. editorPainted runs once, from the message loop, after the
    // editor's first paint (not at all if the window goes first). handleInputMeanwhile hands on
    // the input that came while the editor was made, before the editor takes the
    // picture's place.
    void showEditor (DraxonAudioProcessor& processor, std::function<void()> editorPainted = nullptr,
                     const std::function<void()>& handleInputMeanwhile = nullptr);

    void closeButtonPressed() override;
    void paintOverChildren (juce::Graphics&) override;

    // Null until the editor is shown.
    MainComp* getMainComp() const;
    // Whether the player clicked the start-up picture: the editor then opens on Program mode.
    bool startUpPictureClicked() const;

    // The size the window opens its inside at: the start-up picture's and the editor's.
    static constexpr int editorWidth = 1024, editorHeight = 768;
    // No upper bound of the layout's own: only as large as a window may be.
    static constexpr int largestSide = 16384;

private:
    // The click on the start-up picture, handed to the start-up panel in its place, if it
    // still shows.
    static void passClickToStartUpPanel (MainComp& editor);

    std::function<void()> editorPainted;
    bool editorFirstPaintDue = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
