#pragma once
// The streaming backend of the record codec: simdjson on demand, straight from the bytes, no
// tree. It walks the same field lists with the same rules and errors as the tree reader; a
// translation unit that uses it needs the field lists of every record it reaches (the nested
// records are read here too, not through their fromJson).
#include "common/core/codec/read.h"
#include "common/core/kept_bytes.h"
#include "common/core/text_pool.h"

#include <simdjson.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pos::codec {

[[noreturn]] void malformed(simdjson::error_code error);

inline void check(simdjson::error_code error) {
    if (error) malformed(error);
}

// How the reader makes a text, chosen by its key (and the field's flags) once per field rather
// than per text read:
//  - shared: texts that repeat across a read (sizes, option names, visibility, currency) are made
//    once and shared. A reference to another catalogue entry (the option value, the option group
//    or the topping a product offers, the shop, the category) is an identifier that does repeat,
//    once for every product that offers the entry: it is shared as a text;
//  - parentRef: identifiers ("id" and the other keys ending in "Id"), looked up among the recent
//    identifiers and kept there: nested records name their parent again (a size's "productId", a
//    time range's "sizeId"), and an entry's own id may come again a few records later;
//  - own: texts of one record only (its "uuid", its "skuCode", a field flagged ownText such as a
//    product's name): made on their own, never looked up.
constexpr TextUse textUseOf(std::string_view key, unsigned flags = none) {
    if (flags & ownText) return TextUse::own;
    if (key == "optionId" || key == "optionTypeId" || key == "linkedProductId" || key == "linkedProductSizeId" ||
        key == "shopId" || key == "categoryId")
        return TextUse::shared;
    if (key == "uuid" || key == "skuCode") return TextUse::own;
    if (key == "id" || (key.size() > 2 && key.ends_with("Id"))) return TextUse::parentRef;
    return TextUse::shared;
}

class OnDemandIn;

// The keys a record reads, by field position (an empty key where the field is not read), found
// in the text as they stand there. Comparing the text's key with the keys one after another took
// about a tenth of a catalogue read's instructions; here each key's first sixteen bytes, with its
// closing quote where it is shorter, are two masked 64-bit words, and the keys are grouped by
// their first two bytes: a key is found by one comparison when it comes in field-list order and
// by the few of its group otherwise.
template <std::size_t N>
class KeyTable {
public:
    static_assert(N <= 64, "a record's fields are marked in one 64-bit word");

    constexpr explicit KeyTable(const std::array<std::string_view, N>& keys) : keys_(keys) {
        for (std::size_t i = 0; i < N; ++i) {
            if (keys[i].empty()) continue;
            const std::size_t size = keys[i].size();
            for (std::size_t b = 0; b < 16 && b <= size; ++b) {
                const char c = b < size ? keys[i][b] : '"';
                (b < 8 ? heads_ : seconds_)[i] |= std::uint64_t(std::uint8_t(c)) << shiftOf(b % 8);
                (b < 8 ? masks_ : secondMasks_)[i] |= std::uint64_t(0xFF) << shiftOf(b % 8);
            }
            groups_[groupOf(heads_[i])] |= std::uint64_t(1) << i;
        }
        for (std::size_t i = 0; i < N; ++i) after_[i] = nextRead(keys, i + 1);
        first_ = nextRead(keys, 0);
    }

    std::string_view key(std::size_t at) const { return keys_[at]; }
    // The first key read, and the one read after the field at `at` (N when none is read).
    std::size_t first() const { return first_; }
    std::size_t after(std::size_t at) const { return after_[at]; }

