#pragma once

#include <string>
#include <vector>

#include "foundation/IDestroyable.h"
#include "platform/core/Singleton.h"

namespace fuselo {

struct DomainData {
    /// The development hosts, from the settings.
    static std::vector<std::string> allowedDomain();
};

/// The host that the game was loaded from, read once.
class DomainInfo : public Object, public IDestroyable {
public:
    static DomainInfo& Instance() { return Singleton<DomainInfo>::get(); }

    const std::string& domain() const { return domain_; }

    /// Its last two labels, or "offline_play" for this computer.
    std::string domainAb() const;

    /// Whether it is a development host.
    bool allowed() const;

    void destroy() override { Singleton<DomainInfo>::drop(); }

private:
    friend class Singleton<DomainInfo>;

    DomainInfo();

    std::string domain_;
};

}  // namespace fuselo
