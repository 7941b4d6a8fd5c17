#pragma once

#include <string>
#include <string_view>

namespace fuselo {

/// The one local profile. Until the services are ready, the user is a guest without a name.
struct User {
    static bool isGuest();
    static std::string getUserName();
    static std::string getUserHash();
};

/// Counts each award in the services' store, under "awards".
struct AwardsService {
    static bool isAvailable();
    static void submitAward(std::string_view name);
};

/// Keeps the best score in the services' store, under "bestScore".
struct ScoreService {
    static bool isAvailable();
    static void submitScore(int score);
};

}  // namespace fuselo
