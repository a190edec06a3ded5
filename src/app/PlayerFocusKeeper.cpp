#include "PlayerFocusKeeper.h"

PlayerFocusKeeper::PlayerFocusKeeper (juce::Component& e, juce::Component& p)
    : editor (e)
    , player (p)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

PlayerFocusKeeper::~PlayerFocusKeeper() { juce::Desktop::getInstance().removeFocusChangeListener (this); }

void PlayerFocusKeeper::globalFocusChanged (juce::Component* focused)
{
    if (focused != nullptr)
    {
        lastFocused = focused;
        focusSeen = true;
        return;
    }
    // The toolkit reports the change after the fact: somebody may have taken the focus since.
    if (juce::Component::getCurrentlyFocusedComponent() != nullptr || !player.isShowing() ||
        editor.isCurrentlyBlockedByAnotherModalComponent())
        return;
    // The focus also goes to nothing when the window goes to the back, and then the component
    // that had it is still there: the player takes it back only while the window is in front, or
    // when what had the focus is gone.
    auto* peer = editor.getPeer();
    const bool windowInFront = peer != nullptr && peer->isFocused();
    const bool holderGone = focusSeen && (lastFocused == nullptr || !lastFocused->isShowing());
    if (windowInFront || holderGone)
        player.grabKeyboardFocus();
}