    // The field whose key is the text's key at `raw` (just past its opening quote), `expected`
    // tried first; N when the text's key names none as it stands. Reads sixteen bytes past `raw`,
    // and up to a key's length: the text lies in the parser's padded buffer, whose padding covers
    // a key read past a shorter one.
    [[gnu::always_inline]] std::size_t find(const char* raw, std::size_t expected) const {
        std::uint64_t words[2];
        std::memcpy(words, raw, sizeof words);
        if (expected < N && matches(expected, raw, words)) return expected;
        for (std::uint64_t group = groups_[groupOf(words[0])]; group != 0; group &= group - 1) {
            const auto at = std::size_t(std::countr_zero(group));
            if (at != expected && matches(at, raw, words)) return at;
        }
        return N;
    }
    // The field whose key is `key` (unescaped), or N.
    std::size_t findUnescaped(std::string_view key) const {
        for (std::size_t at = 0; at < N; ++at)
            if (!keys_[at].empty() && keys_[at] == key) return at;
        return N;
    }

private:
    static constexpr unsigned shiftOf(std::size_t byte) {
        return std::endian::native == std::endian::little ? unsigned(8 * byte) : unsigned(8 * (7 - byte));
    }
    // The group of a key by its first two bytes (a one-letter key's second is its closing quote).
    static constexpr std::size_t groupOf(std::uint64_t word) {
        const std::uint64_t two = (word >> shiftOf(0) & 0xFF) | (word >> shiftOf(1) & 0xFF) << 8;
        return std::size_t((two * 0x9E3779B97F4A7C15ull) >> 58);
    }
    static constexpr std::size_t nextRead(const std::array<std::string_view, N>& keys, std::size_t from) {
        for (std::size_t k = 0; k < N; ++k) {
            const std::size_t at = (from + k) % N;
            if (!keys[at].empty()) return at;
        }
        return N;
    }
    // The first sixteen bytes as two masked words (a key shorter than eight has an empty mask for
    // the second), the rest of a longer key byte by byte.
    [[gnu::always_inline]] bool matches(std::size_t at, const char* raw, const std::uint64_t (&words)[2]) const {
        if ((words[0] & masks_[at]) != heads_[at] || (words[1] & secondMasks_[at]) != seconds_[at]) return false;
        const std::size_t size = keys_[at].size();
        return size < 16 || (raw[size] == '"' && sameBytes(raw + 16, keys_[at].data() + 16, size - 16));
    }
    std::array<std::string_view, N> keys_{};
    std::array<std::uint64_t, N> heads_{};
    std::array<std::uint64_t, N> masks_{};
    std::array<std::uint64_t, N> seconds_{};
    std::array<std::uint64_t, N> secondMasks_{};
    std::array<std::size_t, N> after_{};
    std::array<std::uint64_t, 64> groups_{};
    std::size_t first_ = N;
};

// Reads an object into `out` by its field list, as readRecord does (the same fields, rules and
// errors), finding each key's field with OnDemandIn::fields.
template <class T>
void readStreamedRecord(OnDemandIn& v, T& out, std::string_view what);

class OnDemandIn {
public:
    OnDemandIn(simdjson::ondemand::value v, TextPool* pool, std::string_view key) : OnDemandIn(v, pool, key, textUseOf(key)) {}
    // Inline: one is made for every value read.
    [[gnu::always_inline]] OnDemandIn(simdjson::ondemand::value v, TextPool* pool, std::string_view key, TextUse use)
        : v_(v), pool_(pool), key_(key), use_(use) {
        check(v_.type().get(type_));
        if (type_ == simdjson::ondemand::json_type::null) {
            bool null = false;
            check(v_.is_null().get(null));
            if (!null) malformed(simdjson::N_ATOM_ERROR);
        }
    }

    bool isNull() const { return type_ == simdjson::ondemand::json_type::null; }
    bool isString() const { return type_ == simdjson::ondemand::json_type::string; }
    bool isBool() const { return type_ == simdjson::ondemand::json_type::boolean; }
    bool isNumber() const { return type_ == simdjson::ondemand::json_type::number; }
    bool isObject() const { return type_ == simdjson::ondemand::json_type::object; }
    bool isArray() const { return type_ == simdjson::ondemand::json_type::array; }

    std::string_view string() {
        if (!haveString_) {
            if (!plainString(string_)) check(v_.get_string().get(string_));
            haveString_ = true;
        }
        return string_;
    }
    QString text() { return pool_ ? pool_->get(use_, string()) : QString::fromUtf8(string().data(), qsizetype(string().size())); }
    bool boolean() {
        bool b = false;
        check(v_.get_bool().get(b));
        return b;
    }
    double real() {
        std::int64_t magnitude = 0;
        bool negative = false;
        if (shortInteger(magnitude, negative)) return negative ? -double(magnitude) : double(magnitude);
        double d = 0;
        check(v_.get_double().get(d));
        return d;
    }
    Whole whole() {
        std::int64_t magnitude = 0;
        bool negative = false;
        if (shortInteger(magnitude, negative)) return {negative ? -magnitude : magnitude, false};
        simdjson::ondemand::number_type kind{};
        check(v_.get_number_type().get(kind));
        if (kind == simdjson::ondemand::number_type::floating_point_number) return {};
        if (kind == simdjson::ondemand::number_type::unsigned_integer) {
            std::uint64_t u = 0;
            if (v_.get_uint64().get(u) || u > std::uint64_t(std::numeric_limits<qint64>::max())) return {std::nullopt, true};
            return {qint64(u), false};
        }
        std::int64_t i = 0;
        if (v_.get_int64().get(i)) return {std::nullopt, true};
        return {qint64(i), false};
    }
    json::Json raw();
    // Passes over the value (so that the read can go on past it).
    void skip();

