#include "game/menu/PopUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/GameConfiguration.h"

namespace game {

void PopUp::Start() { Play(popupSound); }

void PopUp::setPopUp(std::string label, std::string des, std::string btnText, std::string act) {
    if (title) title->text = std::move(label);
    if (msg) msg->text = std::move(des);
    if (buttonText) buttonText->text = std::move(btnText);
    action = std::move(act);
}

void PopUp::PopUpAction() {
    Play(clicked);
    world().Destroy(&gameObject());
}

void PopUp::closePopUp() { world().Destroy(&gameObject()); }

void PopUp::Play(const engine::ClipRef& clip) {
    if (GameConfiguration::GetStringGameKeyValue("Sounds") != "True") return;
    // The box is destroyed at the end of this frame: the sound goes out from the scene's one
    // surviving click source when there is one, else from the box itself.
    engine::GameObject* button = world().Find("ButtonClick");
    engine::AudioSource* source = button ? button->GetComponent<engine::AudioSource>()
                                         : GetComponent<engine::AudioSource>();
    if (source && clip) source->PlayOneShot(clip);
}

void PopUp::Fields(engine::FieldVisitor& v) {
    v.field("title", title);
    v.field("msg", msg);
    v.field("buttonText", buttonText);
    v.field("action", action);
    v.op("setPopUp", this, &PopUp::setPopUp);
    v.op("PopUpAction", this, &PopUp::PopUpAction);
    v.op("closePopUp", this, &PopUp::closePopUp);
}

}  // namespace game
