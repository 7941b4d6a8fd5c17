/*
 * Lets one or two players pick a robot and dress it, then fills all four robot slots for the game.
 * The picks are held in picks_, while the room knows which player is being dressed; the icons are
 * redrawn from these two after each change. The puppet is a shared clip, which has to be put back
 * in place after the avatar screen closes. Leaving for the game writes the picks and the drawn
 * robots to GameModel.
 */
#include "ui/CharacterSelectUI.h"

#include <numeric>

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "platform/core/Chance.h"
#include "platform/core/Runtime.h"
#include "ui/avatar/SetAvatar.h"
#include "ui/unlockCloth/DressingRoom.h"
#include "ui/unlockCloth/Puppet.h"
#include "ui/utils/PointerTint.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

constexpr Point PANEL_PLACE{240, 205};

constexpr int IDLE_FRAME = 1;
constexpr int OVER_FRAME = 2;

/// For each of the two players. Only the one who is being dressed has the glow.
constexpr std::array PICK_FRAMES{3, 4};
constexpr std::array<GlowFilter, 2> PICK_GLOWS{
    {{.color = 0xFF9933, .blur = 30}, {.color = 0xFF0033, .blur = 30}}};

bool hasTwoPlayers() {
    return GameModel::playerCount > 1;
}

}  // namespace

void CharacterSelectUI::init() {
    setMC("Art_UI_CharacterSelect");
    puppet_ = Puppet::shared();
}

void CharacterSelectUI::initView() {
    for (int robotId = 0; robotId < GameConfig::TOTAL_ROBOT; ++robotId) {
        icons_.push_back(mc_->clip("robotIcon" + std::to_string(robotId)));
    }
    room_ = create<DressingRoom>(*mc_, PANEL_PLACE, [this](int robotId) {
        return create<ClothesPanel>(mc_.get(), robotId, puppet_, sound_);
    });
}

void CharacterSelectUI::initListener() {
    addMenuButton("startBtn", ON_PRESS, {this, &CharacterSelectUI::startFunc});
    addMenuButton("backBtn", ON_PRESS, leaveFor(UIEvent::SETTING_GAME));
    addMenuButton("setAvatarBtn", ON_PRESS, {this, &CharacterSelectUI::openSetAvatar});
    // Hidden for one player, since picks_[1] is then NO_PICK and switching would look up an icon
    // at -1.
    addMenuButton("changeBtn", ON_CLICK_SILENT, {this, &CharacterSelectUI::changePlayerHandle})
        ->setVisible(hasTwoPlayers());
    for (int id = 0; id < GameConfig::TOTAL_ROBOT; ++id) {
        const Ref<Clip>& icon = icons_[id];
        // Each handler captures its own copy of id, which is also the index in icons_, so initView
        // must have filled that list.
        buttons_.wire(icon, ON_CLICK_SILENT, {this, [this, id] { selectRobotIcon(id); }});
        tintUnderPointer(this, *icon, *icon);
        icon->addEventListener(MouseEvent::MOUSE_OVER, {this, [this, id] { hoverIcon(id, true); }});
        icon->addEventListener(MouseEvent::MOUSE_OUT, {this, [this, id] { hoverIcon(id, false); }});
    }
    root_->addEventListener(UIEvent::CLOSE_SET_AVATAR_SCREEN,
                            {this, &CharacterSelectUI::closeSetAvatar});
}

void CharacterSelectUI::initData() {
    picks_[0] = GameModel::P1Robot;
    if (hasTwoPlayers()) {
        // Gives player 2 a robot that differs from player 1's: if P1Robot is 1 the pick is 2, and
        // for 0 or 3 it is 1. With one player picks_[1] stays -1, which matches no icon.
        picks_[1] = GameModel::P1Robot == 1 ? 2 : 1;
        // Player 2's outfit may be left over from another robot.
        PlayerSlot(1).keepOnlyItemsOf(picks_[1]);
    }
    // The room must have its player before showPicks, which asks it whom to give the glow.
    room_->dress(PlayerSlot(0), picks_[0]);
    showPicks();
    placePuppet();
}