    template <class F>
    void members(F&& f) {
        eachField([&](simdjson::ondemand::field& fld) {
            std::string_view key;
            check(fld.unescaped_key().get(key));
            OnDemandIn value(fld.value(), pool_, key);
            f(key, value);
        });
    }
    // As members(f), for an object read by a field list: `keys` (KeyTable) and `uses` by field
    // position; `read(at, value)` reads the field at `at`. The key after the field read last is
    // tried first (an object's keys mostly come in the order of its field list), then the few
    // that begin as the text's key does, each compared as it stands in the text: a key is
    // unescaped only when that names no field. A key that names no field is passed over (its
    // value still checked as members(f) checks it).
    template <std::size_t N, class F>
    void fields(const KeyTable<N>& keys, const std::array<TextUse, N>& uses, F&& read) {
        std::size_t expected = keys.first();
        eachField([&](simdjson::ondemand::field& fld) {
            std::size_t at = keys.find(fld.key().raw(), expected);
            if (at == N) {
                std::string_view key;
                check(fld.unescaped_key().get(key));
                // Unescaped, the key may name a field after all (the same errors as members(f)).
                at = keys.findUnescaped(key);
                if (at == N) {
                    OnDemandIn skipped(fld.value(), pool_, key, TextUse::own);
                    return;
                }
            }
            expected = keys.after(at);
            OnDemandIn value(fld.value(), pool_, keys.key(at), uses[at]);
            read(at, value);
        });
    }
    template <class F>
    void elements(F&& f) {
        simdjson::ondemand::array arr;
        check(v_.get_array().get(arr));
        each(arr, f);
    }
    // As elements(f), told at its first element the size this list had the last time a list of
    // its kind under its key was read on this thread, where that was a short list: a catalogue's
    // products mostly have as many sizes as the one before. Counting the elements first walks the
    // array's structure once more, which took longer than letting a list grow and fitting it
    // after; grown from one and fitted after, three sizes took four allocations and six moves of
    // a size. An empty list is told nothing (two kinds of record may share a kind of list and its
    // key, a product's discounts and its sizes'), nor is one after a long list.
    template <class C, class F>
    void elements(C&& count, F&& f) {
        static constexpr char kind = 0;  // one per kind of list read
        static constexpr std::size_t kLongestGuess = 16;
        std::size_t& last = lastListSize(&kind, key_.data());
        std::size_t n = 0;
        auto counted = [&](OnDemandIn& in) {
            if (n++ == 0 && last > 0 && last <= kLongestGuess) count(last);
            f(in);
        };
        elements(counted);
        last = n;
    }
    template <class T>
    void nested(T& out) {
        readStreamedRecord(*this, out, key_);
    }
    // Where the value's text starts, and where the read stands now (past the values read so
    // far; null at the end of the text).
    const char* start() { return v_.raw_json_token().data(); }
    const char* position() {
        const char* at = nullptr;
        return v_.current_location().get(at) ? nullptr : at;
    }
    // `text` kept for as long as a record holds it.
    KeptBytes::Piece keep(std::string_view text) { return pool_ ? pool_->keep(text) : KeptBytes::copy(text); }
    // `text` kept with a T made beside it by make(where, keptText), both for as long as a record
    // holds the T (KeptBytes::keepBeside).
    template <class T, class Make>
    std::shared_ptr<const T> keepBeside(std::string_view text, Make&& make) {
        return pool_ ? pool_->keepBeside<T>(text, make) : KeptBytes::copyBeside<T>(text, make);
    }
    // A list's text as it stands and how many elements it has; then f(element) for each, as
    // elements(f) does. The text runs from the list's opening bracket to the token after it, as
    // the array's raw_json() gives it, found by the one walk over the elements (raw_json() would
    // pass over the list once more first).
    template <class F>
    std::string_view keptElements(std::size_t& count, F&& f) {
        const char* start = v_.raw_json_token().data();
        simdjson::ondemand::array arr;
        check(v_.get_array().get(arr));
        count = 0;
        auto counted = [&](OnDemandIn& in) {
            ++count;
            f(in);
        };
        each(arr, counted);
        const char* end = nullptr;
        check(v_.current_location().get(end));
        return {start, std::size_t(end - start)};
    }

private:
    template <class F>
    void each(simdjson::ondemand::array& arr, F& f) {
        for (auto item : arr) {
            simdjson::ondemand::value e;
            check(std::move(item).get(e));
            OnDemandIn in(e, pool_, key_, use_);
            f(in);
        }
    }
    template <class F>
    void eachField(F&& f) {
        simdjson::ondemand::object obj;
        check(v_.get_object().get(obj));
        for (auto item : obj) {
            simdjson::ondemand::field fld;
            check(std::move(item).get(fld));
            f(fld);
        }
    }
    // The size of the list of one kind and key read last on this thread (0 at first). Its place
    // is the first of a few from the one its kind and key give that holds it or is free: with one
    // place each, two lists of one record could share it and wipe each other's size (a catalogue's
    // product sizes and their time ranges did, so the sizes were never told theirs and took four
    // allocations a product instead of one). Only when those few are all taken by others does the
    // first give way.
    static std::size_t& lastListSize(const void* kind, const char* key) {
        struct Last {
            const void* kind = nullptr;
            const char* key = nullptr;
            std::size_t size = 0;
        };
        static constexpr std::size_t kPlaces = 128;
        static constexpr std::size_t kTried = 8;
        static thread_local std::array<Last, kPlaces> lasts{};
        const auto mix = (reinterpret_cast<std::uintptr_t>(kind) ^ reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        const auto first = std::size_t(mix >> 57);  // the top 7 bits: 0 .. kPlaces - 1
        for (std::size_t i = 0; i < kTried; ++i) {
            Last& slot = lasts[(first + i) % kPlaces];
            if (slot.kind == kind && slot.key == key) return slot.size;
            if (slot.kind == nullptr) {
                slot = {kind, key, 0};
                return slot.size;
            }
        }
        Last& slot = lasts[first];
        slot = {kind, key, 0};
        return slot.size;
    }
    // A string without escapes, read as it stands in the text (as get_string() would give it,
    // without the copy); false for anything else. Its end is its first quote when no backslash
    // comes before it: found 16 bytes at a time, inline (the texts are short, and a call per text
    // cost more than the search). The text was checked whole before the read (every string is
    // closed) and lies inside the parser's padded buffer, so the last block may read past the
    // closing quote.
    bool plainString(std::string_view& out) {
        const char* text = v_.raw_json_token().data();
        if (*text != '"') return false;
        ++text;
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i slash = _mm_set1_epi8('\\');
        for (std::size_t i = 0;; i += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
            const unsigned quotes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, quote)));
            const unsigned either = quotes | unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, slash)));
            if (either == 0) continue;
            const int first = std::countr_zero(either);
            if (!(quotes >> first & 1u)) return false;  // an escape comes first
            out = std::string_view(text, i + std::size_t(first));
            return true;
        }
