#pragma once
// The reply envelope of a bulk list read straight from the bytes (simdjson on demand) into
// records, by the records' field lists: the same result and the same errors as
// BaseResponse::fromJson with decode::listOf<X>, without building a JSON tree first. Heavy (it
// brings in simdjson): include it only in the .cpp of an interface class that streams, next to
// the field lists of the records it reads.
#include "common/core/codec/ondemand_reader.h"
#include "common/network/base_response.h"
#include "data/remote/rest_call.h"

#include <algorithm>
#include <vector>

namespace pos::remote {

static_assert(net::HttpClient::kStreamPadding >= simdjson::SIMDJSON_PADDING, "a streamed reply is read where it lies");

// The parser and the shared texts stay between reads on the same thread (one document per
// thread), so a second catalogue read allocates nothing in the parser.
codec::OnDemandDocument& streamDocument();

// How many records a list of `bytes` holds, from the first one's share of them: the list starts
// at `listStart` and the first record ends before `firstEnd`. Never more records than the
// reply's own bytes would hold (a first record far smaller than the rest asks no more memory
// than the reply takes already).
template <class X>
std::size_t guessedLength(std::string_view bytes, const char* listStart, const char* firstEnd) {
    const char* end = bytes.data() + bytes.size();
    if (!firstEnd || firstEnd <= listStart || firstEnd > end) return 1;
    const std::size_t records = std::size_t(end - listStart) / std::size_t(firstEnd - listStart);
    return std::max<std::size_t>(1, std::min(records + records / 4, bytes.size() / sizeof(X)));
}

// Answers false (and leaves `out` alone) when the root is JSON but not an object. `padding`: the
// bytes that may be read past the end of `bytes` (read in place when there is room enough).
template <class X>
bool readListEnvelope(std::string_view bytes, BaseResponse<std::vector<X>>& out, std::size_t padding = 0) {
    bool isObject = false;
    streamDocument().read(bytes, padding, [&](codec::OnDemandIn& root) {
        if (!root.isObject()) {
            root.skip();
            return;
        }
        isObject = true;
        BaseResponse<std::vector<X>> r;
        root.members([&](std::string_view key, codec::OnDemandIn& value) {
            if (key == "data") {
                // As decode::listOf: null is absent, a value that is not a list is an empty list.
                if (value.isNull())
                    r.data.reset();
                else {
                    std::vector<X> list;
                    // Not counted first: counting walks the whole reply once more (a tenth of a
                    // catalogue read). Its length is guessed from the first record's share of
                    // the reply instead, with a quarter more: growing the list from one moved
                    // each record about once (a twentieth of the read), and the room a guess
                    // leaves past the end is never touched.
                    if (value.isArray()) {
                        const char* listStart = value.start();
                        value.elements([&](codec::OnDemandIn& e) {
                            if (!e.isObject()) json::wrongKind("data", "an object");
                            codec::readStreamedRecord(e, list.emplace_back(), codec::recordName<X>());
                            if (list.size() == 1) list.reserve(guessedLength<X>(bytes, listStart, e.position()));
                        });
                    }
                    r.data = std::move(list);
                }
            } else if (key == "errors") {
                if (value.isNull())
                    r.errors.reset();
                else
                    r.errors = value.raw();
            } else if (key == "isSuccess") {
                if (value.isNull())
                    r.isSuccess = false;
                else if (!value.isBool())
                    json::wrongKind("isSuccess", "a boolean");
                else
                    r.isSuccess = value.boolean();
            }
        });
        out = std::move(r);
    });
    return isObject;
}

template <class X>
QCoro::Task<BaseResponse<std::vector<X>>> RestApi::streamList(RestCall c) const {
    auto out = std::make_shared<BaseResponse<std::vector<X>>>();
    std::function<bool(std::string_view)> read = [out](std::string_view bytes) {
        return readListEnvelope<X>(bytes, *out, net::HttpClient::kStreamPadding);
    };
    co_await sendStreamed(std::move(c), std::move(read));
    BaseResponse<std::vector<X>> result = std::move(*out);
    co_return result;
}

}  // namespace pos::remote
