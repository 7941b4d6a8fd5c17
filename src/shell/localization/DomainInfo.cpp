/*
 * Keeps the host name taken from the page at construction, and answers from it what to report as
 * the source of a visit and whether the game runs on a development host.
 */
#include "shell/localization/DomainInfo.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/host/PageBridge.h"
#include "platform/services/Settings.h"

namespace fuselo {

std::vector<std::string> DomainData::allowedDomain() {
    std::vector<std::string> hosts;
    for (const XmlElement& host : theSettings().child("developmentHosts").children) {
        hosts.push_back(host.text());
    }
    return hosts;
}

DomainInfo::DomainInfo() : domain_(thePage().hostName) {}

std::string DomainInfo::domainAb() const {
    if (domain_ == "localhost") {
        return "offline_play";
    }
    const std::vector<std::string> labels = split(domain_, '.');
    return labels.size() < 2 ? domain_ : labels[labels.size() - 2] + "." + labels.back();
}

// Compares the whole host, so a subdomain of a listed host does not count.
bool DomainInfo::allowed() const {
    return std::ranges::count(DomainData::allowedDomain(), domain_) > 0;
}

}  // namespace fuselo