#else
        const char* end = text;
        while (*end != '"' && *end != '\\') ++end;
        if (*end != '"') return false;
        out = std::string_view(text, std::size_t(end - text));
        return true;
#endif
    }
    // A whole number of up to fifteen digits, the kind most numbers of a catalogue are (prices,
    // quantities, priorities), read as it stands in the text; false for anything else, which
    // simdjson reads (and rejects where it is malformed). Every such number is exact as a double.
    // It ends where simdjson's own reading requires it to: at a structural character or a space.
    // (simdjson's full number reading was a twentieth of a catalogue read.)
    bool shortInteger(std::int64_t& magnitude, bool& negative) {
        const char* p = v_.raw_json_token().data();
        negative = *p == '-';
        p += negative;
        std::int64_t value = *p - '0';
        if (value < 0 || value > 9) return false;
        const char* digits = p++;
        if (value != 0) {
            while (unsigned(*p - '0') <= 9) {
                if (p - digits == 15) return false;  // longer: simdjson reads it (no overflow here)
                value = value * 10 + (*p++ - '0');
            }
        }
        switch (*p) {
        case ',':
        case '}':
        case ']':
        case ':':
        case '{':
        case '[':
        case ' ':
        case '\t':
        case '\n':
        case '\r': break;
        default: return false;  // a fraction, an exponent, a leading zero or a malformed number
        }
        magnitude = value;
        return true;
    }
    std::string_view rawText();
    simdjson::ondemand::value v_;
    TextPool* pool_;
    std::string_view key_;
    TextUse use_;
    simdjson::ondemand::json_type type_{};
    std::string_view string_;
    bool haveString_ = false;
};

