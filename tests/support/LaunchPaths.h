// How the user reaches each window: the window that holds its launch button, the button, and
// whether the window opens modal. The tests of the core and of both platforms' programs walk
// these paths; the handlers' own tables say what each click must do.
#pragma once

#include "catalog/WindowCatalog.h"

#include <stdexcept>
#include <string_view>

namespace vesmira::testsupport {

struct LaunchPath {
    WindowId window;
    WindowId opener;  // the window that holds the launch button
    std::string_view button;
    bool modal;
};

inline constexpr LaunchPath launchPaths[] = {
    {WindowId::AppCollectionWindow, WindowId::MainWindow, "图形按钮1", true},
    {WindowId::MusicWindow, WindowId::MainWindow, "图形按钮2", false},
    {WindowId::WebTvWindow, WindowId::MainWindow, "图形按钮3", true},
    {WindowId::WeatherWindow, WindowId::MainWindow, "图形按钮4", false},
    {WindowId::QqToolsWindow, WindowId::AppCollectionWindow, "图形按钮2", true},
    {WindowId::RecipesWindow, WindowId::AppCollectionWindow, "图形按钮3", true},
    {WindowId::FunnyPicturesWindow, WindowId::AppCollectionWindow, "图形按钮4", true},
    {WindowId::OffroadGameWindow, WindowId::AppCollectionWindow, "图形按钮5", true},
    {WindowId::ZombieGameWindow, WindowId::AppCollectionWindow, "图形按钮6", true},
};

// MainWindow has none: it opens when the program starts.
inline const LaunchPath& launchPathOf(WindowId window) {
    for (const LaunchPath& path : launchPaths) {
        if (path.window == window) return path;
    }
    throw std::invalid_argument("MainWindow has no launch path");
}

}  // namespace vesmira::testsupport
