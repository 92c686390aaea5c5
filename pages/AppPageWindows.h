// The handlers of the five application page windows: a close button each, and QqToolsWindow's
// close hint.
#pragma once

namespace vesmira::QqToolsWindow {
void onCreated();
void onCloseClicked();
}  // namespace vesmira::QqToolsWindow

namespace vesmira::FunnyPicturesWindow {
void onCloseClicked();
}  // namespace vesmira::FunnyPicturesWindow

namespace vesmira::RecipesWindow {
void onCloseClicked();
}  // namespace vesmira::RecipesWindow

namespace vesmira::OffroadGameWindow {
void onCloseClicked();
}  // namespace vesmira::OffroadGameWindow

namespace vesmira::ZombieGameWindow {
void onCloseClicked();
}  // namespace vesmira::ZombieGameWindow
