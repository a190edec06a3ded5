#include "Screen.h"

#include <vector>

// One queue per screen, as each change broadcaster had its own message: a report reaches the
// listener on the next message after the call that made it, and reports made while the
// listener handles one wait for a later message, behind those already queued.
class Screen::ReportQueue final : private juce::AsyncUpdater
{
public:
    explicit ReportQueue (Screen& s)
        : screen (s)
    {
    }

    ~ReportQueue() override
    {
        // A handler may delete the screen while it is being told: the walk below stops.
        *alive = false;
        cancelPendingUpdate();
    }

    void add (ControlEvent::Word word, MarvolenCont* control)
    {
        if (listener == nullptr)
            return;
        pending.push_back ({ 0, word, control });
        triggerAsyncUpdate();
    }

    void addNow (ControlEvent::Word word)
    {
        add (word, nullptr);
        cancelPendingUpdate();
        handleAsyncUpdate();
    }

    void setListener (ScreenListener* l) noexcept
    {
        listener = l;
        if (listener == nullptr)
        {
            pending.clear();
            cancelPendingUpdate();
        }
    }

private:
    void handleAsyncUpdate() override
    {
        std::vector<ScreenEvent> taken;
        taken.swap (pending);
        const auto stillAlive = alive;
        const int code = screen.getScreenCode();
        for (auto& event : taken)
        {
            if (!*stillAlive || listener == nullptr)
                return;
            event.screenCode = code;
            listener->screenEvent (event);
        }
    }

    Screen& screen;
    ScreenListener* listener = nullptr;
    std::vector<ScreenEvent> pending;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
};

Screen::Screen()
    : reports (std::make_unique<ReportQueue> (*this))
{
}

Screen::~Screen() = default;

void Screen::setScreenListener (ScreenListener* listener) noexcept { reports->setListener (listener); }

void Screen::report (ControlEvent::Word word, MarvolenCont* control) { reports->add (word, control); }

void Screen::reportNow (ControlEvent::Word word) { reports->addNow (word); }
