// Short constructors for catalog lines, so that each control reads as one row of its table:
// name, parent, {left, top, width, height}, cursor, content, binding.
#pragma once

#include "catalog/Fonts.h"
#include "catalog/WindowCatalog.h"

#include <optional>
#include <string_view>

namespace vesmira::entry {

inline constexpr std::string_view window{};  // the parent of controls that lie on the window
inline constexpr Cursor standard = Cursor::standard;
inline constexpr Cursor greenArrow = Cursor::greenArrow;
inline constexpr PictureMode ownSize = PictureMode::ownSize;
inline constexpr PictureMode stretched = PictureMode::stretched;
inline constexpr std::optional<Binding> unbound{};

// A binding names its handler as the code spells it: on(clicked, HANDLER(MainWindow::onCloseClicked)).
#define HANDLER(function) #function, &function

constexpr Binding on(Event event, std::string_view name, Handler handler) {
    return Binding{event, name, handler, nullptr};
}
constexpr Binding on(Event event, std::string_view name, PointerHandler handler) {
    return Binding{event, name, nullptr, handler};
}
inline constexpr Event created = Event::created;
inline constexpr Event clicked = Event::clicked;
inline constexpr Event tick = Event::tick;
inline constexpr Event leftButtonDown = Event::leftButtonDown;

constexpr ControlEntry pictureBox(std::string_view name, std::string_view parent, Rect rect, Cursor cursor,
                                  Picture picture, PictureMode mode, std::optional<Binding> binding = unbound) {
    return {name, parent, rect, cursor, true, PictureBoxProps{picture, mode}, binding};
}

constexpr ControlEntry imageButton(std::string_view name, std::string_view parent, Rect rect, Cursor cursor,
                                   ImageButtonProps pictures, Binding binding) {
    return {name, parent, rect, cursor, true, pictures, binding};
}

constexpr ControlEntry transparentLabel(std::string_view name, std::string_view parent, Rect rect,
                                        const FontRecord& font, std::string_view text) {
    return {name, parent, rect, Cursor::standard, true, TransparentLabelProps{&font, text}, unbound};
}

constexpr ControlEntry timer(std::string_view name, std::string_view parent, Rect rect, std::int32_t intervalMs,
                             Binding binding) {
    return {name, parent, rect, Cursor::standard, false, TimerProps{intervalMs}, binding};
}

constexpr ControlEntry label(std::string_view name, std::string_view parent, Rect rect, const FontRecord& font,
                             std::string_view text, Colour textColour, Colour backgroundColour) {
    return {name, parent, rect, Cursor::standard, true, LabelProps{&font, text, textColour, backgroundColour}, unbound};
}

constexpr ControlEntry webBrowser(std::string_view name, Rect rect, Cursor cursor, std::string_view address) {
    return {name, window, rect, cursor, true, WebBrowserProps{address}, unbound};
}

// The close button's two pictures, shared by all ten close buttons.
inline constexpr ImageButtonProps closeButtonPictures{Picture::CloseButtonPicture, Picture::CloseButtonHoverPicture};

}  // namespace vesmira::entry
