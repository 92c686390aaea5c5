// AppCollectionWindow's handlers: six tiles that open page windows modally, and the close button.
#pragma once

namespace vesmira::AppCollectionWindow {

void onTvClicked();
void onQqClicked();
void onRecipesClicked();
void onFunnyClicked();
void onOffroadClicked();
void onZombieClicked();
void onCloseClicked();

}  // namespace vesmira::AppCollectionWindow
