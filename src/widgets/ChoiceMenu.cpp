/*
 * Gets a choice from a menu, either at once from a runner or later from an asynchronous pop-up.
 */
#include "ChoiceMenu.h"

#include "../model/PopupLookAndFeel.h"

void showChoiceMenu (juce::Component& owner, const juce::PopupMenu& menu, const juce::PopupMenu::Options& options,
                     const MenuRunner& runner, std::function<void (int chosen)> chosen)
{
    if (runner)
    {
        chosen (runner (menu));
        return;
    }

    // The look must outlive the menu's window, which goes before its callback is released.
    std::shared_ptr<juce::LookAndFeel> look = createPopupLookAndFeel();
    // The caller's menu is const, so the look is set on a copy; the pointer captured by the
    // callback owns that look.
    auto shown = menu;
    shown.setLookAndFeel (look.get());
    shown.showMenuAsync (
        options,
        [look, asker = juce::Component::SafePointer<juce::Component> (&owner), chosen = std::move (chosen)] (int result)
        {
            if (asker != nullptr)
                chosen (result);
        });
}
