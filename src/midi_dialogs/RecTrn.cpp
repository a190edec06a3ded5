/*
 * Turns a click on one of a column of choices into a receive that runs under a modal dialog.
 * stsbutClicked sorts the clicks: a choice goes to openDialog, which begins transfer mode and
 * hides CLOSE, while the dialog's CANCEL merely asks transfer mode to end soon. When that end
 * comes, the onEnded callback runs transferModeEnded, which shows CLOSE again and drops the
 * dialog.
 */
#include "RecTrn.h"

#include "../midi/EngineServices.h"

namespace
{
    struct ButtonRow
    {
        const char* text;
        int id;
        int x, y, width, height;
    };

    // CLOSE first; the choices stand in one column, 50 pixels apart.
    constexpr ButtonRow buttonRows[] = {
        { "CLOSE", RecTrn::closeCode, 660, 240, 100, 30 },
        { "All Objects", 999, 120, 40, 140, 30 },
        { "Programs", 138, 120, 90, 140, 30 },
        { "Multi", 155, 120, 140, 140, 30 },
        { "FX Chains", 156, 120, 190, 140, 30 },
        { "Key Maps", 133, 120, 240, 140, 30 },
    };
} // namespace

RecTrn::RecTrn (EngineServices& e, int receiveMode)
    : engine (e)
    , mode (receiveMode)
    , transferMode (e.makeTransferMode())
{
    // Table order becomes array order: getCloseButton takes index 0, so CLOSE has to stay the
    // first row.
    for (const auto& row : buttonRows)
    {
        auto* button = buttons.add (new StsBut (row.text, row.id, false, 20, 16.0f));
        button->setButtonBounds (row.x, row.y, row.width, row.height);
        button->addButtonListener (this);
        addAndMakeVisible (button);
    }
    transferMode->onEnded = [this] { transferModeEnded(); };
}

void RecTrn::openScreen (const ScreenArgs&, const ScreenStage& stage)
{
    if (opened)
        return;
    opened = true;
    bringToFront (*this);
    setBounds (0, stage.content.getY(), stage.editor.getWidth(), stage.editor.getHeight());
    setVisible (true);
}

RecTrn::~RecTrn()
{
    // The callback captures this, so it is cut before the members it uses are torn down.
    transferMode->onEnded = nullptr;
    if (dialog != nullptr && dialog->isCurrentlyModal (false))
        dialog->exitModalState (0);
    dialog = nullptr;
    while (!buttons.isEmpty())
        buttons.removeLast();
}

void RecTrn::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff191919)); }

void RecTrn::stsbutClicked (StsBut* source, int)
{
    if (source == &getCloseButton())
    {
        report (closeReport);
        return;
    }

    // indexOf gives -1 for a button outside the array, such as the dialog's CANCEL, which
    // therefore falls through to the last test. "Programs" has index 2 and passes on its id, 138.
    const int entry = buttons.indexOf (source);
    if (entry > 0)
    {
        openDialog (source->getButtonId());
        return;
    }

    // The dialog's CANCEL. Replies still on their way must land in the mailbox, not in the
    // edit buffers, so transfer mode ends a little later; a second CANCEL restarts the wait.
    if (dialog != nullptr && source == &dialog->getCancelButton() && engine.isTransferring())
        transferMode->endSoon();
}

void RecTrn::openDialog (int choice)
{
    if (dialog == nullptr)
    {
        dialog = std::make_unique<ProgBar> (engine, getWidth(), getHeight());
        addAndMakeVisible (*dialog);
    }
    transferMode->begin();
    // JUCE ignores an unchanged always-on-top flag; switching it off first makes the next call
    // raise a reused dialog again.
    dialog->setAlwaysOnTop (false);
    dialog->setAlwaysOnTop (true);
    dialog->setFillWidth (1);
    dialog->getCancelButton().addButtonListener (this);
    dialog->enterModalState (isShowing());
    dialog->configure (choice, mode, 0);
    getCloseButton().setVisible (false);
}

void RecTrn::transferModeEnded()
{
    getCloseButton().setVisible (true);
    if (dialog == nullptr)
        return;
    if (dialog->isCurrentlyModal (false))
        dialog->exitModalState (0);
    dialog = nullptr;
}
