#pragma once
// One item tile of the store: title, quantity, picture, price and the category's icon. A tap
// buys the item; a purchase the balance does not cover changes nothing and says so.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/StoreCatalogue.h"

namespace game {

class UIStoreSubCategory : public engine::Component {
    ZED_COMPONENT(UIStoreSubCategory)
public:
    engine::Handle<engine::Text> txt_Tittle;
    engine::Handle<engine::Text> txt_Value;
    engine::Handle<engine::Image> spr_Image;
    engine::Handle<engine::Text> txt_Price;
    engine::Handle<engine::Image> spr_Icon;
    engine::Handle<engine::Button> btn_Category;
    std::string category;
    SubCategoryAttributes itemAttributes;

    void InitItem(const std::string& inCategory, const engine::Sprite& icon, const SubCategoryAttributes& item);
    const std::string& GetCategory() const { return category; }
    void OnCategory();

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
