#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Singleton.h"

namespace fuselo {

class Store;
class StoreValue;

/// The save data: the sound switches, the stars, the outfits owned and the arenas played. A change
/// counts at once, and reaches the disk on `flush` or when the run ends. Robot ids are 0 to 7, with
/// -1 for no robot; the outfits of each kind count from 1.
class Cookie {
public:
    static Cookie& instance() { return Singleton<Cookie>::get(); }

    /// Opens the store and gives each missing or ill-typed entry its default. Until then, and when
    /// the store cannot be opened, the record is one of defaults that is kept in memory. The
    /// cheat switch tops the stars up to a million.
    void init();

    bool soundEnable() const;
    void setSoundEnable(bool enabled);
    bool musicEnable() const;
    void setMusicEnable(bool enabled);
    bool login() const;
    void setLogin(bool loggedIn);

    /// The balance stays between 0 and the largest `int`. Add to it with `addStars`, whose sum
    /// cannot overflow.
    int starNum() const;
    void setStarNum(std::int64_t stars);
    void addStars(int change) { setStarNum(std::int64_t{starNum()} + change); }

    bool isClothEnable(int robotId, int n) const { return owns(robotId, "cloth", n); }
    bool isHatEnable(int robotId, int n) const { return owns(robotId, "hat", n); }
    bool isExpEnable(int robotId, int n) const { return owns(robotId, "exp", n); }
    void unlockCloth(int robotId, int n) { unlock(robotId, "cloth", n); }
    void unlockHat(int robotId, int n) { unlock(robotId, "hat", n); }
    void unlockExp(int robotId, int n) { unlock(robotId, "exp", n); }

    /// How many of the 72 outfits are owned.
    int getUnlockNum() const;

    void playedNewScene(std::string_view name);

    /// Called when the ninth arena is recorded, which earns an achievement.
    Handler onAllScenesPlayed;

    void flush();
    const StoreValue& data() const;

private:
    friend class Singleton<Cookie>;

    Cookie();
    void completeRecord();
    bool owns(int robotId, std::string_view kind, int n) const;
    void unlock(int robotId, std::string_view kind, int n);

    Ref<Store> store_;
};

}  // namespace fuselo
