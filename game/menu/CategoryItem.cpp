/*
 * Turns a click on a category button into calls to the registered listeners. Awake hooks the
 * button to OnCategoryClick, which hands this item to each listener, and InitCategory fills in the
 * picture and the name that GetCategory returns.
 */
#include "game/menu/CategoryItem.h"

#include "engine/ui/Image.h"

namespace game {

void CategoryItem::Awake() {
    // A button that is already assigned is kept; otherwise one on the same object is used.
    if (!btn_Category) btn_Category = GetComponent<engine::Button>();
    if (btn_Category) btn_Category->onClick.AddListener([this] { OnCategoryClick(); });
}

void CategoryItem::InitCategory(const engine::Sprite& spr, const std::string& name) {
    ShowSprite(spr);
    category = name;
    if (txt_CategoryName) txt_CategoryName->text = name;
}

void CategoryItem::ShowSprite(const engine::Sprite& spr) {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = spr;
}

void CategoryItem::OnCategoryClick() {
    // A listener may rebuild the list it sits in, so run a copy.
    const auto listeners = onCategory;
    for (const auto& listener : listeners) listener(*this);
}

void CategoryItem::Fields(engine::FieldVisitor& v) {
    v.field("btn_Category", btn_Category);
    v.field("spr_Selected", spr_Selected);
    v.field("spr_UnSelected", spr_UnSelected);
    v.field("txt_CategoryName", txt_CategoryName);
    v.field("category", category);
    v.op("OnCategoryClick", this, &CategoryItem::OnCategoryClick);
}

}  // namespace game
