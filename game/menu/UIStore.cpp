/*
 * Builds the store's category buttons and item lists once from the authored catalogue, then
 * switches between them. A tap arrives through OnMainCategory and an outside request through
 * GotoCategory; both mark the button first and then pick the list. A button is made for each
 * catalogue category but a list only for those with items, so the two handle vectors do not share
 * indices and a list is found by its first tile's category.
 */
#include "game/menu/UIStore.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/UIManager.h"

namespace game {

namespace {

// Does nothing when the screen is already active, so a category tap inside the store does not
// navigate again.
void GoTo(UIScreenType type) {
    if (!UIManager::HasInstance()) return;
    UIManager* manager = UIManager::Instance();
    if (manager->GetActiveScreenType() != type) manager->GoToScreen(type);
}

}  // namespace

void UIStore::Awake() {
    if (btn_Back) btn_Back->onClick.AddListener([this] { OnBack(); });
}

void UIStore::Start() { InitGameStore(); }

void UIStore::InitGameStore() {
    // Both Start and GotoCategory call this, and built_ stops the second call from adding the
    // buttons twice. Without the button template or its parent it returns with built_ still false,
    // so a later call can still build.
    if (built_ || !item_MainCategory || !parent_MainCategory) return;
    built_ = true;
    for (const StoreCategory& c : mainCategories) {
        CategoryItem& button = item_MainCategory(*parent_MainCategory);
        ref_mainCategories.emplace_back(&button);
        button.spr_Selected = c.sprSelected;
        button.spr_UnSelected = c.sprUnSelected;
        button.InitCategory(c.sprUnSelected, c.category);
        button.onCategory.push_back([this](CategoryItem& item) { OnMainCategory(item); });
        // The button above stays even when no list is made, which keeps ref_mainCategories in step
        // with the catalogue's indices.
        if (!c.haveSubCategories || c.subCategories.empty() || !pnl_SubCategory || !item_SubCategory ||
            !parent_SubCategory)
            continue;
        engine::ScrollRect& list = pnl_SubCategory(*parent_SubCategory, c.category);
        ref_SubCategories.emplace_back(&list);
        // Tiles go under the list's content, or under the list itself when it has none.
        // GetIndexOfCategory makes the same choice when it looks for them.
        engine::GameObject& content = list.content ? list.content->gameObject() : list.gameObject();
        for (const SubCategoryAttributes& item : c.subCategories)
            item_SubCategory(content).InitItem(c.category, c.sprCategoryIcon, item);
    }
    // Opens on index 1, because selecting "Guns" at index 0 would move straight on to the arsenal.
    if (ref_mainCategories.size() > 1) {
        SwitchBetweenMainCategoriesItems(*ref_mainCategories[1]);
        SwitchBetweenSubCategoriesItems(ref_mainCategories[1]->GetCategory());
    }
}

void UIStore::OnMainCategory(CategoryItem& item) {
    GameConfiguration::PlayButtonSound();
    GoTo(UIScreenType::Store);
    SwitchBetweenMainCategoriesItems(item);
    SwitchBetweenSubCategoriesItems(item.GetCategory());
}

void UIStore::GotoCategory(int index) {
    // A request can come before Start has run, so the buttons are built before the index is
    // checked against them.
    InitGameStore();
    if (index < 0 || index >= static_cast<int>(ref_mainCategories.size()) || !ref_mainCategories[index]) {
        world().log().error("store: no category at index " + std::to_string(index));
        return;
    }
    CategoryItem& item = *ref_mainCategories[index];
    SwitchBetweenMainCategoriesItems(item);
    SwitchBetweenSubCategoriesItems(item.GetCategory());
}

void UIStore::OnBack() {
    GameConfiguration::PlayButtonSound();
    if (UIManager::HasInstance()) UIManager::Instance()->GoToScreen(UIScreenType::Main);
}

void UIStore::SwitchBetweenMainCategoriesItems(CategoryItem& item) {
    // Clearing every button first leaves one highlighted, whichever was selected before.
    for (auto& button : ref_mainCategories)
        if (button) button->ShowSprite(button->spr_UnSelected);
    item.ShowSprite(item.spr_Selected);
    selected_ = item.GetCategory();
}

void UIStore::SwitchBetweenSubCategoriesItems(const std::string& category) {
    for (auto& list : ref_SubCategories)
        if (list) list->gameObject().SetActive(false);
    if (category == kGunsCategory) return GoTo(UIScreenType::Arsenal);
    if (ref_SubCategories.empty()) return;
    // A category without a list gets index 0 and so shows the first list; the empty check above
    // keeps that index valid.
    if (auto& list = ref_SubCategories[GetIndexOfCategory(category)]) list->gameObject().SetActive(true);
}

// Returns a position among the lists, not among the buttons: if the catalogue is Guns without
// items, then cash and gold with items, gold is button 2 but list 1. Empty lists are skipped since
// they have no tile to read.
int UIStore::GetIndexOfCategory(const std::string& category) const {
    for (std::size_t i = 0; i < ref_SubCategories.size(); ++i) {
        const auto& list = ref_SubCategories[i];
        if (!list) continue;
        const engine::Transform& content = list->content ? list->content->transform() : list->transform();
        if (content.childCount() == 0) continue;
        auto* tile = content.children().front()->gameObject().GetComponent<UIStoreSubCategory>();
        if (tile && tile->GetCategory() == category) return static_cast<int>(i);
    }
    return 0;
}

void UIStore::Fields(engine::FieldVisitor& v) {
    v.field("unSelected_MainCategoryBG", unSelected_MainCategoryBG);
    v.field("selected_MainCategoryBG", selected_MainCategoryBG);
    v.field("parent_MainCategory", parent_MainCategory);
    v.field("parent_SubCategory", parent_SubCategory);
    v.field("btn_Back", btn_Back);
    v.field("ref_mainCategories", ref_mainCategories);
    v.field("ref_SubCategories", ref_SubCategories);
    v.op("InitGameStore", this, &UIStore::InitGameStore);
    v.op("GotoCategory", this, &UIStore::GotoCategory);
    v.op("OnBack", this, &UIStore::OnBack);
}

}  // namespace game
