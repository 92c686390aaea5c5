/*
 * Each tile opens its page window modally through openWindowWithSound, and the close button goes
 * through closeWindowWithSound.
 */
#include "launcher/AppCollectionWindow.h"

#include "ui/Helpers.h"

namespace vesmira::AppCollectionWindow {

// The TV page is also reachable from MainWindow, which likewise opens it modally.
void onTvClicked() { openWindowWithSound(WindowId::WebTvWindow, modal); }
void onQqClicked() { openWindowWithSound(WindowId::QqToolsWindow, modal); }
void onRecipesClicked() { openWindowWithSound(WindowId::RecipesWindow, modal); }
void onFunnyClicked() { openWindowWithSound(WindowId::FunnyPicturesWindow, modal); }
void onOffroadClicked() { openWindowWithSound(WindowId::OffroadGameWindow, modal); }
void onZombieClicked() { openWindowWithSound(WindowId::ZombieGameWindow, modal); }
void onCloseClicked() { closeWindowWithSound(WindowId::AppCollectionWindow); }

}  // namespace vesmira::AppCollectionWindow
