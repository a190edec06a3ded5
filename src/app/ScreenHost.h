#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "../widgets/Screen.h"

// The main editor's table of screens: for each screen code how the screen is made, whether the
// editor counts it as open, and the live instance. The open mark and the instance are apart on
// purpose: a screen may be kept built (and hidden) while closed, and some rules mark a screen
// open before it is built.
class ScreenHost final
{
public:
    using Factory = std::function<std::unique_ptr<Screen> (const ScreenArgs&)>;

    ScreenHost() = default;
    ~ScreenHost();

    // One line per screen. The table's order is the order screens hear the engine's news and
    // the order they are deleted in.
    void add (int code, Factory make);

    // Who hears the reports of every screen the host makes from now on. A screen that leaves
    // the host (take) no longer reports: what it still had on its way is dropped.
    void setListener (ScreenListener* l) noexcept { listener = l; }

    // The live instance, or null.
    Screen* find (int code) const noexcept;
    template <typename T> T* find (int code) const noexcept { return dynamic_cast<T*> (find (code)); }

    // The live instance, made by its factory when there is none.
    Screen& make (int code, const ScreenArgs& args = {});
    template <typename T> T& make (int code, const ScreenArgs& args = {})
    {
        return dynamic_cast<T&> (make (code, args));
    }

    bool isOpen (int code) const noexcept;
    void setOpen (int code, bool open);

    // The instance leaves the table (the open mark stays as it is); its owner deletes it.
    std::unique_ptr<Screen> take (int code);

    // Every live instance that is open, in table order: a snapshot, so that a screen may be
    // opened or closed while the list is walked.
    std::vector<Screen*> openScreens() const;

    // Deletes every instance, in table order.
    void deleteAll();

private:
    struct Entry
    {
        int code;
        Factory make;
        bool open = false;
        std::unique_ptr<Screen> instance;
    };
    Entry* entry (int code) noexcept;
    const Entry* entry (int code) const noexcept;

    std::vector<Entry> entries;
    ScreenListener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ScreenHost)
};
