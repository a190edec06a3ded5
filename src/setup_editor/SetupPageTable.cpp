// Which page class the setup editor builds for each page id. Ids without a row build nothing.
#include "SetupPage.h"

#include "pages/Setp_Common.h"
#include "pages/Setp_FX.h"
#include "pages/Setp_Mix.h"
#include "pages/Setp_Zone.h"

namespace
{
    template <typename Page> std::unique_ptr<SetupPage> make (MidiCntrState* device)
    {
        return std::make_unique<Page> (device);
    }

    struct PageRow
    {
        int pageId;
        SetupPageMaker maker;
    };

    // The pages built of assignment blocks follow in rows of their own.
    const PageRow pageRows[] = {
        { SetupPageId::zone, make<Setp_Zone> },
        { SetupPageId::common, make<Setp_Common> },
        { SetupPageId::multiFx, make<Setp_FX> },
        { SetupPageId::mix, make<Setp_Mix> },
    };
} // namespace

SetupPageMaker setupPageMaker (int pageId)
{
    for (const auto& row : pageRows)
        if (row.pageId == pageId)
            return row.maker;
    return nullptr;
}
