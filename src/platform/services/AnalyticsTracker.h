#pragma once

#include <string>
#include <vector>

namespace fuselo {

/// Takes usage events and keeps them in memory. Nothing leaves the computer.
class AnalyticsTracker {
public:
    struct Entry {
        std::string category;
        std::string action;
        std::string label;
        int value = 0;

        bool operator==(const Entry&) const = default;
    };

    explicit AnalyticsTracker(std::string propertyId) : propertyId_(std::move(propertyId)) {}

    void trackEvent(Entry entry) { entries_.push_back(std::move(entry)); }

    const std::string& propertyId() const { return propertyId_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::string propertyId_;
    std::vector<Entry> entries_;
};

}  // namespace fuselo
