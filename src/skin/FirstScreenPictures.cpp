#include "FirstScreenPictures.h"

#include <SkinImages.h>

#include "../model/PagesAhead.h"

namespace
{
    struct Picture
    {
        const char* data;
        int size;
    };

#define ZERVA_FIRST_SCREEN_PICTURE(name)                                                                               \
    Picture { SkinImages::name, SkinImages::name##Size }

    // In the order they are first drawn. The strips of which a paint takes one part (the
    // display's category pictures, the big knob's frames) come last, read whole: the part drawn
    // is a column of the strip, each of its rows on a page of its own (a hundred pages for a
    // picture of 85 KB).
    const Picture picturesInOrder[] = {
        ZERVA_FIRST_SCREEN_PICTURE (start_up_picture_rgb), ZERVA_FIRST_SCREEN_PICTURE (about_picture_rgb),
        ZERVA_FIRST_SCREEN_PICTURE (panel_texture_argb),   ZERVA_FIRST_SCREEN_PICTURE (panel_tile_rgb),
        ZERVA_FIRST_SCREEN_PICTURE (grid_background_rgb),  ZERVA_FIRST_SCREEN_PICTURE (category_icons_argb),
        ZERVA_FIRST_SCREEN_PICTURE (footer_texture_argb),  ZERVA_FIRST_SCREEN_PICTURE (shell_logo_argb),
        ZERVA_FIRST_SCREEN_PICTURE (wood_side_argb),       ZERVA_FIRST_SCREEN_PICTURE (big_knob_strip_argb),
        ZERVA_FIRST_SCREEN_PICTURE (lcd_pictures_argb),
    };

#undef ZERVA_FIRST_SCREEN_PICTURE
} // namespace

void FirstScreenPictures::readAhead()
{
    for (const auto& picture : picturesInOrder)
        readPagesAhead (picture.data, (size_t) picture.size);
}
