/*
 * Loads a mode's numbers and pick-up lists from its tuning node into the match, and settles each
 * level once. `init` runs first and ends in `reInit`, which later arenas call alone to get a new
 * pool and an open level. `win`, `lose` and `timeOut` all meet in `decide`.
 */
#include "legacy/gameengine/gameMode/ModeRules.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/ai/AIFactory.h"
#include "legacy/items/ItemClass.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {
namespace {

constexpr int COPIES_PER_WEIGHT = 100;
constexpr int POINTS_PER_SECOND_LEFT = 10;

}  // namespace

const XmlElement& ModeRules::node() const {
    return XmlManager::xml().child(modeName);
}

void ModeRules::init() {
    game->personLife = node().integer("personLife");
    game->aiLife = node().integer("aiLife");
    game->gameTime = node().integer("totalTime");
    game->propBornTime = node().integer("propborn");
    game->levelWinNum = node().integer("levelWinNum");
    game->textColNum = node().integer("textColNum");
    // Any robot is a target by default. A mode that narrows this must do so after calling this
    // method.
    game->allAttactRobot = isRobotOf<AbstractRobot>;
    propsEatedAI_ = classesIn(node().child("propsEated").child("ai"));
    propsEatedPlayer_ = classesIn(node().child("propsEated").child("player"));
    reInit();
}

void ModeRules::reInit() {
    game->mapPropArr = buildPool();
    // Without this reset `decide` would return at once in the next level.
    gameEnded = false;
}

ModeRules::Pool ModeRules::classesIn(const XmlElement& list) const {
    Pool classes;
    for (const std::string& name : namesIn(list)) {
        if (const PickUpClass* itemClass = AIFactory::getClassByName(name)) {
            classes.push_back(itemClass);
        }
    }
    return classes;
}

int ModeRules::copiesOf(std::string_view element) const {
    const double weight = node().child("prop").child(element).number("value");
    // Adding 0.5 before the floor rounds to the nearest whole number. A weight of 0.29 times 100
    // comes out just under 29 in floating point, and a plain cast would give 28. A negative weight
    // gives no copies.
    return std::max(0, static_cast<int>(std::floor(weight * COPIES_PER_WEIGHT + 0.5)));
}

void ModeRules::addCopies(Pool& pool, std::string_view className, int copies) {
    pool.insert(pool.end(), copies, findItemClass(className));
}

bool ModeRules::hasContains(const PickUpClass* itemClass, std::string_view side) const {
    // An unknown side is refused here, since the choice below would treat it as the player's.
    if (side != AI_SIDE && side != PLAYER_SIDE) {
        return false;
    }
    return std::ranges::count(side == AI_SIDE ? propsEatedAI_ : propsEatedPlayer_, itemClass) > 0;
}

void ModeRules::decide(bool won) {
    // The exchange sets the flag and returns its old value, so a time-out after a win changes
    // nothing and plays no second tune.
    if (std::exchange(gameEnded, true)) {
        return;
    }
    game->stopPause();
    SoundManger& sound = game->soundManager();
    sound.nullGameMusic();
    if (won) {
        sound.createLevelCompleteMusic();
    } else {
        sound.createLevelFailedMusic();
    }
}

void ModeRules::awardBonuses(AbstractPlayer& player) const {
    // A level of 90 seconds won after 60 gives 300 points for time.
    player.setTimePoint((game->gameTime - game->pastTime) * POINTS_PER_SECOND_LEFT);
    player.diffiPoint = GameConfig::DIFF_POINT(GameModel::difficulty);
}

void ModeRules::dispose() {
    // With both lists empty, `hasContains` refuses every pick-up until `init` fills them again.
    propsEatedAI_.clear();
    propsEatedPlayer_.clear();
}

}  // namespace fuselo::legacy
