// Which picture an ImageButton shows and when it raises `clicked`, from the pointer and the
// left mouse button. Shared by the platforms so that every button behaves alike.
#pragma once

#include "catalog/WindowCatalog.h"

namespace vesmira {

class ImageButtonState {
public:
    void pointerEntered() { over_ = true; }
    void pointerLeft() { over_ = false; }
    void leftButtonPressed() { held_ = true; }
    // A click needs both the press and the release over the button.
    bool leftButtonReleased(bool overButton) {
        const bool click = held_ && overButton;
        held_ = false;
        over_ = overButton;
        return click;
    }
    // A press whose release never came: it comes to nothing, and the pointer counts as away
    // until it next moves over the button.
    void cancelPress() {
        held_ = false;
        over_ = false;
    }
    // The window stopped taking input or the system took the pointer away: no press goes on, and
    // the button shows its normal picture.
    void inputTakenAway() { cancelPress(); }
    bool isOver() const { return over_; }
    bool isHeld() const { return held_; }

    // Pressed while held over the button; a button without a pressed picture keeps its hover
    // picture, since the pointer is over it.
    Picture face(const ImageButtonProps& pictures) const {
        if (held_ && over_ && pictures.pressed != Picture::none) return pictures.pressed;
        if (over_ && pictures.hover != Picture::none) return pictures.hover;
        return pictures.normal;
    }

private:
    bool over_ = false;
    bool held_ = false;
};

}  // namespace vesmira
