#pragma once
// The streaming backend of the record codec: simdjson on demand, straight from the bytes, no
// tree. It walks the same field lists with the same rules and errors as the tree reader; a
// translation unit that uses it needs the field lists of every record it reaches (the nested
// records are read here too, not through their fromJson).
#include "common/core/codec/read.h"

#include <simdjson.h>

#include <QHash>
#include <algorithm>
#include <string>

namespace pos::codec {

[[noreturn]] void malformed(simdjson::error_code error);

inline void check(simdjson::error_code error) {
    if (error) malformed(error);
}

// Texts that repeat across a read (sizes, option names, visibility, currency) are made once
// and shared; identifiers are left alone, they never repeat.
class TextPool {
public:
    QString get(std::string_view key, std::string_view s) {
        if (isIdentifier(key)) return identifier(s);
        if (s.size() > 48) return QString::fromUtf8(s.data(), qsizetype(s.size()));
        // The lookup key borrows the parser's bytes: a text already pooled costs no allocation.
        auto it = pool_.constFind(QByteArray::fromRawData(s.data(), qsizetype(s.size())));
        if (it != pool_.constEnd()) return *it;
        QString text = QString::fromUtf8(s.data(), qsizetype(s.size()));
        if (pool_.size() < kMaxEntries) pool_.insert(QByteArray(s.data(), qsizetype(s.size())), text);
        return text;
    }

private:
    // An identifier is unique to its record, but a nested record names its parent again (a
    // size's "productId" is the product's "id"): the last few identifiers are shared. Only ASCII
    // ones, compared as Latin-1 against the texts already made.
    QString identifier(std::string_view s) {
        const bool ascii = s.size() <= 64 && std::all_of(s.begin(), s.end(), [](char c) { return (unsigned char)c < 0x80; });
        if (ascii) {
            const QLatin1String bytes(s.data(), qsizetype(s.size()));
            for (const QString& id : recentIds_)
                if (id.size() == bytes.size() && id == bytes) return id;
        }
        QString text = QString::fromUtf8(s.data(), qsizetype(s.size()));
        if (ascii) {
            recentIds_[nextId_] = text;
            nextId_ = (nextId_ + 1) % kRecentIds;
        }
        return text;
    }
    static bool isIdentifier(std::string_view key) {
        return key == "id" || key == "uuid" || key == "skuCode" || (key.size() > 2 && key.ends_with("Id"));
    }
    static constexpr qsizetype kMaxEntries = 1 << 16;
    static constexpr std::size_t kRecentIds = 8;
    QHash<QByteArray, QString> pool_;
    QString recentIds_[kRecentIds];
    std::size_t nextId_ = 0;
};

class OnDemandIn {
public:
    OnDemandIn(simdjson::ondemand::value v, TextPool* pool, std::string_view key) : v_(v), pool_(pool), key_(key) {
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
            check(v_.get_string().get(string_));
            haveString_ = true;
        }
        return string_;
    }
    QString text() { return pool_ ? pool_->get(key_, string()) : QString::fromUtf8(string().data(), qsizetype(string().size())); }
    bool boolean() {
        bool b = false;
        check(v_.get_bool().get(b));
        return b;
    }
    double real() {
        double d = 0;
        check(v_.get_double().get(d));
        return d;
    }
    Whole whole() {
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
        simdjson::ondemand::object obj;
        check(v_.get_object().get(obj));
        for (auto item : obj) {
            simdjson::ondemand::field fld;
            check(std::move(item).get(fld));
            std::string_view key;
            check(fld.unescaped_key().get(key));
            OnDemandIn value(fld.value(), pool_, key);
            f(key, value);
        }
    }
    template <class F>
    void elements(F&& f) {
        simdjson::ondemand::array arr;
        check(v_.get_array().get(arr));
        each(arr, f);
    }
    // As elements(f), telling `count(n)` first how many there are, so that a list is allocated
    // once. Counting walks the array's structure only (no values are read) and rewinds it.
    template <class C, class F>
    void elements(C&& count, F&& f) {
        simdjson::ondemand::array arr;
        check(v_.get_array().get(arr));
        std::size_t n = 0;
        check(arr.count_elements().get(n));
        count(n);
        each(arr, f);
    }
    template <class T>
    void nested(T& out) {
        readRecord(*this, out, key_);
    }

private:
    template <class F>
    void each(simdjson::ondemand::array& arr, F& f) {
        for (auto item : arr) {
            simdjson::ondemand::value e;
            check(std::move(item).get(e));
            OnDemandIn in(e, pool_, key_);
            f(in);
        }
    }
    std::string_view rawText();
    simdjson::ondemand::value v_;
    TextPool* pool_;
    std::string_view key_;
    simdjson::ondemand::json_type type_{};
    std::string_view string_;
    bool haveString_ = false;
};

// One read over a byte buffer: a parser that keeps its buffers between reads (warm reads
// allocate nothing in the parser) and the shared texts of this read.
class OnDemandDocument {
public:
    // The root value of `bytes`; malformed text throws json::ReadError.
    template <class F>
    void read(std::string_view bytes, F&& f) {
        padded_ = simdjson::padded_string(bytes);
        simdjson::ondemand::document doc;
        check(parser_.iterate(padded_).get(doc));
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
        padded_ = simdjson::padded_string(wrapped);
        simdjson::ondemand::document doc;
        check(parser_.iterate(padded_).get(doc));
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
    simdjson::padded_string padded_;
    TextPool pool_;
};

// A record read straight from its JSON text.
template <class T>
T readOnDemand(std::string_view bytes) {
    OnDemandDocument doc;
    T out{};
    doc.read(bytes, [&](OnDemandIn& in) { readRecord(in, out, recordName<T>()); });
    return out;
}

}  // namespace pos::codec
