#include "data/remote/stream_envelope.h"

namespace pos::remote {

codec::OnDemandDocument& streamDocument() {
    static codec::OnDemandDocument document;
    return document;
}

}  // namespace pos::remote
