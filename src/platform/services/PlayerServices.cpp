/*
 * Derives the player's identity from the state of the services and records awards and scores in
 * their store, with a flush after each submission.
 */
#include "platform/services/PlayerServices.h"

#include <algorithm>

#include "platform/services/VexaGamesServices.h"
#include "platform/storage/Storage.h"

namespace fuselo {
namespace {

VexaGamesServices& services() {
    return VexaGamesServices::getInstance();
}

}  // namespace

bool User::isGuest() {
    // The name and the hash both hang on this test, so they turn empty together.
    return !services().isReady() || services().conditions.guest;
}

std::string User::getUserName() {
    return isGuest() ? "" : "player";
}

std::string User::getUserHash() {
    return isGuest() ? "" : "local";
}

bool AwardsService::isAvailable() {
    return services().isReady();
}

void AwardsService::submitAward(std::string_view name) {
    StoreValue& count = services().store().data["awards"][name];
    // The sum is taken in 64 bits, as one more than the largest int would overflow.
    count = std::int64_t{count.integer().value_or(0)} + 1;
    services().store().flush();
}

bool ScoreService::isAvailable() {
    return services().isReady();
}

void ScoreService::submitScore(int score) {
    StoreValue& best = services().store().data["bestScore"];
    // A missing best counts as 0, so a first score of -5 stores 0.
    best = std::max(score, best.integer().value_or(0));
    services().store().flush();
}

}  // namespace fuselo
