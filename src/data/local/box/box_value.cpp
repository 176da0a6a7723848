#include "data/local/box/box_value.h"

#include <cmath>

namespace pos::box {

Value Value::integers(const std::vector<qint64>& v) {
    IntList l;
    l.values.reserve(v.size());
    for (auto x : v) l.values.push_back(double(x));
    return Value(Data(std::move(l)));
}

Value Value::dateTime(const DateTime& v) { return Value(Data(DateTimeValue{double(v.msecsSinceEpoch()), v.isUtc(), true})); }

// The doubles that a 64-bit whole number can hold: [-2^63, 2^63). Anything outside (and NaN)
// would make the cast undefined, so it is a damaged value.
static bool fitsInteger(double d) { return std::isfinite(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0; }

static qint64 truncToInt(double d) {
    if (!fitsInteger(d)) throw TypeError("stored number does not fit a whole number");
    return static_cast<qint64>(std::trunc(d));
}

qint64 Value::toInteger() const {
    if (const auto* i = std::get_if<IntegerValue>(&data_)) return truncToInt(i->value);
    if (const auto* d = std::get_if<double>(&data_)) return truncToInt(*d);
    throw TypeError("expected a stored number");
}

double Value::toReal() const {
    if (const auto* i = std::get_if<IntegerValue>(&data_)) return i->value;
    if (const auto* d = std::get_if<double>(&data_)) return *d;
    throw TypeError("expected a stored number");
}

bool Value::toFlag() const {
    if (const auto* b = std::get_if<bool>(&data_)) return *b;
    throw TypeError("expected a stored flag");
}

QString Value::toText() const {
    if (const auto* s = std::get_if<QString>(&data_)) return *s;
    throw TypeError("expected a stored text");
}

DateTime Value::toDateTime() const {
    if (const auto* d = std::get_if<DateTimeValue>(&data_)) {
        // The date-time keeps microseconds in 64 bits, so the milliseconds must fit a thousandth.
        const double ms = d->msSinceEpoch;
        if (!std::isfinite(ms) || std::abs(ms) >= 9223372036854775.0) throw TypeError("stored date-time is out of range");
        return DateTime::fromMSecsSinceEpoch(static_cast<qint64>(d->msSinceEpoch), d->utc);
    }
    throw TypeError("expected a stored date-time");
}

std::vector<QString> Value::toTexts() const {
    if (const auto* l = std::get_if<StringList>(&data_)) return l->values;
    if (const auto* l = std::get_if<ValueList>(&data_)) {
        std::vector<QString> out;
        out.reserve(l->values.size());
        for (const auto& e : l->values) out.push_back(e.toText());
        return out;
    }
    throw TypeError("expected a stored list of texts");
}

std::vector<Value> Value::toList() const {
    return std::visit(
        [](const auto& v) -> std::vector<Value> {
            using T = std::decay_t<decltype(v)>;
            std::vector<Value> out;
            if constexpr (std::is_same_v<T, ValueList>) {
                return v.values;
            } else if constexpr (std::is_same_v<T, IntList>) {
                for (double d : v.values) out.push_back(Value(Data(IntegerValue{d})));
                return out;
            } else if constexpr (std::is_same_v<T, DoubleList>) {
                for (double d : v.values) out.push_back(Value::real(d));
                return out;
            } else if constexpr (std::is_same_v<T, BoolList>) {
                for (bool b : v.values) out.push_back(Value::flag(b));
                return out;
            } else if constexpr (std::is_same_v<T, StringList>) {
                for (const auto& s : v.values) out.push_back(Value::text(s));
                return out;
            } else {
                throw TypeError("expected a stored list");
            }
        },
        data_);
}

bool Value::operator==(const Value& other) const {
    if (data_.index() != other.data_.index()) return false;
    return std::visit(
        [&](const auto& a) -> bool {
            using T = std::decay_t<decltype(a)>;
            const auto& b = std::get<T>(other.data_);
            if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<T, IntegerValue>) {
                return a.value == b.value;
            } else if constexpr (std::is_same_v<T, IntList> || std::is_same_v<T, DoubleList> || std::is_same_v<T, BoolList> ||
                                 std::is_same_v<T, StringList> || std::is_same_v<T, ValueList>) {
                return a.values == b.values;
            } else if constexpr (std::is_same_v<T, ValueMap>) {
                return a.entries == b.entries;
            } else if constexpr (std::is_same_v<T, DateTimeValue>) {
                return a.msSinceEpoch == b.msSinceEpoch && a.utc == b.utc && a.hasZoneFlag == b.hasZoneFlag;
            } else if constexpr (std::is_same_v<T, RecordValue>) {
                return a.type == b.type && a.typeId == b.typeId && !a.value.has_value() && !b.value.has_value();
            } else {
                return a == b;
            }
        },
        data_);
}

}  // namespace pos::box
