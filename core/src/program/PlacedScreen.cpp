/*
 * Turns a window's table, kept in twips and free of language, into the px boxes and texts of one
 * language that a view shows. Both forms of Place end in PlaceInTwips, one with a size the caller
 * gives in px, the other with the table's own size, and it runs the controls through PlaceControl
 * in the table's order. Nothing is kept between calls, so a new size or language means placing the
 * window again. The layouts for phones and tablets come through here too, with a changed copy of
 * the table.
 */
#include "vindeka/program/PlacedScreen.h"

#include <algorithm>
#include <cstdint>

#include "vindeka/drawing/Twips.h"
#include "vindeka/text/Texts.h"

namespace vindeka {

namespace {

// A caption as a name: without the blanks at its ends (a button's caption may start with one
// that sets it off the button's edge, " Starta"), and with a line break that sets its key on
// a line of its own ("Diagram\nF2") read as a blank.
std::string AsName(std::string_view text) {
    // Text of nothing but blanks gives an empty name. For " Starta" the first kept character is at
    // 1 and the last at 6, so 6 + 1 - 1 = 6 characters are taken.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    std::string name(text.substr(first, text.find_last_not_of(' ') + 1 - first));
    // Done after the trimming, so a line break at either end stays in the name as a blank.
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

std::string TextOf(std::optional<Msg> msg, Language language) {
    return msg ? std::string(Text(*msg, language)) : std::string();
}

// The width and height are the client area's in twips, which may differ from the table's;
// PlacedPixels gets them along with the mirroring to work out the box.
PlacedControl PlaceControl(const Screen& screen, const Control& c, Language language, int width,
                           int height) {
    const bool mirrored = RightToLeft(language);
    const AccessibleText accessible = AccessibleFor(screen, c);
    std::optional<std::string> caption;
    // A gas number from 0 up takes precedence over the table's caption. With neither, the caption
    // stays unset, which a view can tell from an empty one.
    if (c.gas >= 0) {
        caption = std::string(GasChoiceName(c.gas, language));
    } else if (c.caption) {
        caption = std::string(Text(*c.caption, language));
    }
    Alignment alignment = c.alignment;
    // Left alignment alone is turned; any other value is passed on as the table has it.
    if (mirrored && alignment == Alignment::Left) {
        alignment = Alignment::Right;
    }
    // The accessible name falls back on the caption already worked out, so a gas choice is named
    // by its gas in the same language. A control with neither gets an empty name.
    return {.name = c.name,
            .kind = c.kind,
            .caption = caption,
            .accessibleName = accessible.name ? AsName(Text(*accessible.name, language))
                                              : AsName(caption.value_or(std::string())),
            .labelledBy = accessible.labelledBy,
            .description = TextOf(accessible.description, language),
            .tip = TextOf(c.tip, language),
            .box = PlacedPixels(screen, c, width, height, mirrored),
            .fontPixels = c.fontPixels,
            .bold = c.bold,
            .alignment = alignment,
            .tabIndex = c.tabIndex,
            .within = c.within,
            .followsSize = c.follows != kKeepsSize,
            .foreground = c.foreground,
            .background = c.background,
            .borderPixels = c.borderPixels,
            .live = c.live,
            .language = c.language};
}

// `screen` for `language`, its client area `width` x `height` twips.
PlacedWindow PlaceInTwips(const Screen& screen, Language language, int width, int height) {
    // The corner comes from the table even when the caller gives the size, so resizing does not
    // move the window.
    PlacedWindow window{
        .name = screen.name,
        .title = std::string(Text(screen.title, language)),
        .box = {Pixels(screen.box.left), Pixels(screen.box.top), Pixels(width), Pixels(height)},
        .background = screen.background,
        .fontPixels = screen.fontPixels,
        .bold = screen.bold,
        .role = screen.role,
        .modal = screen.modal,
        .leastWidth = screen.leastWidthPixels,
        .leastHeight = screen.leastHeightPixels,
        .gapPixels = screen.gapPixels,
        .language = language,
        .rightToLeft = RightToLeft(language),
        .controls = {}};
    window.controls.reserve(screen.controls.size());
    for (const Control& c : screen.controls) {
        window.controls.push_back(PlaceControl(screen, c, language, width, height));
    }
    return window;
}

} // namespace

PlacedWindow Place(const Screen& screen, Language language, int widthPx, int heightPx) {
    return PlaceInTwips(screen, language, widthPx * kTwipsPerPixel, heightPx * kTwipsPerPixel);
}

PlacedWindow Place(const Screen& screen, Language language) {
    return PlaceInTwips(screen, language, screen.box.width, screen.box.height);
}

std::vector<PlacedWindow> PlaceAll(Language language) {
    std::vector<PlacedWindow> windows;
    for (const Screen* screen : AllScreens()) {
        windows.push_back(Place(*screen, language));
    }
    return windows;
}

// One name to a line, with the break put before a name rather than after it: "A" and "B" give
// "A\nB", with none at the end. An empty key gives an empty text.
std::string PlotDescription(const PlotDrawing& drawing) {
    std::string text;
    for (const std::string& name : drawing.key) {
        text += (text.empty() ? "" : "\n") + name;
    }
    return text;
}

} // namespace vindeka
