#pragma once
// Pushed on "ip_whitelist": the shop's list of addresses it may be used from changed.
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class IPWhiteListEvent { ip_whitelist_change };
inline constexpr EnumEntry<IPWhiteListEvent> kIPWhiteListEventNames[] = {
    {IPWhiteListEvent::ip_whitelist_change, "ip_whitelist_change"},
};

struct PublishIPWhiteListResult {
    std::vector<QString> ipWhitelist;  // required
    bool isCheckIpWhitelist = false;   // required
    static PublishIPWhiteListResult fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishIPWhiteListResult&) const = default;
};

struct PublishIPWhiteListEvent {
    std::optional<IPWhiteListEvent> event;
    std::optional<PublishIPWhiteListResult> result;
    static PublishIPWhiteListEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishIPWhiteListEvent&) const = default;
};

}  // namespace pos
