#pragma once
// The shared popup's kinds, the edge it can slide in from, and the list of its buttons.
#include <functional>
#include <string>
#include <vector>

namespace game {

/// How many buttons the popup shows; LoadingPopup shows a title and a description only.
enum class UIPopupType { OneButtonPopup = 0, TwoButtonPopup = 1, ThreeButtonPopup = 2, LoadingPopup = 3 };

/// The edge the popup slides in from.
enum class PopupInEffects { Left = 0, Right = 1, Top = 2, Bottom = 3 };

/// Entry k labels and drives popup button k + 1. Pressing a button never closes the popup by
/// itself: an action that should close it calls UIManager::DismissPopup.
struct PopupButton {
    std::string label;
    std::function<void()> action;
};
using PopupButtons = std::vector<PopupButton>;

/// The number of buttons a type shows (0 for LoadingPopup and values outside the enumeration).
int ButtonCountOf(UIPopupType type);

}  // namespace game
