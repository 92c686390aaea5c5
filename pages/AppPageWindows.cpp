/*
 * Each of the five application page windows closes through closeWindowWithSound with its own
 * WindowId; only QqToolsWindow also attaches a close hint.
 */
#include "pages/AppPageWindows.h"

#include "catalog/NamedControls.h"
#include "ui/Helpers.h"

namespace vesmira::QqToolsWindow {
// The hint goes on the catalog's named close button; the other four windows declare no onCreated
// and get no hint.
void onCreated() { attachCloseHint(named::qqToolsCloseButton); }
void onCloseClicked() { closeWindowWithSound(WindowId::QqToolsWindow); }
}  // namespace vesmira::QqToolsWindow

namespace vesmira::FunnyPicturesWindow {
void onCloseClicked() { closeWindowWithSound(WindowId::FunnyPicturesWindow); }
}  // namespace vesmira::FunnyPicturesWindow

namespace vesmira::RecipesWindow {
void onCloseClicked() { closeWindowWithSound(WindowId::RecipesWindow); }
}  // namespace vesmira::RecipesWindow

namespace vesmira::OffroadGameWindow {
void onCloseClicked() { closeWindowWithSound(WindowId::OffroadGameWindow); }
}  // namespace vesmira::OffroadGameWindow

namespace vesmira::ZombieGameWindow {
void onCloseClicked() { closeWindowWithSound(WindowId::ZombieGameWindow); }
}  // namespace vesmira::ZombieGameWindow
