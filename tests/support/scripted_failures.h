#pragma once
// The failures a scripted back end answers with: a refusal with the back office's error code and
// a receive time-out, each thrown the way the HTTP client throws it.
#include "common/network/http_client.h"
#include "data/remote/reply_failure.h"

namespace pos::test {

[[noreturn]] inline void refuse(const char* code) { remote::failWithCode(QString::fromLatin1(code), QStringLiteral("refused")); }
[[noreturn]] inline void timeOut() {
    throw net::HttpClientFailure(net::FailureKind::receiveTimeout, QStringLiteral("receive timed out"));
}

}  // namespace pos::test