void CharacterSelectUI::delView() {
    // Closing the avatar screen puts the puppet back on mc_, so this has to come before the puppet
    // is removed.
    closeSetAvatar();
    room_->destroy();
    puppet_->removeFromParent();
    MenuScreen::delView();
}

void CharacterSelectUI::hoverIcon(int robotId, bool over) {
    // A picked icon keeps its player's frame, which the hover frames would overwrite.
    if (isPicked(robotId) || isDestroyed()) {
        return;
    }
    icons_[robotId]->gotoAndStop(over ? OVER_FRAME : IDLE_FRAME);
    if (over) {
        sound_.menuTouch();
    }
}

void CharacterSelectUI::selectRobotIcon(int robotId) {
    // Covers both players' picks, so neither can take the other's robot, and picking one's own
    // again does not strip its clothes.
    if (isPicked(robotId)) {
        return;
    }
    const PlayerSlot player = room_->player();
    picks_[player.index()] = robotId;
    player.robotId() = robotId;
    // The outfit was chosen for the previous robot, so it goes before the room dresses the new
    // one.
    player.undress();
    room_->dress(player, robotId);
    showPicks();
    sound_.menuPress();
}

void CharacterSelectUI::showPicks() {
    for (int robotId = 0; robotId < GameConfig::TOTAL_ROBOT; ++robotId) {
        // With picks 0 and 2, icon 0 shows frame 3, icon 2 shows frame 4 and the others frame 1.
        // An unpicked icon also gets pickedBy 1 here, but the next line never uses it.
        const int pickedBy = robotId == picks_[0] ? 0 : 1;
        icons_[robotId]->gotoAndStop(isPicked(robotId) ? PICK_FRAMES[pickedBy] : IDLE_FRAME);
        icons_[robotId]->setFilters({});
    }
    const int current = room_->player().index();
    icons_[picks_[current]]->setFilters({PICK_GLOWS[current]});
}

void CharacterSelectUI::changePlayerHandle() {
    // The room is given the other player's pick and changes player first, so that showPicks moves
    // the glow to the new one.
    room_->switchPlayer(picks_[room_->player().other().index()]);
    showPicks();
}

void CharacterSelectUI::placePuppet() {
    puppet_->setScale(1);
    puppet_->setPosition(ROBOT_X, ROBOT_Y);
    mc_->addChild(puppet_);
    Puppet::figureOf(*puppet_)->play();
}

void CharacterSelectUI::openSetAvatar() {
    if (setAvatar_) {
        return;
    }
    const PlayerSlot player = room_->player();
    mc_->setVisible(false);
    setAvatar_ = create<SetAvatar>(root_, picks_[player.index()], player.worn(CLOTH), sound_,
                                   player.worn(HAT));
}

void CharacterSelectUI::closeSetAvatar() {
    // Clearing the member first makes a second call do nothing, so delView can call this whether
    // or not the screen is open.
    if (const auto screen = std::exchange(setAvatar_, nullptr)) {
        screen->destroy();
        freeAfterTurn(screen);
        mc_->setVisible(true);
        placePuppet();
    }
}

void CharacterSelectUI::startFunc() {
    std::vector<int> left(GameConfig::TOTAL_ROBOT);
    std::iota(left.begin(), left.end(), 0);
    // Only robots that no human picked may be drawn. Four different robots need TOTAL_ROBOT to be
    // at least 4.
    std::erase_if(left, [this](int robotId) { return isPicked(robotId); });
    GameModel::P1Robot = picks_[0];
    GameModel::P2Robot = hasTwoPlayers() ? picks_[1] : takeAtRandom(left);
    GameModel::P3Robot = takeAtRandom(left);
    GameModel::P4Robot = takeAtRandom(left);
    leave(UIEvent::GAME_START);
}

}  // namespace fuselo
