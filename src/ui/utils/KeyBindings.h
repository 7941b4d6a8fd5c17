#pragma once

#include <array>
#include <map>
#include <string>

namespace fuselo {

/// The labels of the keys that a binding may take, by key code.
using KeyLabels = std::map<int, std::string>;

/// The run's fifteen key codes: up, left, down, right and bomb for the single player, and then for
/// the first and the second of two players. They are read from their store on first use. The two
/// who share a keyboard form one group, in which no key may serve twice; the single player another.
class KeyBindings {
public:
    static constexpr int COUNT = 15;
    static constexpr int KEYS_PER_PLAYER = 5;

    static KeyBindings& instance();
    static const KeyLabels& labelsFor(int binding);

    /// A group whose stored keys are incomplete, or such as `accepts` refuses, takes its defaults.
    KeyBindings();

    /// Whether the key has a label for that binding and is neither the pause key nor taken.
    bool accepts(int binding, int keyCode) const;

    void restoreDefaults();
    void copyToModel() const;

    /// A store that cannot be written is ignored; the keys hold for the run all the same.
    void save() const;

    std::array<int, COUNT> codes{};
};

}  // namespace fuselo
