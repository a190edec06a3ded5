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

    template <size_t count> void readInOrder (const Picture (&pictures)[count])
    {
        for (const auto& picture : pictures)
            readPagesAhead (picture.data, (size_t) picture.size);
    }

    // The window's first paint and the editor's: the start-up picture, then the start-up panel's.
    const Picture startUpPictures[] = {
        ZERVA_FIRST_SCREEN_PICTURE (start_up_picture_rgb),
        ZERVA_FIRST_SCREEN_PICTURE (about_picture_rgb),
    };

    // Program mode's first paint, in the order it draws them. The strips of which a paint takes
    // one part (the display's category pictures, the big knob's frames) come last, read whole:
    // the part drawn is a column of the strip, each of its rows on a page of its own (a hundred
    // pages for a picture of 85 KB).
    const Picture programModePictures[] = {
        ZERVA_FIRST_SCREEN_PICTURE (panel_texture_argb),  ZERVA_FIRST_SCREEN_PICTURE (panel_tile_rgb),
        ZERVA_FIRST_SCREEN_PICTURE (grid_background_rgb), ZERVA_FIRST_SCREEN_PICTURE (category_icons_argb),
        ZERVA_FIRST_SCREEN_PICTURE (footer_texture_argb), ZERVA_FIRST_SCREEN_PICTURE (shell_logo_argb),
        ZERVA_FIRST_SCREEN_PICTURE (wood_side_argb),      ZERVA_FIRST_SCREEN_PICTURE (big_knob_strip_argb),
        ZERVA_FIRST_SCREEN_PICTURE (lcd_pictures_argb),
    };

#undef ZERVA_FIRST_SCREEN_PICTURE
} // namespace

void FirstScreenPictures::readStartUpAhead() { readInOrder (startUpPictures); }

void FirstScreenPictures::readProgramModeAhead() { readInOrder (programModePictures); }
