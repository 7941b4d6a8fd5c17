#pragma once

#include <string>

namespace fuselo {

/// The tunables of one behaviour state, as its `action` element sets them.
struct StateSettings {
    /// The chances, at each step of a walk, of looking ahead for danger and of attacking on the
    /// way. One draw serves both.
    double advanceDodge = 1;
    double advanceAttack = 1;

    /// The chance that the state takes an opportunity.
    double precentage = 0.8;

    /// Milliseconds between reaching an attack position and firing a weapon.
    double weaponAttackDelay = 100;

    // A designer's notes on the action. No rule reads them.
    std::string hasWeapon;
    bool isDanger = true;
    bool hasItem = false;
    bool hasInvisiblity = false;
    std::string target;
};

}  // namespace fuselo
