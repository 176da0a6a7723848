#pragma once
// Texts made once and shared while many records are read (a catalogue reply, a box read whole):
// the texts that repeat across records (sizes, option names, visibility, currency) are made once
// and every record holds the same one, and the byte strings they keep share blocks.
//
// A reader deep inside a bulk read (a box's records decoded part by part on workers) finds the
// pool of the thread's Sharing scope with TextPool::shared(), and keeps its byte strings with
// keepHere: in that pool's blocks while a scope is open, in a block of their own otherwise (a
// single record read anywhere pins nothing more than itself).
#include "common/core/kept_bytes.h"

#include <QString>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pos::codec {

// Whether the `n` bytes at `a` and at `b` are the same, for the short texts and keys of a bulk
// read: inline, where a call to memcmp per look-up cost more than the comparison. Reads only
// inside both.
inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    std::uint64_t x, y;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) return false;
        }
        std::memcpy(&x, a + n - 8, 8);
        std::memcpy(&y, b + n - 8, 8);
        return x == y;
    }
    if (n >= 4) {
        std::uint32_t u, v, p, q;
        std::memcpy(&u, a, 4);
        std::memcpy(&v, b, 4);
        std::memcpy(&p, a + n - 4, 4);
        std::memcpy(&q, b + n - 4, 4);
        return u == v && p == q;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// How a text is made: shared (looked up in the table of texts and kept there), parentRef (looked
// up among the recent identifiers and kept there), own (made on its own, never looked up).
enum class TextUse : std::uint8_t { shared, parentRef, own };

// The table of shared texts is the reader's own (open addressing, the looked-up bytes kept in one
// buffer): a general hash of texts with a key allocated per entry cost a fifth of a catalogue
// read. A probe reads only the dense array of hashes: a catalogue's unique names fill the table,
// and probing through whole entries missed the cache at almost every look-up.
class TextPool {
public:
    QString get(TextUse use, std::string_view s) {
        switch (use) {
        case TextUse::shared: break;
        case TextUse::parentRef: return identifier(s);
        case TextUse::own: return cut(s);
        }
        if (s.size() > kMaxPooledSize) return make(s);
        if (hashes_.empty()) {
            hashes_.assign(kFirstSlots, 0);
            slots_.resize(kFirstSlots);
        }
        const std::uint64_t h = hashOf(s);
        const std::size_t mask = hashes_.size() - 1;
        std::size_t i = std::size_t(h) & mask;
        for (; hashes_[i] != 0; i = (i + 1) & mask) {
            if (hashes_[i] != h) continue;
            const Slot& slot = slots_[i];
            if (slot.length == s.size() && sameBytes(bytes_.data() + slot.offset, s.data(), s.size())) return slot.text;
        }
        QString text = make(s);
        if (count_ < kMaxEntries) {
            Slot& slot = slots_[i];
            hashes_[i] = h;
            slot.offset = std::uint32_t(bytes_.size());
            slot.length = std::uint32_t(s.size());
            slot.text = text;
            bytes_.append(s);
            if (++count_ * 2 > hashes_.size()) grow();
        }
        return text;
    }

    // A text kept for as long as a record holds it (a list kept as read), in the read's blocks.
    KeptBytes::Piece keep(std::string_view s) { return kept_.keep(s); }
    // A text kept with the object that reads it beside it, in the read's blocks (KeptBytes::keepBeside).
    template <class T, class Make>
    std::shared_ptr<const T> keepBeside(std::string_view s, Make&& make) {
        return kept_.keepBeside<T>(s, make);
    }
    // The end of a read: the blocks being filled are left to the records holding pieces of them,
    // and the recent identifiers, cut from such a block, let go of it.
    void endRead() {
        kept_.reset();
        texts_ = QStringPrivate();
        forgetRecentIds();
    }

    // While one lives, its pool is the thread's shared pool; at its end the pool goes (the records
    // keep their texts and pieces). Not nested.
    class Sharing;
    // The pool of the thread's Sharing scope; null outside one.
    static TextPool* shared() { return current(); }
    // `s` kept in the blocks of the thread's shared pool, or in a block of its own.
    static KeptBytes::Piece keepHere(std::string_view s) {
        TextPool* pool = current();
        return pool ? pool->keep(s) : KeptBytes::copy(s);
    }

    // Lets go of every shared text (the records keep their own references).
    void clear() {
        std::vector<std::uint64_t>().swap(hashes_);
        std::vector<Slot>().swap(slots_);
        std::string().swap(bytes_);
        count_ = 0;
        texts_ = QStringPrivate();
        forgetRecentIds();
    }

private:
    static TextPool*& current() {
        static thread_local TextPool* pool = nullptr;
        return pool;
    }

    // The entry of a used slot (its hash, never 0, is in hashes_ at the same index).
    struct Slot {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        QString text;
    };
    struct RecentId {
        QString text;
        std::uint64_t hash = 0;  // 0: a free place (a hash is never 0)
        std::size_t length = 0;
        char bytes[64] = {};
    };

    // Most texts are ASCII, which Latin-1 reads as UTF-8 does, and Qt widens Latin-1 in fewer
    // steps than it decodes UTF-8 (a catalogue makes a text of its own for every id and name).
    static QString make(std::string_view s) {
        if (isAscii(s)) return QString::fromLatin1(s.data(), qsizetype(s.size()));
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    static bool isAscii(std::string_view s) {
        std::uint64_t high = 0;
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            high |= w;
        }
        for (; i < s.size(); ++i) high |= std::uint8_t(s[i]);
        return (high & 0x8080808080808080ull) == 0;
    }

    // A text of one record (an id, a name), cut from the block of texts being filled: each text
    // holds a reference to the block, which goes with the last of them. A catalogue's own texts
    // were a block each, two thirds of the allocations of its read, and as many frees when it is
    // replaced. Qt reads a text that shares its block as it reads any other: it copies it before
    // a change. A text kept after its record (a cart line's name) keeps its block, a few KiB, as
    // long. Empty, long and non-ASCII texts are made on their own.
    QString cut(std::string_view s) {
        const auto n = qsizetype(s.size());
        if (n == 0 || n > kLongestCut || !isAscii(s)) return make(s);
        if (!texts_.d || textsUsed_ + n + 1 > kTextBlockUnits) {
            texts_ = QStringPrivate(QTypedArrayData<char16_t>::allocate(kTextBlockUnits));
            if (!texts_.d) return make(s);
            textsUsed_ = 0;
        }
        char16_t* at = texts_.ptr + textsUsed_;
        for (qsizetype i = 0; i < n; ++i) at[i] = char16_t(std::uint8_t(s[std::size_t(i)]));
        at[n] = u'\0';  // a QString's text ends in a zero past its end
        textsUsed_ += n + 1;
        texts_.d->ref();
        return QString(QStringPrivate(texts_.d, at, n));
    }

    // Eight bytes at a time; the texts are short and the table only needs them spread. Never 0
    // (the mark of an empty slot).
    static std::uint64_t hashOf(std::string_view s) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        // The last up to seven bytes, read as two overlapping pieces rather than byte by byte
        // (the length is in the hash already, so pieces that overlap stay apart).
        const std::size_t rest = s.size() - i;
        const char* tail = s.data() + i;
        std::uint64_t w = 0;
        if (rest >= 4) {
            std::uint32_t lo, hi;
            std::memcpy(&lo, tail, 4);
            std::memcpy(&hi, tail + rest - 4, 4);
            w = std::uint64_t(lo) | std::uint64_t(hi) << 32;
        } else if (rest > 0) {
            w = std::uint64_t(std::uint8_t(tail[0])) | std::uint64_t(std::uint8_t(tail[rest / 2])) << 8 |
                std::uint64_t(std::uint8_t(tail[rest - 1])) << 16;
        }
        h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
        return (h ^ (h >> 29)) | 1;
    }

    void grow() {
        const std::size_t size = hashes_.size() * 2;
        std::vector<std::uint64_t> oldHashes = std::exchange(hashes_, std::vector<std::uint64_t>(size, 0));
        std::vector<Slot> oldSlots = std::exchange(slots_, std::vector<Slot>(size));
        const std::size_t mask = hashes_.size() - 1;
        for (std::size_t k = 0; k < oldHashes.size(); ++k) {
            if (oldHashes[k] == 0) continue;
            std::size_t i = std::size_t(oldHashes[k]) & mask;
            while (hashes_[i] != 0) i = (i + 1) & mask;
            hashes_[i] = oldHashes[k];
            slots_[i] = std::move(oldSlots[k]);
        }
    }

    // The recent identifiers, compared by their bytes: a nested record names its parent again (a
    // size's "productId" is the product's "id") or a record of the same product read a little
    // before (a time range's "sizeId" names one of the product's sizes). A look-up compares the
    // low bits of their hashes first, then the whole hash and the bytes of the few that match.
    QString identifier(std::string_view s) {
        if (s.size() > sizeof(RecentId::bytes)) return make(s);
        const std::uint64_t h = hashOf(s);
        for (std::uint32_t candidates = placesOf(std::uint32_t(h)); candidates != 0; candidates &= candidates - 1) {
            const RecentId& id = recentIds_[std::countr_zero(candidates)];
            if (id.hash == h && id.length == s.size() && sameBytes(id.bytes, s.data(), s.size())) return id.text;
        }
        return remember(s, cut(s), h);
    }
    // The places among the recent identifiers whose hash has these low 32 bits, as bits: four
    // compared at a time (most look-ups are of an identifier not seen yet, which passes all 32).
    std::uint32_t placesOf(std::uint32_t low) const {
        std::uint32_t places = 0;
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi32(std::int32_t(low));
        for (std::size_t k = 0; k < kRecentIds; k += 4) {
            const __m128i four = _mm_load_si128(reinterpret_cast<const __m128i*>(recentLows_ + k));
            places |= std::uint32_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, wanted)))) << k;
        }
