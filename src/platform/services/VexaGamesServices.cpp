/*
 * Plays the start of the services as a chain of delayed calls: `connect` schedules `answer`, which
 * on success schedules `announceComponents`, which schedules the brand system's event. Each step
 * sets its state before it sends its event, so a handler can already use what is announced. A
 * failure ends the chain.
 */
#include "platform/services/VexaGamesServices.h"

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/display/Stage.h"
#include "platform/services/Notice.h"
#include "platform/services/Settings.h"
#include "platform/storage/Storage.h"

namespace fuselo {
namespace {

using Answer = ServiceConditions::Answer;

bool isGameId(std::string_view id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

VexaGamesServices& VexaGamesServices::getInstance() {
    return perRun<VexaGamesServices>();
}

void VexaGamesServices::connect(Stage& stage, const std::string& gameId, bool /*isDebug*/,
                                const LanguagePack* pack) {
    parent = &stage;
    pack_ = pack;
    // The notice needs its text from a store, so it waits until the one that failed is open.
    const Handler tell{this, [] { Notice::show(Notice::CANNOT_SAVE); }};
    theStorage().addEventListener(Storage::CANNOT_SAVE, {this, [tell] { callLater(tell); }});

    // An exception leaves `connect` itself, while silence schedules nothing, so neither success
    // nor failure is ever reported.
    if (conditions.connection == Answer::Exception) {
        throw Error("the services cannot be started");
    }
    if (conditions.connection != Answer::Silence) {
        // The id is copied, since the caller's string may be gone when the answer runs.
        callLater({this, [this, gameId] { answer(gameId); }});
    }
}

void VexaGamesServices::answer(const std::string& gameId) {
    // The id is tested first: a malformed one is reported as such even when the services are set
    // to fail.
    if (!isGameId(gameId)) {
        dispatchEvent(ErrorEvent(CONFIGURATION_FAILED, "\"" + gameId + "\" is not a game id"));
    } else if (conditions.connection != Answer::Good) {
        dispatchEvent(ErrorEvent(SERVICE_ERROR, "the services are out of order"));
    } else {
        ready_ = true;
        dispatchEvent(SERVICES_READY);
        callLater({this, &VexaGamesServices::announceComponents});
    }
}

void VexaGamesServices::announceComponents() {
    // Until this line `getComponentSystem` answers null for every name.
    connection.brandSystem_ = &brandSystem_;
    dispatchEvent(COMPONENTS_READY);
    callLater({this, [this] { brandSystem_.dispatchEvent(BrandSystem::BRANDING_READY); }});
}

int VexaGamesServices::getItemID() const {
    return theSettings().child("services").integer("itemId");
}

Store& VexaGamesServices::store() const {
    return *theStorage().open("VexaGamesServices");
}

}  // namespace fuselo
