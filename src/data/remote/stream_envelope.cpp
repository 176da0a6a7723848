#include "data/remote/stream_envelope.h"

namespace pos::remote {

codec::OnDemandDocument& streamDocument() {
    // One per thread: a large reply is read on a worker, a small one where it arrived.
    thread_local codec::OnDemandDocument document;
    return document;
}

}  // namespace pos::remote
