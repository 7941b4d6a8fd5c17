/*
 * Holds the key codes of all players, checks them for clashes, and moves them between the store,
 * the game model and the key fields. On first use the stored codes are read and each group is
 * checked as a whole, falling back to its defaults if one key fails. Later changes go into the
 * codes array directly, so callers ask accepts first and call save and copyToModel afterwards to
 * pass the result on.
 */
#include "ui/utils/KeyBindings.h"

#include <algorithm>

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputEvents.h"
#include "platform/storage/Storage.h"

namespace fuselo {

namespace {

constexpr std::string_view STORE_KEY = "key";
constexpr int PAUSE_KEY = 'P';

// One row for the single player, then one for each of two players. Keys may repeat between the
// first row and the others, but not within the last two rows, which form one group.
constexpr std::array<int, KeyBindings::COUNT> DEFAULTS{
    Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT, Key::SPACE,  //
    'W',     'A',       'S',       'D',        Key::SPACE,  //
    Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT, Key::ENTER};

/// The bindings from `first` up to but not including `end`.
struct Group {
    int first;
    int end;
};

constexpr Group ONE_PLAYER{0, KeyBindings::KEYS_PER_PLAYER};
constexpr Group TWO_PLAYERS{KeyBindings::KEYS_PER_PLAYER, KeyBindings::COUNT};

KeyLabels movementLabels() {
    KeyLabels labels{{Key::UP, "↑"}, {Key::DOWN, "↓"}, {Key::LEFT, "←"}, {Key::RIGHT, "→"},
                     {186, ";"},     {187, "+"},       {188, ","},       {189, "-"},
                     {190, "."},     {191, "/"},       {192, "~"},       {219, "["},
                     {220, "\\"},    {221, "]"},       {222, "'"}};
    for (const char sign : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        // For capital letters and digits the key code equals the character code, so one value
        // serves as key and label.
        labels[sign] = sign;
    }
    return labels;
}

KeyLabels bombLabels() {
    KeyLabels labels{{Key::SPACE, "Space"}, {Key::TAB, "Tab"}, {Key::ESCAPE, "Esc"},
                     {Key::ENTER, "Enter"}, {106, "Numpad *"}, {107, "Numpad +"},
                     {109, "Numpad -"},     {110, "Numpad ."}, {111, "Numpad /"}};
    for (int digit = 0; digit <= 9; ++digit) {
        labels[Key::NUMPAD_0 + digit] = "Numpad " + std::to_string(digit);
    }
    for (int number = 1; number <= 8; ++number) {
        labels[Key::F1 + number - 1] = "F" + std::to_string(number);
    }
    // Adds the movement keys to the bomb's own. Merging leaves labels that are already there
    // untouched.
    labels.merge(movementLabels());
    return labels;
}

}  // namespace

KeyBindings& KeyBindings::instance() {
    return perRun<KeyBindings>();
}

const KeyLabels& KeyBindings::labelsFor(int binding) {
    static const KeyLabels movement = movementLabels();
    static const KeyLabels bomb = bombLabels();
    // The bomb is the last of each player's five keys: bindings 4, 9 and 14 leave a remainder of
    // 4.
    return binding % KEYS_PER_PLAYER == KEYS_PER_PLAYER - 1 ? bomb : movement;
}

KeyBindings::KeyBindings() {
    const Ref<Store> store = theStorage().open(GameConfig::GAME_NAME);
    const StoreValue::List& stored = store->data.get(STORE_KEY).list();
    // Stops at the shorter list. Codes missing from the store stay 0, which has no label and so
    // sends their group to its defaults.
    for (std::size_t binding = 0; binding < std::min(stored.size(), codes.size()); ++binding) {
        codes[binding] = stored[binding].integer().value_or(0);
    }
    for (const auto [first, end] : {ONE_PLAYER, TWO_PLAYERS}) {
        for (int binding = first; binding < end; ++binding) {
            if (!accepts(binding, codes[binding])) {
                // The whole group is replaced, since a single default could clash with another
                // stored key. The loop then goes on over the defaults, which pass.
                std::copy(DEFAULTS.begin() + first, DEFAULTS.begin() + end, codes.begin() + first);
            }
        }
    }
}

bool KeyBindings::accepts(int binding, int keyCode) const {
    // Binding 7 is compared with 5 to 14, and binding 2 with 0 to 4.
    const Group group = binding < ONE_PLAYER.end ? ONE_PLAYER : TWO_PLAYERS;
    for (int other = group.first; other < group.end; ++other) {
        // The binding itself is skipped, so its present key can be chosen again.
        if (other != binding && codes[other] == keyCode) {
            return false;
        }
    }
    return keyCode != PAUSE_KEY && labelsFor(binding).contains(keyCode);
}

void KeyBindings::restoreDefaults() {
    codes = DEFAULTS;
}

void KeyBindings::copyToModel() const {
    // Relies on the model listing its fields in the order of the bindings.
    const auto fields = GameModel::keyCodes();
    for (int binding = 0; binding < COUNT; ++binding) {
        *fields[binding] = codes[binding];
    }
}

void KeyBindings::save() const {
    const Ref<Store> store = theStorage().open(GameConfig::GAME_NAME);
    store->data[STORE_KEY] = StoreValue::List(codes.begin(), codes.end());
    store->flush();
}

}  // namespace fuselo
