/*
 * Defines the item kinds as a table of prices, events and member pointers, so that owning, buying
 * and wearing share one code path for all of them. A kind reaches the saved data through its
 * Cookie methods and the worn items through its GameModel pointers, which a player slot picks by
 * index.
 */
#include "ui/unlockCloth/Outfit.h"

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "foundation/data/Cookie.h"
#include "shell/utils/AwardSender.h"
#include "shell/utils/GASender.h"
#include "ui/unlockCloth/ChangeClothEvent.h"

namespace fuselo {

// clang-format off
constinit const std::array<ItemKind, 3> ITEM_KINDS{{
    {"icon", "body", ChangeClothEvent::CHANGE_CLOTH, 4200,
     &Cookie::isClothEnable, &Cookie::unlockCloth, {&GameModel::P1ClothId, &GameModel::P2ClothId}},
    {"hat", "head.hat", ChangeClothEvent::CHANGE_HAT, 5500,
     &Cookie::isHatEnable, &Cookie::unlockHat, {&GameModel::P1HatId, &GameModel::P2HatId}},
    {"exp", "head.exp", ChangeClothEvent::CHANGE_EXP, 3500,
     &Cookie::isExpEnable, &Cookie::unlockExp, {&GameModel::P1ExpId, &GameModel::P2ExpId}},
}};
// clang-format on

bool ItemKind::isOpen(int robotId, int item) const {
    // Either of the first two conditions opens every item without asking the saved data.
    return GameConfig::CHEAT_UNLOCK_ALL_CLOTHES || RootConstants::PORTAL_TYPE == "china" ||
           (Cookie::instance().*isOwned)(robotId, item);
}

bool ItemKind::buy(int robotId, int item) const {
    Cookie& saved = Cookie::instance();
    // A balance equal to the price is enough: 4200 stars buy a cloth and leave 0.
    if (saved.starNum() < priceStars) {
        return false;
    }
    (saved.*unlock)(robotId, item);
    saved.addStars(-priceStars);
    saved.flush();
    return true;
}

// Returns a reference, so callers can also assign the robot through it.
int& PlayerSlot::robotId() const {
    return index_ == 0 ? GameModel::P1Robot : GameModel::P2Robot;
}

void PlayerSlot::undress() const {
    for (const ItemKind& kind : ITEM_KINDS) {
        worn(kind) = 0;
    }
}

void PlayerSlot::keepOnlyItemsOf(int robotId) const {
    for (const ItemKind& kind : ITEM_KINDS) {
        // An item of 0 ends as 0 whichever way this check goes.
        if (!kind.isOpen(robotId, worn(kind))) {
            worn(kind) = 0;
        }
    }
}

void sendSocialFeature() {
    constexpr int ALL_ITEMS =
        GameConfig::TOTAL_ROBOT * GameConfig::TOTAL_ROBOT_CONSUME * ITEM_KINDS.size();
    const int owned = Cookie::instance().getUnlockNum();
    if (owned == ALL_ITEMS) {
        AwardSender::sendAward5();
    }
    // Counts are matched exactly, so 10 is reported and 11 is not, unless 11 is the full set.
    if (owned == 10 || owned == 20 || owned == ALL_ITEMS) {
        GASender::sendUnlockOutFits(owned);
    }
}

}  // namespace fuselo
