#include "data/models/catalog/opening_hour.h"

#include "common/core/codec/json_reader.h"
#include "data/models/catalog/opening_hour_fields.h"

namespace pos {

POS_JSON_RECORD(SizePrice)
POS_JSON_RECORD(TimeRange)
POS_JSON_RECORD(OpeningHour)

}  // namespace pos