// The keys a record reads, by field position (an empty key where the field is not read), and how
// each reads its texts.
template <class T>
struct ReadKeys {
    static constexpr auto keys = std::apply(
        [](const auto&... f) { return std::array<std::string_view, sizeof...(f)>{(f.reads() ? f.key : std::string_view())...}; },
        Fields<T>::list);
    static constexpr auto uses = std::apply(
        [](const auto&... f) { return std::array<TextUse, sizeof...(f)>{textUseOf(f.key, f.flags)...}; }, Fields<T>::list);
    static constexpr auto reads =
        std::apply([](const auto&... f) { return std::array<bool, sizeof...(f)>{f.reads()...}; }, Fields<T>::list);
    static constexpr KeyTable<keys.size()> table{keys};
    // With two read fields under one key, where the search starts would choose between them.
    static constexpr bool distinct() {
        for (std::size_t i = 0; i < keys.size(); ++i)
            for (std::size_t j = i + 1; j < keys.size(); ++j)
                if (reads[i] && reads[j] && keys[i] == keys[j]) return false;
        return true;
    }
    // A read key is compared in the text's padding past a shorter key, and an empty one marks a
    // field that is not read.
    static constexpr bool comparable() {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (reads[i] && (keys[i].empty() || keys[i].size() >= simdjson::SIMDJSON_PADDING)) return false;
        return true;
    }
};

template <class T, std::size_t I>
void readFieldAt(OnDemandIn& value, T& out) {
    readFieldValue(std::get<I>(Fields<T>::list), value, out.*(std::get<I>(Fields<T>::list).member));
}

// The reader of each field by position: a record's field is found by one jump, not by comparing
// its position with every one before it.
template <class T, std::size_t... I>
constexpr auto fieldReaders(std::index_sequence<I...>) {
    return std::array<void (*)(OnDemandIn&, T&), sizeof...(I)>{&readFieldAt<T, I>...};
}

template <class T>
void readStreamedRecord(OnDemandIn& v, T& out, std::string_view what) {
    using K = ReadKeys<T>;
    static_assert(K::distinct(), "a record reads each key into one field");
    static_assert(K::comparable(), "a record's read keys are short and not empty");
    constexpr std::size_t n = K::keys.size();
    if (!v.isObject()) wrongKind(what, "an object");
    static constexpr auto readers = fieldReaders<T>(std::make_index_sequence<n>{});
    v.fields(K::table, K::uses, [&](std::size_t at, OnDemandIn& value) { readers[at](value, out); });
    if constexpr (requires(T & t) { Fields<T>::finish(t); }) Fields<T>::finish(out);
}

// ---- Checking without building ------------------------------------------------------------
// What reading a value as T would throw, found by walking it and making nothing: the same kinds,
// numbers in range, date-times, enumeration texts and nulls inside lists as readValue and
// readStreamedRecord check. For the lists a record keeps as read until they are looked at.
template <class T>
void checkValue(OnDemandIn& v, std::string_view key, unsigned flags);

template <class M>
void checkInto(OnDemandIn& v, std::string_view key, unsigned flags) {
    if (v.isNull()) return;  // absent, empty or the record's default, as readInto reads it
    if constexpr (IsLazyList<M>::value) {
        checkValue<std::vector<typename M::value_type>>(v, key, flags);
    } else if constexpr (IsOptional<M>::value) {
        using V = typename M::value_type;
        if constexpr (RecordEnum<V>)
            (void)readEnum<V>(v, key, flags);
        else
            checkValue<V>(v, key, flags);
    } else if constexpr (RecordEnum<M>) {
        (void)readEnum<M>(v, key, flags);
    } else {
        checkValue<M>(v, key, flags);
    }
}