#else
        for (std::size_t k = 0; k < kRecentIds; ++k)
            if (recentLows_[k] == low) places |= 1u << k;
#endif
        return places;
    }
    // Keeps `text` (of bytes `s`, hashed `h`) among the recent identifiers, in place of the oldest.
    QString remember(std::string_view s, QString text, std::uint64_t h) {
        RecentId& slot = recentIds_[nextId_];
        slot.text = text;
        slot.hash = h;
        slot.length = s.size();
        std::memcpy(slot.bytes, s.data(), s.size());
        recentLows_[nextId_] = std::uint32_t(h);
        nextId_ = (nextId_ + 1) % kRecentIds;
        return text;
    }
    void forgetRecentIds() {
        for (RecentId& id : recentIds_) {
            id.text = QString();
            id.hash = 0;
        }
        std::fill(std::begin(recentLows_), std::end(recentLows_), 0);
    }
    static constexpr std::size_t kMaxPooledSize = 48;
    static constexpr qsizetype kLongestCut = 200;
    static constexpr qsizetype kTextBlockUnits = 2000;  // about 4 KiB
    static constexpr std::size_t kMaxEntries = 1 << 16;
    static constexpr std::size_t kFirstSlots = 256;
    static constexpr std::size_t kRecentIds = 32;  // the bits of one 32-bit word
    std::vector<std::uint64_t> hashes_;
    std::vector<Slot> slots_;
    KeptBytes kept_;
    QStringPrivate texts_;  // the block the own texts are cut from (holding one reference)
    qsizetype textsUsed_ = 0;
    std::string bytes_;
    std::size_t count_ = 0;
    RecentId recentIds_[kRecentIds];
    alignas(16) std::uint32_t recentLows_[kRecentIds] = {};  // the low bits of their hashes
    std::size_t nextId_ = 0;
};

class TextPool::Sharing {
public:
    Sharing() { current() = &pool_; }
    ~Sharing() { current() = nullptr; }
    Sharing(const Sharing&) = delete;
    Sharing& operator=(const Sharing&) = delete;

private:
    TextPool pool_;
};

}  // namespace pos::codec
