// The ImageButton rule: which picture shows, and that a click needs a press and a release over it.
#include "ui/ImageButtonState.h"

#include <gtest/gtest.h>

#include <utility>

namespace vesmira {
namespace {

// tile has a pressed picture while close has none, which the second test relies on.
constexpr ImageButtonProps tile{Picture::TvTilePicture, Picture::TvTileHoverPicture, Picture::TvTilePressedPicture};
constexpr ImageButtonProps close{Picture::CloseButtonPicture, Picture::CloseButtonHoverPicture};

TEST(ImageButtonState, showsNormalHoverAndPressedPicturesAsThePointerAndButtonMove) {
    ImageButtonState state;
    EXPECT_EQ(state.face(tile), Picture::TvTilePicture);
    state.pointerEntered();
    EXPECT_EQ(state.face(tile), Picture::TvTileHoverPicture);
    state.leftButtonPressed();
    EXPECT_EQ(state.face(tile), Picture::TvTilePressedPicture);
    state.pointerLeft();  // still held, but away from the button
    // While held and away, the face is the normal picture, not the hover one; coming back shows
    // the pressed picture again.
    EXPECT_EQ(state.face(tile), Picture::TvTilePicture);
    state.pointerEntered();
    EXPECT_EQ(state.face(tile), Picture::TvTilePressedPicture);
    // The argument says the release was over the button; with the press also over it, this is a
    // click and the face falls back to hover.
    EXPECT_TRUE(state.leftButtonReleased(true));
    EXPECT_EQ(state.face(tile), Picture::TvTileHoverPicture);
}

TEST(ImageButtonState, keepsTheHoverPictureWhileHeldWithoutAPressedPicture) {
    ImageButtonState state;
    state.pointerEntered();
    state.leftButtonPressed();
    EXPECT_EQ(state.face(close), Picture::CloseButtonHoverPicture);
}

// Of the four combinations, only a press and a release both over the button click. After each
// release the button is no longer held, so repeating the release never clicks.
TEST(ImageButtonState, clicksOnlyForAPressAndAReleaseBothOverTheButton) {
    struct Case {
        bool pressedOver;
        bool releasedOver;
        bool clicks;
    };
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, false}}) {
        ImageButtonState state;
        if (c.pressedOver) {
            state.pointerEntered();
            state.leftButtonPressed();
        }
        // Pointer moves come after the press, so the release-elsewhere cases leave the button
        // while it is held.
        if (!c.releasedOver) state.pointerLeft();
        if (c.releasedOver) state.pointerEntered();
        EXPECT_EQ(state.leftButtonReleased(c.releasedOver), c.clicks)
            << "pressed over " << c.pressedOver << ", released over " << c.releasedOver;
        EXPECT_FALSE(state.isHeld());
        EXPECT_FALSE(state.leftButtonReleased(c.releasedOver)) << "a second release is no click";
    }
}

// A press cut short, by a lost release or by input taken away, leaves the normal picture and no click.
TEST(ImageButtonState, endsAPressCutShortWithTheNormalPictureAndNoClick) {
    // A table of member-function pointers runs both ways of cutting a press short through the same
    // checks.
    const std::pair<const char*, void (ImageButtonState::*)()> steps[] = {
        {"cancelPress", &ImageButtonState::cancelPress}, {"inputTakenAway", &ImageButtonState::inputTakenAway}};
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        ImageButtonState state;
        state.pointerEntered();
        state.leftButtonPressed();
        (state.*step)();
        EXPECT_EQ(state.face(tile), Picture::TvTilePicture);
        EXPECT_FALSE(state.isHeld());
        EXPECT_FALSE(state.leftButtonReleased(true)) << "the release that follows is no click";
    }
}

}  // namespace
}  // namespace vesmira
