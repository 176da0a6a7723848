#include "data/models/catalog/product_setting_price.h"

#include "common/core/codec/json_reader.h"
#include "data/models/catalog/product_setting_price_fields.h"

namespace pos {

POS_JSON_RECORD(ProductSettingPrice)

POS_JSON_RECORD(ProductPriority)

}  // namespace pos
