#pragma once
// The shop's allowed-address check and safe URL path pieces.
#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

namespace NetworkUtils {

// The terminal's public address as the back office sees it; throws or answers an empty text
// when it cannot be obtained.
using PublicIpLookup = std::function<QCoro::Task<QString>()>;

// Whether the allowed-address list holds exactly the terminal's public address. Absent entries
// are dropped; a failed or empty look-up never passes (the failure is logged).
QCoro::Task<bool> isIPInWhiteList(std::vector<std::optional<QString>> allowed, PublicIpLookup lookup);

// A text put into a URL path as one segment: everything but the unreserved characters
// percent-encoded, "/" included ("A/B 1" -> "A%2FB%201").
QString pathSegment(const QString& text);

}  // namespace NetworkUtils

}  // namespace pos
