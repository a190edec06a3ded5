#include "SkinTable.h"

// Every image of the skin. To add one: a row here (file name, width, height, paint function)
// and the paint function; CMake reads the file names from this file.
const std::vector<SkinImageRow>& skinImageTable()
{
    static const std::vector<SkinImageRow> rows{
        // Framed panels
        { "panel_top.argb", 50, 7, PanelImages::panelTop },
        { "panel_bottom.rgb", 50, 7, PanelImages::panelBottom },
        { "panel_left.argb", 7, 50, PanelImages::panelLeft },
        { "panel_right.argb", 7, 50, PanelImages::panelRight },
        { "panel_corner_tl.argb", 7, 7, PanelImages::panelCornerTopLeft },
        { "panel_corner_tr.argb", 7, 7, PanelImages::panelCornerTopRight },
        { "panel_corner_bl.argb", 7, 7, PanelImages::panelCornerBottomLeft },
        { "panel_corner_br.argb", 7, 7, PanelImages::panelCornerBottomRight },
        { "panel_tile.rgb", 1009, 114, PanelImages::panelTile },
        { "panel_texture.argb", 953, 253, PanelImages::panelTexture },
        // Thin frames around displays
        { "frame_corner_tl.argb", 10, 10, PanelImages::frameCornerTopLeft },
        { "frame_corner_tr.argb", 10, 10, PanelImages::frameCornerTopRight },
        { "frame_corner_br.argb", 10, 10, PanelImages::frameCornerBottomRight },
        { "frame_corner_bl.argb", 10, 10, PanelImages::frameCornerBottomLeft },
        { "frame_top.argb", 267, 4, PanelImages::frameHorizontal },
        { "frame_bottom.argb", 267, 4, PanelImages::frameHorizontal },
        { "frame_left.argb", 4, 425, PanelImages::frameVertical },
        { "frame_right.argb", 4, 425, PanelImages::frameVertical },
        // Bank chooser
        { "arrow_left.argb", 12, 26, PanelImages::arrowLeft },
        { "arrow_right.argb", 12, 26, PanelImages::arrowRight },
        // Knobs and sliders
        { "knob_strip.png", 2584, 46, ControlImages::knobStrip },
        { "knob_strip_lit.png", 2584, 46, ControlImages::knobStripLit },
        { "knob_base.png", 48, 48, ControlImages::knobShadow },
        { "knob_shadow.png", 48, 48, ControlImages::knobShadow },
        { "slider_thumb.png", 36, 13, ControlImages::sliderThumb },
        // Value control looks
        { "led_off.argb", 19, 12, ControlImages::ledOff },
        { "led_on.argb", 19, 12, ControlImages::ledOn },
        { "valuebox_body.argb", 200, 22, ControlImages::valueBoxBody },
        { "valuebox_cap.argb", 14, 22, ControlImages::valueBoxCap },
        { "valuebox_overlay.argb", 113, 17, ControlImages::glassOverlay },
        { "value_field.argb", 54, 13, ControlImages::valueField },
        { "image_switch.argb", 34, 11, ControlImages::smallSwitch },
        { "image_switch_pressed.argb", 34, 11, ControlImages::smallSwitchPressed },
        { "drawbar.png", 32, 151, ControlImages::drawbar },
        { "drawbar_brown.png", 32, 151, ControlImages::drawbarBrown },
        { "drawbar_black.png", 32, 151, ControlImages::drawbarBlack },
        // Parameter control looks
        { "pbox_body.png", 10, 24, ControlImages::boxBody },
        { "pbox_left.png", 10, 24, ControlImages::boxLeftEnd },
        { "pbox_right.png", 10, 24, ControlImages::boxRightEnd },
        { "switch_face.png", 34, 11, ControlImages::smallSwitch },
        { "wide_box.png", 200, 22, ControlImages::wideBox },
        { "wide_box_181.png", 181, 22, ControlImages::wideBox },
        // Object displays and grids
        { "lcd_strip.png", 216, 48, DisplayImages::lcdStrip },
        { "lcd_pictures.argb", 4453, 520, DisplayImages::pictureSheet },
        { "category_icons.argb", 1054, 126, DisplayImages::iconSheet },
        { "grid_background.rgb", 246, 360, DisplayImages::gridBackground },
        { "grid_thumb.argb", 25, 43, DisplayImages::gridThumb },
        // Small widgets
        { "big_knob_strip.argb", 3635, 100, WidgetImages::bigKnobStrip },
        { "vu_strip.png", 3, 107, WidgetImages::vuStrip },
        { "wood_side.argb", 16, 768, WidgetImages::woodSide },
        // Value entry slider
        { "islider_arrow_up.png", 16, 16, WidgetImages::sliderArrowUp },
        { "islider_arrow_down.png", 16, 16, WidgetImages::sliderArrowDown },
        { "islider_thumb.png", 16, 42, WidgetImages::sliderThumbTall },
        // Horizontal scroll bar (the vertical one shares the slider's images)
        { "scroll_arrow_left.png", 16, 16, WidgetImages::scrollArrowLeft },
        { "scroll_arrow_right.png", 16, 16, WidgetImages::scrollArrowRight },
        { "scroll_thumb_h.png", 42, 16, WidgetImages::scrollThumbWide },
        // Performance wheels
        { "wheel_strip.png", 2378, 260, WidgetImages::wheelStrip },
        // Live panels: mixer name slots, controller strips and the controls box title
        { "name_slot_header.argb", 58, 44, LivePanelImages::nameSlotHeader },
        { "name_slot_strip.png", 58, 18, LivePanelImages::nameSlotStrip },
        { "controller_strip.png", 230, 80, LivePanelImages::controllerStrip },
        { "strip_indicator.png", 6, 15, LivePanelImages::stripIndicator },
        { "strip_meter.png", 33, 42, LivePanelImages::stripMeter },
        { "wheel_handle.png", 13, 17, LivePanelImages::wheelHandle },
        { "title_cap_left.png", 12, 26, LivePanelImages::titleCapLeft },
        { "title_cap_right.png", 12, 26, LivePanelImages::titleCapRight },
        // On-screen keyboard and key range pictures
        { "key_white_up.png", 60, 390, KeyboardImages::whiteKeyUp },
        { "key_white_down.png", 60, 390, KeyboardImages::whiteKeyDown },
        { "key_black_up.png", 39, 237, KeyboardImages::blackKeyUp },
        { "key_black_down.png", 39, 237, KeyboardImages::blackKeyDown },
        { "octave_keys.png", 269, 18, KeyboardImages::octavePicture },
        { "keyboard_band.png", 400, 30, KeyboardImages::topBand },
        { "keyboard_texture.png", 1440, 78, KeyboardImages::panelTexture },
        { "zone_keys_505.png", 505, 34, KeyboardImages::zoneKeys505 },
        { "zone_keys_341.png", 341, 14, KeyboardImages::zoneKeys341 },
        { "layer_keys_301.png", 301, 17, KeyboardImages::layerKeys301 },
        // Main window: caption logo, footer tread, about picture (and the same with the about
        // panel's texts, which the window shows before its editor is built) and the caption tools
        { "shell_logo.argb", 225, 24, ShellImages::logo },
        { "footer_texture.argb", 1024, 20, ShellImages::footerTexture },
        { "about_picture.rgb", 1024, 768, ShellImages::aboutPicture },
        { "start_up_picture.rgb", 1024, 768, ShellImages::startUpPicture },
        { "window_tools.argb", 53, 17, ShellImages::windowTools },
        { "window_tools_lit.png", 53, 17, ShellImages::windowToolsLit },
        // The library manager's buttons: a bar drawn at half size and its right end
        { "lib_button_bar.png", 200, 48, ShellImages::libButtonBar },
        { "lib_button_cap.png", 10, 48, ShellImages::libButtonCap },
        // The program window's quick-edit panel: its two backgrounds
        { "quickedit_panel.png", 1006, 604, QuickEditImages::panel },
        { "quickedit_organ.png", 976, 221, QuickEditImages::organPanel },
    };
    return rows;
}
