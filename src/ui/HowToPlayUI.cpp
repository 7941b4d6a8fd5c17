/*
 * Lays out fifteen key fields, five for each of three sets of controls, over the shared
 * `KeyBindings`. The fields are given the `ctrlField` clip, and the events heard on it choose the
 * frame of the message line. Which way the player leaves decides whether the bindings are stored
 * or the fields are put back first.
 */
#include "ui/HowToPlayUI.h"

#include "platform/core/Strings.h"
#include "ui/utils/KeyBindings.h"
#include "ui/utils/MyTextField.h"
#include "widgets/UIEvent.h"

namespace fuselo {

void HowToPlayUI::initView() {
    message_ = mc_->clip("message");
    show(Message::Idle);
    const Ref<Clip> keys = mc_->clip("ctrlField");
    for (const auto* player : {"onePOne", "twoPOne", "twoPTwo"}) {
        for (const auto* action : {"Up", "Left", "Down", "Right", "Bomb"}) {
            const std::string name = concat(player, action);
            // The binding's index is the number of fields made so far, so the order of both loops
            // is fixed: `onePOneUp` is 0, `onePOneBomb` 4, `twoPOneUp` 5 and `twoPTwoBomb` 14.
            const int binding = static_cast<int>(fields_.size());
            fields_.push_back(create<MyTextField>(keys->field(name), keys->child(name + "Mc"),
                                                  binding, sound_, keys));
        }
    }
}

void HowToPlayUI::initListener() {
    addMenuButton("save", ON_PRESS, {this, &HowToPlayUI::save});
    addMenuButton("reset", ON_PRESS, {this, &HowToPlayUI::reset});
    addMenuButton("powerUps", ON_PRESS, {this, &HowToPlayUI::toPowerUps});
    addMenuButton("back", ON_PRESS, {this, &HowToPlayUI::back});

    const auto showOn = [this](std::string_view event, Message message) {
        mc_->clip("ctrlField")->addEventListener(event, {this, [this, message] { show(message); }});
    };
    showOn(UIEvent::KEY_DOWN, Message::Capturing);
    showOn(UIEvent::KEY_ERROR, Message::Refused);
    showOn(UIEvent::KEY_NORMAL, Message::Idle);
}

void HowToPlayUI::show(Message message) {
    message_->gotoAndStop(static_cast<int>(message));
}

void HowToPlayUI::saveKeys() {
    KeyBindings::instance().copyToModel();
    KeyBindings::instance().save();
}

void HowToPlayUI::save() {
    savedInThisVisit_ = true;
    saveKeys();
    show(Message::Saved);
}

// Does not call `saveKeys`, so whether the defaults are kept is still settled by the way out.
void HowToPlayUI::reset() {
    KeyBindings::instance().restoreDefaults();
    for (const auto& field : fields_) {
        field->setDefault();
    }
    show(Message::Idle);
}

void HowToPlayUI::toPowerUps() {
    saveKeys();
    leave(UIEvent::POWER_UPS);
}

// One save marks the whole visit, so changes made after it are stored here too.
void HowToPlayUI::back() {
    if (savedInThisVisit_) {
        saveKeys();
    } else {
        for (const auto& field : fields_) {
            field->Keydefault();
        }
        // The model is matched to the bindings once the fields have been put back; nothing is
        // written to the store on this path.
        KeyBindings::instance().copyToModel();
    }
    leave(UIEvent::CHANGE_BACK);
}

}  // namespace fuselo
