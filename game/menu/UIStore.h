#pragma once
// The store screen: a row of category buttons and, per category with items, a scrolling list
// of item tiles. Selecting "Guns" moves to the arsenal. Built from the authored catalogue at
// its first frame; the templates are the scene's builders of a button, a list and a tile.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/CategoryItem.h"
#include "game/menu/StoreCatalogue.h"
#include "game/menu/UIStoreSubCategory.h"

namespace game {

class UIStore : public engine::Component {
    ZED_COMPONENT(UIStore)
public:
    std::vector<StoreCategory> mainCategories;
    engine::Sprite unSelected_MainCategoryBG;
    engine::Sprite selected_MainCategoryBG;
    /// Creates one category button under the given parent.
    std::function<CategoryItem&(engine::GameObject& parent)> item_MainCategory;
    /// Creates one item tile inside a list's content.
    std::function<UIStoreSubCategory&(engine::GameObject& content)> item_SubCategory;
    /// Creates one scrolling list, named after its category, under the given parent.
    std::function<engine::ScrollRect&(engine::GameObject& parent, const std::string& name)> pnl_SubCategory;
    engine::Handle<engine::GameObject> parent_MainCategory;
    engine::Handle<engine::GameObject> parent_SubCategory;
    engine::Handle<engine::Button> btn_Back;
    std::vector<engine::Handle<CategoryItem>> ref_mainCategories;
    std::vector<engine::Handle<engine::ScrollRect>> ref_SubCategories;

    void InitGameStore();
    void OnMainCategory(CategoryItem& item);
    /// Index 0 "Guns", 1 cash, 2 gold, as the top bar and the arsenal ask; an index outside
    /// the categories is refused with a log line.
    void GotoCategory(int index);
    void OnBack();
    void SwitchBetweenMainCategoriesItems(CategoryItem& item);
    void SwitchBetweenSubCategoriesItems(const std::string& category);
    int GetIndexOfCategory(const std::string& category) const;
    /// The category button now shown selected (its name), empty before the store is built.
    const std::string& selectedCategory() const { return selected_; }

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool built_ = false;
    std::string selected_;
};

}  // namespace game
