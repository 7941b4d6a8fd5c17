#pragma once

#include "engine/items/S_AbstractItem.h"

namespace fuselo {

/// One more bomb at a time, except in soccer.
class S_NumProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;
    void changeStage(S_AbstractRobot* robot) override;

private:
    void setNum() override { propNum_ = 1; }
};

/// One more cell of reach for the robot's bombs.
class S_PowProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;
    void changeStage(S_AbstractRobot* robot) override;

private:
    void setNum() override { propNum_ = 2; }
};

/// A faster walk. A rider has the good of it once it is on foot again.
class S_SpeedProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;
    void changeStage(S_AbstractRobot* robot) override;

private:
    void setNum() override { propNum_ = 3; }
};

/// One more life for a human player.
class S_LifeProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;
    void changeStage(S_AbstractRobot* robot) override;

private:
    void setNum() override { propNum_ = 4; }
};

/// Lets a robot on foot kick the bombs that it walks into, until it rides or dies.
class S_BombShoesProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;
    void changeStage(S_AbstractRobot* robot) override;

private:
    void setNum() override { propNum_ = 6; }
    void kick(Cell cell);

    S_AbstractRobot* robot_ = nullptr;
};

/// The coin.
class S_TreasureProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;
    void changeStage(S_AbstractRobot* robot) override;

private:
    void setNum() override { propNum_ = 36; }
};

/// These two are worth only their item points.
class S_ShotGunProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;

private:
    void setNum() override { propNum_ = 49; }
};

class S_TripleShootGunProp : public S_AbstractItem {
public:
    using S_AbstractItem::S_AbstractItem;

private:
    void setNum() override { propNum_ = 50; }
};

}  // namespace fuselo
