#include "common/core/json.h"

#include "common/core/json_depth.h"

#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pos::json {

void wrongKind(std::string_view key, const char* expected) { throw ReadError("'" + std::string(key) + "' must be " + expected); }

namespace {

// Where a walk over JSON text stands: how deep it is, whether it is inside a text and whether
// the byte after the last one walked is escaped.
struct DepthWalk {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
};

// Walks `n` bytes a byte at a time; true once a level deeper than `limit` opens.
bool walkBytes(const char* p, std::size_t n, int limit, DepthWalk& w) {
    for (std::size_t i = 0; i < n; ++i) {
        const char c = p[i];
        if (w.inString) {
            if (w.escaped)
                w.escaped = false;
            else if (c == '\\')
                w.escaped = true;
            else if (c == '"')
                w.inString = false;
            continue;
        }
        if (c == '"') {
            w.inString = true;
        } else if (c == '[' || c == '{') {
            if (++w.depth > limit) return true;
        } else if ((c == ']' || c == '}') && w.depth > 0) {
            --w.depth;
        }
    }
    return false;
}

#if defined(__SSE2__)
// The quotes, backslashes, opening and closing brackets among 64 bytes, a bit a byte.
struct BlockMarks {
    std::uint64_t quote = 0, backslash = 0, open = 0, close = 0;
};

BlockMarks marksOf(const char* p) {
    BlockMarks m;
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    // '[' and '{' differ only in the bit 0x20, as ']' and '}' do.
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    const auto bits = [](__m128i eq, int k) { return std::uint64_t(std::uint16_t(_mm_movemask_epi8(eq))) << (16 * k); };
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i folded = _mm_or_si128(v, caseBit);
        m.quote |= bits(_mm_cmpeq_epi8(v, quote), k);
        m.backslash |= bits(_mm_cmpeq_epi8(v, backslash), k);
        m.open |= bits(_mm_cmpeq_epi8(folded, open), k);
        m.close |= bits(_mm_cmpeq_epi8(folded, close), k);
    }
    return m;
}

// Bit i: the parity of the bits 0..i of `x`.
std::uint64_t prefixParity(std::uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// Walks one block of 64 bytes without a backslash, after none: the texts are where the quotes
// say, and the brackets outside them are counted a block at a time, walked one by one only when
// the block might go past the limit or close more levels than are open.
bool walkBlock(const BlockMarks& m, int limit, DepthWalk& w) {
    const std::uint64_t inside = prefixParity(m.quote) ^ (w.inString ? ~std::uint64_t(0) : 0);
    w.inString = (inside >> 63) != 0;
    const std::uint64_t open = m.open & ~inside;
    const std::uint64_t close = m.close & ~inside;
    const int opens = std::popcount(open);
    const int closes = std::popcount(close);
    if (w.depth + opens <= limit && closes <= w.depth) {
        w.depth += opens - closes;
        return false;
    }
    for (std::uint64_t left = open | close; left != 0; left &= left - 1) {
        if (open & left & -left) {
            if (++w.depth > limit) return true;
        } else if (w.depth > 0) {
            --w.depth;
        }
    }
    return false;
}
#endif

}  // namespace

// A block of 64 bytes at a time where the vector unit allows (a whole catalogue reply is checked
// before it is read; a byte at a time that took as long as parsing it); a block with a backslash,
// and the last bytes, a byte at a time.
bool nestsDeeperThan(std::string_view text, int limit) {
    DepthWalk w;
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= text.size(); i += 64) {
        const BlockMarks m = marksOf(text.data() + i);
        const bool deeper = m.backslash != 0 || w.escaped ? walkBytes(text.data() + i, 64, limit, w) : walkBlock(m, limit, w);
        if (deeper) return true;
    }
#endif
    return walkBytes(text.data() + i, text.size() - i, limit, w);
}

namespace {
void refuseDeepNesting(std::string_view text) {
    if (nestsDeeperThan(text))
        throw MalformedJson("malformed JSON: nests deeper than " + std::to_string(kMaxNesting) + " levels");
}
}  // namespace

Json parse(std::string_view text) {
    refuseDeepNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        throw ReadError(std::string("malformed JSON: ") + e.what());
    }
}

Json parse(const QByteArray& text) { return parse(std::string_view(text.constData(), size_t(text.size()))); }

OJson parseOrdered(std::string_view text) {
    refuseDeepNesting(text);
    try {
        return OJson::parse(text);
    } catch (const OJson::exception& e) {
        throw ReadError(std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace pos::json