template <class T, std::size_t I>
void checkFieldAt(OnDemandIn& value) {
    constexpr const auto& f = std::get<I>(Fields<T>::list);
    using F = std::remove_cvref_t<decltype(f)>;
    using M = typename F::Member;
    if constexpr (std::is_void_v<typename F::CustomRule>) {
        checkInto<M>(value, f.key, f.flags);
    } else {
        M scratch{};  // a rule of its own reads into a field; a scratch one here
        F::CustomRule::read(value, f.key, scratch);
    }
}

// The checker of each field by position, found by one jump as fieldReaders finds a reader.
template <class T, std::size_t... I>
constexpr auto fieldCheckers(std::index_sequence<I...>) {
    return std::array<void (*)(OnDemandIn&), sizeof...(I)>{&checkFieldAt<T, I>...};
}

template <class T>
void checkStreamedRecord(OnDemandIn& v, std::string_view what) {
    using K = ReadKeys<T>;
    constexpr std::size_t n = K::keys.size();
    if (!v.isObject()) wrongKind(what, "an object");
    static constexpr auto checkers = fieldCheckers<T>(std::make_index_sequence<n>{});
    v.fields(K::table, K::uses, [&](std::size_t at, OnDemandIn& value) { checkers[at](value); });
}

template <class E>
void checkElement(OnDemandIn& e, std::string_view key, unsigned flags) {
    if (e.isNull()) wrongKind(key, "a list without nulls");
    if constexpr (IsNestedRecord<E>) {
        if (!e.isObject()) wrongKind(key, "an object");
        checkStreamedRecord<E>(e, key);
    } else {
        checkValue<E>(e, key, flags);
    }
}

template <class T>
void checkValue(OnDemandIn& v, std::string_view key, unsigned flags) {
    if constexpr (std::is_same_v<T, QString>) {
        if (!v.isString()) wrongKind(key, "text");
        (void)v.string();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.isBool()) wrongKind(key, "a boolean");
        (void)v.boolean();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.isNumber()) wrongKind(key, "a number");
        (void)v.real();
    } else if constexpr (std::is_integral_v<T>) {
        (void)readWhole<T>(v, key);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!v.isString()) wrongKind(key, "an ISO-8601 date-time");
        if (!parseDateTimeUtf8(v.string())) badDateTime(key);
    } else if constexpr (std::is_same_v<T, json::Json>) {
        (void)v.raw();
    } else if constexpr (RecordEnum<T>) {
        (void)readEnum<T>(v, key, flags | strictEnum);
    } else if constexpr (IsVector<T>::value) {
        if (!v.isArray()) wrongKind(key, "a list");
        v.elements([&](OnDemandIn& e) { checkElement<typename T::value_type>(e, key, flags); });
    } else {
        if (!v.isObject()) wrongKind(key, "an object");
        checkStreamedRecord<T>(v, key);
    }
}

// One read over a byte buffer: a parser that keeps its buffers between reads of ordinary replies
// (warm reads allocate nothing in the parser) and the shared texts of this read. After a large
// read (a whole catalogue) the parser's buffers and the shared texts go: they are several times the size of the text
// read, and kept they would stay resident for the rest of the run for a read that comes again
// only at the next sign-in or refresh.
class OnDemandDocument {
public:
    // Replies up to this size keep the parser's buffers for the next read.
    static constexpr std::size_t kKeptCapacity = std::size_t(1) << 20;

