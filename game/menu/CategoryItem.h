#pragma once
// One category button of the item store and the arsenal: shows its picture and name, and on a
// click tells its listeners which category was chosen.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class CategoryItem : public engine::Component {
    ZED_COMPONENT(CategoryItem)
public:
    std::vector<std::function<void(CategoryItem&)>> onCategory;
    engine::Handle<engine::Button> btn_Category;
    engine::Sprite spr_Selected;
    engine::Sprite spr_UnSelected;
    engine::Handle<engine::Text> txt_CategoryName;
    std::string category;

    /// Shows `spr` on the button and remembers (and labels) the category `name`.
    void InitCategory(const engine::Sprite& spr, const std::string& name);
    const std::string& GetCategory() const { return category; }
    /// The button's picture.
    void ShowSprite(const engine::Sprite& spr);
    void OnCategoryClick();

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
