/*
 * Keeps one entry per screen code and finds it by a linear search. Screens are built on the first
 * make and then reused until take or deleteAll empties the entry; its factory and open mark stay,
 * so a later make builds anew.
 */
#include "ScreenHost.h"

ScreenHost::~ScreenHost() { deleteAll(); }

void ScreenHost::add (int code, Factory make)
{
    jassert (entry (code) == nullptr);
    entries.push_back ({ code, std::move (make), false, nullptr });
}

ScreenHost::Entry* ScreenHost::entry (int code) noexcept
{
    for (auto& e : entries)
        if (e.code == code)
            return &e;
    return nullptr;
}

const ScreenHost::Entry* ScreenHost::entry (int code) const noexcept
{
    for (const auto& e : entries)
        if (e.code == code)
            return &e;
    return nullptr;
}

Screen* ScreenHost::find (int code) const noexcept
{
    const auto* e = entry (code);
    return e != nullptr ? e->instance.get() : nullptr;
}

Screen& ScreenHost::make (int code, const ScreenArgs& args)
{
    auto* e = entry (code);
    jassert (e != nullptr);
    if (e->instance == nullptr)
    {
        // The factory must not call add: a growing vector would move the entries and leave e
        // dangling.
        e->instance = e->make (args);
        jassert (e->instance != nullptr && e->instance->getScreenCode() == code);
        e->instance->setScreenListener (listener);
    }
    return *e->instance;
}

bool ScreenHost::isOpen (int code) const noexcept
{
    const auto* e = entry (code);
    return e != nullptr && e->open;
}

void ScreenHost::setOpen (int code, bool open)
{
    // An unknown code is ignored here, whereas make requires a registered one.
    if (auto* e = entry (code))
        e->open = open;
}

std::unique_ptr<Screen> ScreenHost::take (int code)
{
    auto* e = entry (code);
    if (e == nullptr || e->instance == nullptr)
        return nullptr;
    e->instance->setScreenListener (nullptr);
    return std::move (e->instance);
}

std::vector<Screen*> ScreenHost::openScreens() const
{
    std::vector<Screen*> shown;
    // A screen marked open before it is built is left out.
    for (const auto& e : entries)
        if (e.open && e.instance != nullptr)
            shown.push_back (e.instance.get());
    return shown;
}

void ScreenHost::deleteAll()
{
    for (auto& e : entries)
        e.instance = nullptr;
}
