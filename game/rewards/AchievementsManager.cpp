/*
 * Builds the achievement rows at Start and afterwards refreshes them only on frames where the key
 * store's revision has moved since the last look, so an idle screen costs one comparison per
 * frame.
 */
#include "game/rewards/AchievementsManager.h"

#include "engine/core/World.h"
#include "engine/store/KeyStore.h"

namespace game {

void AchievementsManager::Start() { InitAchievementScreen(); }

void AchievementsManager::InitAchievementScreen() {
    if (!item_achievement || !content) return;
    for (const AchievementSingle& entry : achievements) {
        AchievementItem& row = item_achievement(*content);
        if (row.achievmt_txt) row.achievmt_txt->text = entry.achievementTxt;
        SetValues(row, entry);
        rows.emplace_back(&row);
        // SetValues passes j to the row as its index, so j advances only once the row is set up:
        // the first row gets 0, the second 1.
        ++j;
    }
    seenRevision_ = store().revision();
}

void AchievementsManager::SetValues(AchievementItem& item, const AchievementSingle& entry) {
    item.Init(entry.type, entry.achievemnetType, entry.reward, j, entry.totalCount);
}

void AchievementsManager::Update() {
    if (store().revision() == seenRevision_) return;
    seenRevision_ = store().revision();
    for (auto& row : rows)
        if (row) row->Refresh();
}

void AchievementsManager::Fields(engine::FieldVisitor& v) {
    v.field("content", content);
    v.field("j", j);
    v.op("InitAchievementScreen", this, &AchievementsManager::InitAchievementScreen);
}

}  // namespace game
