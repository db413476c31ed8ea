/*
 * Gives each popup kind its button count, which UIPopup::Fill uses to choose the buttons it shows.
 */
#include "game/menu/UIPopupType.h"

namespace game {

int ButtonCountOf(UIPopupType type) {
    switch (type) {
        case UIPopupType::OneButtonPopup: return 1;
        case UIPopupType::TwoButtonPopup: return 2;
        case UIPopupType::ThreeButtonPopup: return 3;
        case UIPopupType::LoadingPopup: return 0;
    }
    return 0;
}

}  // namespace game
