/*
 * Fills a plug-in editor window with the main component and keeps the window's size in the
 * processor. The constructor builds the children and the limits first, then sizes itself, which
 * runs resized() to lay both out. Start-up file problems are told in a later message.
 */
#include "DraxonAudioProcessorEditor.h"

#include <iostream>

#include "FileProblemNotice.h"

DraxonAudioProcessorEditor::DraxonAudioProcessorEditor (DraxonAudioProcessor& p)
    : juce::AudioProcessorEditor (p)
    , owner (p)
{
    mainComp = std::make_unique<MainComp> (p, MainComp::Role::pluginEditor);
    addAndMakeVisible (*mainComp);
    mainComp->setBounds (0, 0, 10, 10);

    resizeCorner = std::make_unique<juce::ResizableCornerComponent> (this, &sizeLimits);
    addAndMakeVisible (*resizeCorner);

    sizeLimits.setSizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    // The host resizes within the same limits as the corner.
    setConstrainer (&sizeLimits);

    // Comes after the children: resized() skips a child that is still null, and it overwrites the
    // stored size.
    setSize (owner.editorWidth, owner.editorHeight);

    // Once the host has put the editor on the screen, so that the box comes up in front of it.
    if (const auto problems = owner.takeStartProblemsToTell(); !problems.isEmpty())
        juce::MessageManager::callAsync (
            [editor = juce::Component::SafePointer<juce::Component> (this), problems]
            {
                // The host may delete the editor before this message runs; no box is shown then.
                if (editor != nullptr)
                    FileProblemNotice (FileProblemNotice::messageBoxOver (editor.getComponent()), std::cerr)
                        .tellUnread (problems);
            });
}

DraxonAudioProcessorEditor::~DraxonAudioProcessorEditor()
{
    // The corner points at sizeLimits and this editor, so it goes while both exist.
    resizeCorner = nullptr;
    mainComp = nullptr;
}

void DraxonAudioProcessorEditor::paint (juce::Graphics& g) { g.fillAll (juce::Colours::black); }

void DraxonAudioProcessorEditor::resized()
{
    if (mainComp != nullptr)
        mainComp->setSize (getWidth(), getHeight());
    // In an editor of 452 by 150 the corner starts at 436, 134.
    if (resizeCorner != nullptr)
        resizeCorner->setBounds (getWidth() - cornerSize, getHeight() - cornerSize, cornerSize, cornerSize);
    owner.editorWidth = getWidth();
    owner.editorHeight = getHeight();
}
