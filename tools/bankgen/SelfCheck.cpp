/*
 * Parses each image and, where that succeeds, runs the per-image checks on it; the checks that
 * span several images follow once the loop is done. Findings gather in one report, so a failure
 * noted for one image does not keep the others from being judged.
 */
#include "SelfCheck.h"

#include "ContentChecks.h"
#include "ExampleChecks.h"
#include "ImageChecks.h"

#include <map>

namespace bankgen
{

    CheckReport checkFactoryImages (const std::vector<FactoryImage>& images)
    {
        CheckReport report;
        std::vector<ParsedImage> parsedImages;
        parsedImages.reserve (images.size());

        for (const auto& image : images)
        {
            parsedImages.emplace_back (*image.layout, image.bytes);
            auto& parsed = parsedImages.back();

            // Nothing else can be judged in an image whose framing is broken.
            if (!parsed.parse (report))
                continue;

            checkAgainstLayout (parsed, report);
            checkNoTagsInRecords (parsed, report);
            checkStoreView (parsed, report);
            checkRecordContents (parsed, report);
        }

        if (images.size() != factoryLayouts().size())
            report.fail ("not every factory image was built");

        // Holds pointers into parsedImages, so it is filled only after that vector has stopped
        // growing.
        std::map<int, const ParsedImage*> byType;

        for (const auto& parsed : parsedImages)
            byType[parsed.layout().typeCode] = &parsed;

        checkWorkedExamples (byType, report);

        // at() throws on a missing key, so both types have to be present first.
        if (byType.count (138) != 0 && byType.count (156) != 0)
            checkParameterNames (*byType.at (138), *byType.at (156), report);
        return report;
    }

} // namespace bankgen
