#pragma once
// A standalone message box (a title, a message and one button) that plays a sound when it
// appears and another when its button is pressed; pressing or closing it destroys it. Sounds
// play only while the key store's string "Sounds" is "True".
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class PopUp : public engine::Component {
    ZED_COMPONENT(PopUp)
public:
    engine::Handle<engine::Text> title, msg, buttonText;
    /// The action word the box was set up with, for whoever reads it.
    std::string action;
    engine::ClipRef clicked, popupSound;

    void setPopUp(std::string label, std::string des, std::string btnText, std::string act);
    void PopUpAction();
    void closePopUp();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Play(const engine::ClipRef& clip);
};

}  // namespace game
