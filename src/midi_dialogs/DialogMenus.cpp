#include "DialogMenus.h"

#include "../model/PopupLookAndFeel.h"

int showDialogMenu (const MenuRunner& runner, const juce::PopupMenu& menu)
{
    if (runner)
        return runner (menu);

    // A new look for every menu: it must outlive the menu, which returns before it goes.
    auto look = createPopupLookAndFeel();
    auto shown = menu;
    shown.setLookAndFeel (look.get());
    const int result = shown.showMenu (juce::PopupMenu::Options().withMousePosition());
    shown.setLookAndFeel (nullptr);
    return result;
}