    // The root value of `bytes`; malformed text throws json::ReadError.
    template <class F>
    void read(std::string_view bytes, F&& f) {
        read(bytes, 0, std::forward<F>(f));
    }
    // As read(bytes, f), for bytes followed in memory by `padding` more bytes that may be read
    // (whatever they hold): with room for the parser's block reads past the end, the text is read
    // where it lies, not copied first (a whole catalogue's reply copied is tens of megabytes more
    // held while the read runs).
    template <class F>
    void read(std::string_view bytes, std::size_t padding, F&& f) {
        // A padded copy only where the bytes have no room past their end; it is needed while the
        // read runs only and goes with it, failure or not.
        std::optional<simdjson::padded_string> copy;
        simdjson::padded_string_view padded;
        if (padding >= simdjson::SIMDJSON_PADDING)
            padded = simdjson::padded_string_view(bytes.data(), bytes.size(), bytes.size() + padding);
        else
            padded = copy.emplace(bytes);
        struct Release {
            OnDemandDocument& self;
            ~Release() {
                self.pool_.endRead();
                if (self.parser_.capacity() <= kKeptCapacity) return;
                self.parser_ = simdjson::ondemand::parser{};
                self.pool_.clear();
            }
        } release{*this};
        simdjson::ondemand::document doc;
        check(parser_.iterate(padded).get(doc));
        bool scalar = false;
        check(doc.is_scalar().get(scalar));
        if (scalar) {
            // A lone number, text or literal cannot be taken as a value of its own: read it as
            // the one element of a list around it (rare: a reply of the wrong kind).
            readScalar(bytes, f);
            return;
        }
        simdjson::ondemand::value root;
        check(doc.get_value().get(root));
        OnDemandIn in(root, &pool_, "root");
        f(in);
        // Past the root value only the end may follow.
        if (doc.current_location().error() != simdjson::OUT_OF_BOUNDS) malformed(simdjson::TRAILING_CONTENT);
    }

private:
    template <class F>
    void readScalar(std::string_view bytes, F&& f) {
        std::string wrapped;
        wrapped.reserve(bytes.size() + 2);
        wrapped.append("[").append(bytes).append("]");
        const simdjson::padded_string padded(wrapped);
        simdjson::ondemand::document doc;
        check(parser_.iterate(padded).get(doc));
        simdjson::ondemand::array list;
        check(doc.get_array().get(list));
        std::size_t count = 0;
        for (auto item : list) {
            simdjson::ondemand::value v;
            check(std::move(item).get(v));
            if (++count > 1) malformed(simdjson::TRAILING_CONTENT);
            OnDemandIn in(v, &pool_, "root");
            f(in);
        }
        if (count != 1 || doc.current_location().error() != simdjson::OUT_OF_BOUNDS) malformed(simdjson::TRAILING_CONTENT);
    }
    simdjson::ondemand::parser parser_;
    TextPool pool_;
};

// A list kept as its JSON text, read by the same rules when it is first looked at. It lies in
// the block that keeps its text, just before it (KeptBytes::keepBeside): a catalogue's products
// each hold two, and an allocation for each with its count of owners was a tenth of the
// allocations of a catalogue read. It holds views only, so the block may go without its
// destructor.
template <class E>
class JsonListSource final : public LazyList<E>::Source {
public:
    JsonListSource(std::string_view text, std::size_t count, std::string_view key, unsigned flags)
        : LazyList<E>::Source(count), text_(text), key_(key), flags_(flags) {}
    std::vector<E> decode() const override {
        std::vector<E> out;
        OnDemandDocument doc;
        doc.read(text_, [&](OnDemandIn& in) { out = readValue<std::vector<E>>(in, key_, flags_); });
        return out;
    }

private:
    std::string_view text_;  // in the same block as this
    std::string_view key_;   // a field list's key: lives as long as the program
    unsigned flags_;
};

// The streaming reader keeps such a list as its text, checked now so that a wrong value fails
// this read as it would if the list were built.
template <class E>
void readLazy(OnDemandIn& v, std::string_view key, unsigned flags, LazyList<E>& field) {
    if (!v.isArray()) wrongKind(key, "a list");
    std::size_t count = 0;
    const std::string_view text = v.keptElements(count, [&](OnDemandIn& e) { checkElement<E>(e, key, flags); });
    if (count == 0) {
        field.clear();
        return;
    }
    field = LazyList<E>::deferred(v.keepBeside<JsonListSource<E>>(text, [&](void* where, std::string_view kept) {
        return new (where) JsonListSource<E>(kept, count, key, flags);
    }));
}

// A record read straight from its JSON text (`padding` as OnDemandDocument::read takes it).
template <class T>
T readOnDemand(std::string_view bytes, std::size_t padding = 0) {
    OnDemandDocument doc;
    T out{};
    doc.read(bytes, padding, [&](OnDemandIn& in) { readStreamedRecord(in, out, recordName<T>()); });
    return out;
}

}  // namespace pos::codec
