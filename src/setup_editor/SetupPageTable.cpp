// Which page class the setup editor builds for each page id. Ids without a row build nothing.
#include "SetupPage.h"

#include "pages/BlockPage.h"
#include "pages/Setp_Common.h"
#include "pages/Setp_FX.h"
#include "pages/Setp_Mix.h"
#include "pages/Setp_Ribbon.h"
#include "pages/Setp_Riff.h"
#include "pages/Setp_Zone.h"

namespace
{
    template <typename Page> std::unique_ptr<SetupPage> make (EngineServices* device)
    {
        return std::make_unique<Page> (device);
    }

    struct PageRow
    {
        int pageId;
        SetupPageMaker maker;
    };

    const PageRow pageRows[] = {
        { SetupPageId::zone, make<Setp_Zone> },
        { SetupPageId::common, make<Setp_Common> },
        { SetupPageId::multiFx, make<Setp_FX> },
        { SetupPageId::mix, make<Setp_Mix> },
        // The pages of controller assignment blocks, and those no tab reaches.
        { SetupPageId::wheel, make<Setp_Wheel> },
        { SetupPageId::slider, make<Setp_Sliders> },
        { SetupPageId::switches, make<Setp_Switches> },
        { SetupPageId::riff, make<Setp_Riff> },
        { SetupPageId::swPedal, make<Setp_PedalSW> },
        { SetupPageId::pads, make<Setp_Pads> },
        { SetupPageId::keyTrig, make<Setp_KeyTrig> },
        { SetupPageId::ccPedal, make<Setp_CCPedal> },
        { SetupPageId::pressure, make<Setp_Pressure> },
        { SetupPageId::knob, make<Setp_Knobs> },
        { SetupPageId::ribbon, make<Setp_Ribbon> },
    };
} // namespace

SetupPageMaker setupPageMaker (int pageId)
{
    for (const auto& row : pageRows)
        if (row.pageId == pageId)
            return row.maker;
    return nullptr;
}
