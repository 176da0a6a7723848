#include "data/models/inventory/warehouse_operations.h"

namespace pos::inventory {

Variables$Query$GetWarehousesPaginated Variables$Query$GetWarehousesPaginated::listPage(qint64 start, const QString& search) {
    Args args;
    args.start = start;
    args.limit = 10;
    args.sort = QStringLiteral("name:asc");
    if (!search.isEmpty()) args.filter = search.toLower();
    return Variables$Query$GetWarehousesPaginated(args);
}

namespace {
std::optional<Input$CreateLocationData> locationPlaceInput(const LocationPlaceText& place, bool always) {
    const bool named = !place.name.trimmed().isEmpty();
    if (!always && !named && place.value.isEmpty()) return std::nullopt;
    Input$CreateLocationData::Args args;
    args.value = place.value;
    if (named) args.name = place.name;
    return Input$CreateLocationData(args);
}
}  // namespace

Input$CreateLocationDto locationRequest(const LocationTexts& location) {
    Input$CreateLocationDto::Args args;
    args.country = *locationPlaceInput(location.country, true);
    args.state = locationPlaceInput(location.state, false);
    args.city = locationPlaceInput(location.city, false);
    args.district = locationPlaceInput(location.district, false);
    args.ward = locationPlaceInput(location.ward, false);
    args.address = location.address;
    args.postalCode = location.postalCode;
    return Input$CreateLocationDto(args);
}

}  // namespace pos::inventory
