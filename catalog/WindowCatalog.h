// The form of the window catalog: the fixed description of the program's ten windows.
// Entries are constant data; nothing here knows about a window system.
#pragma once

#include "catalog/Pictures.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vesmira {

// Catalog order of the windows, as the catalog lists them.
enum class WindowId : std::uint8_t {
    MainWindow,
    WeatherWindow,
    MusicWindow,
    QqToolsWindow,
    FunnyPicturesWindow,
    RecipesWindow,
    OffroadGameWindow,
    ZombieGameWindow,
    WebTvWindow,
    AppCollectionWindow,
};
inline constexpr std::size_t windowCount = 10;

enum class Event : std::uint8_t { created, clicked, tick, leftButtonDown };

enum class Cursor : std::uint8_t { standard, greenArrow };

enum class PictureMode : std::uint8_t { ownSize, stretched };

enum class Icon : std::uint8_t { none, programIcon };

// An RGB colour, or the platform's usual colour for the property (isDefault).
struct Colour {
    bool isDefault = true;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};
inline constexpr Colour defaultColour{};
constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {false, r, g, b}; }

// The Windows logical-font record, field by field.
struct FontRecord {
    std::string_view face;
    std::int32_t height = 0;  // negative: character height in pixels
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charset = 134;
    std::uint8_t outputPrecision = 3;
    std::uint8_t clipPrecision = 2;
    std::uint8_t quality = 1;
    std::uint8_t pitchAndFamily = 0x22;
};

// Positions are relative to the parent's client area and may be negative.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    constexpr std::int32_t right() const { return left + width; }   // exclusive
    constexpr std::int32_t bottom() const { return top + height; }  // exclusive
};

using Handler = void (*)();
using PointerHandler = void (*)(std::int32_t x, std::int32_t y, std::int32_t keyState);

// One event bound to one named handler; leftButtonDown handlers take the pointer arguments.
struct Binding {
    Event event = Event::clicked;
    std::string_view handlerName;
    Handler handler = nullptr;
    PointerHandler pointerHandler = nullptr;
};

struct PictureBoxProps {
    Picture picture = Picture::none;
    PictureMode mode = PictureMode::stretched;
};
struct ImageButtonProps {
    Picture normal = Picture::none;
    Picture hover = Picture::none;
    Picture pressed = Picture::none;
    Picture disabled = Picture::none;
};
struct TransparentLabelProps {
    const FontRecord* font = nullptr;
    std::string_view text;
};
struct TimerProps {
    std::int32_t intervalMs = 0;
};
struct LabelProps {
    const FontRecord* font = nullptr;
    std::string_view text;
    Colour textColour;
    Colour backgroundColour;
};
struct WebBrowserProps {
    std::string_view address;
};

// The alternative held says the control's kind: kind() reads the variant's index as the kind, so
// each kind must name the alternative at its place, which the checks below hold to.
using KindProps =
    std::variant<PictureBoxProps, ImageButtonProps, TransparentLabelProps, TimerProps, LabelProps, WebBrowserProps>;
enum class ControlKind : std::uint8_t { PictureBox, ImageButton, TransparentLabel, Timer, Label, WebBrowser };

template <ControlKind kind, class Props>
inline constexpr bool kindHoldsProps =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(kind), KindProps>, Props>;
static_assert(kindHoldsProps<ControlKind::PictureBox, PictureBoxProps>);
static_assert(kindHoldsProps<ControlKind::ImageButton, ImageButtonProps>);
static_assert(kindHoldsProps<ControlKind::TransparentLabel, TransparentLabelProps>);
static_assert(kindHoldsProps<ControlKind::Timer, TimerProps>);
static_assert(kindHoldsProps<ControlKind::Label, LabelProps>);
static_assert(kindHoldsProps<ControlKind::WebBrowser, WebBrowserProps>);
static_assert(std::variant_size_v<KindProps> == static_cast<std::size_t>(ControlKind::WebBrowser) + 1,
              "one kind for each alternative");

struct ControlEntry {
    std::string_view name;
    std::string_view parent;  // empty: the control lies directly on the window
    Rect rect;
    Cursor cursor = Cursor::standard;
    bool visible = true;
    KindProps props;
    std::optional<Binding> binding;

    constexpr ControlKind kind() const { return static_cast<ControlKind>(props.index()); }
    template <class Props>
    constexpr const Props& as() const {
        return std::get<Props>(props);
    }
};

struct WindowEntry {
    WindowId id;
    std::string_view name;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t left = 50;
    std::int32_t top = 50;
    std::string_view caption;
    Icon icon = Icon::none;
    Colour background;
    bool onOffSetting = true;  // stored like the original; nothing reads it
    std::optional<Binding> created;
    std::span<const ControlEntry> controls;  // stacking order, the first on top

    std::optional<std::size_t> indexOf(std::string_view controlName) const;
    const ControlEntry& control(std::string_view controlName) const;  // asserts it exists
    // Index of the control's parent, or nullopt when it lies on the window.
    std::optional<std::size_t> parentIndex(std::size_t control) const;
    // Whether one of its controls is a WebBrowser: such a window needs the web engine.
    bool showsPages() const;
};

// The whole catalog, in catalog order.
std::span<const WindowEntry> windowCatalog();
const WindowEntry& catalogEntry(WindowId id);

// A control, always named by its window and its name.
struct ControlRef {
    WindowId window;
    std::string_view name;
};

}  // namespace vesmira
