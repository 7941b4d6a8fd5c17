/*
 * Keeps the player's saved record in a keyed store and gives typed access to it. The constructor
 * starts with a complete record in memory, and `init` swaps in the stored one if it opens, then
 * fills its gaps the same way. Getters read through the const `data()`, while setters write
 * straight into the store, which `flush` hands on to be saved. Outfits are flags nested under a
 * robot key and a key made of kind and number, such as "hat2" under "robot0".
 */
#include "foundation/data/Cookie.h"

#include <algorithm>
#include <array>
#include <limits>

#include "foundation/GameConfig.h"
#include "foundation/RootConstants.h"
#include "foundation/data/GameStage.h"
#include "foundation/utils/SharedObjectUtil.h"
#include "foundation/utils/Tool.h"
#include "platform/core/Strings.h"

namespace fuselo {
namespace {

// The saved record is found by this exact text, so changing it would leave existing saves unread.
constexpr std::string_view STORE_KEY = "Fuselo_6_Avatar_0.05";
constexpr std::string_view SOUND = "soundEnable";
constexpr std::string_view MUSIC = "musicEnable";
constexpr std::string_view LOGIN = "login";
constexpr std::string_view STAR = "star";
constexpr std::string_view AVATAR = "avatar";
constexpr std::string_view SCENE = "scene";
constexpr int CHEAT_STARS = 1'000'000;
constexpr std::array<std::string_view, 3> OUTFIT_KINDS{"exp", "cloth", "hat"};

std::string robotKey(int robotId) {
    return "robot" + std::to_string(robotId);
}

std::string outfitKey(std::string_view kind, int n) {
    return concat(kind, std::to_string(n));
}

bool isOutfit(int robotId, int n) {
    return robotId >= 0 && robotId <= GameConfig::TOTAL_ROBOT && n >= 1 &&
           n <= GameConfig::TOTAL_ROBOT_CONSUME;
}

void completeFlag(StoreValue& flag, bool byDefault) {
    // A stored true or false is kept. A missing entry or one of another type takes the default.
    flag = flag.boolean().value_or(byDefault);
}

/// The record has one more entry than there are characters.
void completeOutfits(StoreValue& avatar) {
    for (int robotId = 0; robotId <= GameConfig::TOTAL_ROBOT; ++robotId) {
        for (const std::string_view kind : OUTFIT_KINDS) {
            for (int n = 1; n <= GameConfig::TOTAL_ROBOT_CONSUME; ++n) {
                completeFlag(avatar[robotKey(robotId)][outfitKey(kind, n)], false);
            }
        }
    }
}

StoreValue::List distinctTexts(const StoreValue::List& list) {
    StoreValue::List texts;
    for (const StoreValue& entry : list) {
        if (entry.text()) {
            Tool::safeAdd(texts, entry);
        }
    }
    return texts;
}

}  // namespace

Cookie::Cookie() : store_(create<Store>()) {
    completeRecord();
}

void Cookie::init() {
    // Swapping stores drops the one made in the constructor, along with anything set on it before
    // this call. Without a store to open, that first record stays in use.
    if (Ref<Store> store = SharedObjectUtil::getLocal(STORE_KEY)) {
        store_ = std::move(store);
        completeRecord();
    }
    if (RootConstants::_cheat_) {
        // Taking the larger value keeps a balance that is already above the cheat amount.
        setStarNum(std::max(starNum(), CHEAT_STARS));
    }
}

void Cookie::completeRecord() {
    StoreValue& record = store_->data;
    completeOutfits(record[AVATAR]);
    completeFlag(record[SOUND], true);
    completeFlag(record[MUSIC], true);
    // Writing the balance back through the setter repairs it: a missing or non-integer entry
    // becomes 0, and so does a stored -5.
    setStarNum(starNum());
    if (record.table().contains(SCENE)) {
        record[SCENE] = distinctTexts(record.get(SCENE).list());
    }
}

bool Cookie::soundEnable() const {
    // An absent flag compares unequal to true and so reads as false.
    return data().get(SOUND).boolean() == true;
}

void Cookie::setSoundEnable(bool enabled) {
    store_->data[SOUND] = enabled;
}

bool Cookie::musicEnable() const {
    return data().get(MUSIC).boolean() == true;
}

void Cookie::setMusicEnable(bool enabled) {
    store_->data[MUSIC] = enabled;
}

bool Cookie::login() const {
    return data().get(LOGIN).boolean() == true;
}

void Cookie::setLogin(bool loggedIn) {
    store_->data[LOGIN] = loggedIn;
}

int Cookie::starNum() const {
    return data().get(STAR).integer().value_or(0);
}

void Cookie::setStarNum(std::int64_t stars) {
    // The sum arrives in 64 bits, so it can be cut back before it is narrowed: 2147483647 plus 10
    // stays at 2147483647, and 5 minus 8 becomes 0.
    store_->data[STAR] = std::clamp<std::int64_t>(stars, 0, std::numeric_limits<int>::max());
}

bool Cookie::owns(int robotId, std::string_view kind, int n) const {
    return data().get(AVATAR).get(robotKey(robotId)).get(outfitKey(kind, n)).boolean() == true;
}

void Cookie::unlock(int robotId, std::string_view kind, int n) {
    // Without this check, an id of -1 would be written under the key "robot-1".
    if (isOutfit(robotId, n)) {
        store_->data[AVATAR][robotKey(robotId)][outfitKey(kind, n)] = true;
    }
}

int Cookie::getUnlockNum() const {
    int count = 0;
    // Stops one id short of the bound in `completeOutfits`, so flags under the extra entry are not
    // counted.
    for (int robotId = 0; robotId < GameConfig::TOTAL_ROBOT; ++robotId) {
        for (const std::string_view kind : OUTFIT_KINDS) {
            for (int n = 1; n <= GameConfig::TOTAL_ROBOT_CONSUME; ++n) {
                count += owns(robotId, kind, n) ? 1 : 0;
            }
        }
    }
    return count;
}

void Cookie::playedNewScene(std::string_view name) {
    StoreValue::List& scenes = store_->data[SCENE].makeList();
    const std::size_t before = scenes.size();
    Tool::safeAdd(scenes, std::string(name));
    // Both conditions are needed. The first keeps a replay of a recorded arena from calling the
    // handler again; the second waits until the list is as long as the pool of playable arenas.
    if (scenes.size() > before && scenes.size() == GameStage::PLAYABLE.size()) {
        onAllScenesPlayed();
    }
}

void Cookie::flush() {
    store_->flush();
}

const StoreValue& Cookie::data() const {
    return store_->data;
}

}  // namespace fuselo
