#pragma once

#include <array>
#include <string_view>

namespace fuselo {

class Cookie;

/// One of the three kinds of thing that a robot wears. Each robot has items 1 to 3 of each kind;
/// 0 stands for none.
struct ItemKind {
    /// Owned, or given away by this build.
    bool isOpen(int robotId, int item) const;

    /// Pays for the item and saves. Answers false, changing nothing, when the stars do not suffice.
    bool buy(int robotId, int item) const;

    /// What the names of its icons begin with, and its path in a puppet's figure.
    std::string_view iconPrefix;
    std::string_view puppetPart;
    std::string_view changeEvent;
    int priceStars;
    bool (Cookie::*isOwned)(int robotId, int item) const;
    void (Cookie::*unlock)(int robotId, int item);

    /// Where `GameModel` keeps what each of the two players wears.
    std::array<int*, 2> worn;
};

extern const std::array<ItemKind, 3> ITEM_KINDS;
inline const ItemKind& CLOTH = ITEM_KINDS[0];
inline const ItemKind& HAT = ITEM_KINDS[1];
inline const ItemKind& EXPRESSION = ITEM_KINDS[2];

/// A human player's robot and outfit in `GameModel`.
class PlayerSlot {
public:
    /// Players count from 0.
    explicit PlayerSlot(int index) : index_(index) {}

    int index() const { return index_; }
    PlayerSlot other() const { return PlayerSlot(1 - index_); }

    int& robotId() const;
    int& worn(const ItemKind& kind) const { return *kind.worn.at(index_); }

    void undress() const;

    /// Takes off what that robot does not have.
    void keepOnlyItemsOf(int robotId) const;

private:
    int index_;
};

/// Tells the services when the count of owned items stands at one of its milestones.
void sendSocialFeature();

}  // namespace fuselo
