#pragma once
// Byte strings kept for as long as the records that hold them, copied into shared blocks instead
// of an allocation each. A catalogue keeps tens of thousands of such strings (the option and
// linked groups of its products, as read or as stored): in blocks they cost no allocation
// header each, reading them costs a copy and seldom an allocation, and a block goes back to the
// system whole once the last record holding a piece of it is gone, instead of leaving holes
// between the records that stay.
//
// Blocks start small and double up to kLargestBlock, so a read of one record pins little. A
// string of more than a quarter of the largest block gets a block of its own. One KeptBytes is
// used by one thread at a time; the pieces it hands out may go anywhere.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace pos {

class KeptBytes {
public:
    static constexpr std::size_t kFirstBlock = 4 * 1024;
    static constexpr std::size_t kLargestBlock = 256 * 1024;

    // A kept string and the block that holds it.
    struct Piece {
        std::shared_ptr<const char[]> block;
        std::string_view bytes;
    };

    // A string kept in a block of its own, of its size: for one string kept apart from others.
    static Piece copy(std::string_view bytes) {
        auto own = std::make_shared_for_overwrite<char[]>(bytes.size());
        if (!bytes.empty()) std::memcpy(own.get(), bytes.data(), bytes.size());
        return {own, std::string_view(own.get(), bytes.size())};
    }

    Piece keep(std::string_view bytes) {
        if (bytes.size() > kLargestBlock / 4) return copy(bytes);
        char* at = room(bytes.size());
        if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
        return {block_, std::string_view(at, bytes.size())};
    }

    // `bytes` kept as keep() keeps them, with a T made just before them in the same block by
    // make(where, keptBytes) (a placement new at `where`), and owned by the block: no allocation
    // of its own and none for its count of owners. The block goes without running T's destructor,
    // so a T holds nothing that needs it (views into its block, numbers).
    template <class T, class Make>
    std::shared_ptr<const T> keepBeside(std::string_view bytes, Make&& make) {
        const std::size_t need = sizeof(T) + alignof(T) - 1 + bytes.size();
        if (need > kLargestBlock / 4) return copyBeside<T>(bytes, make);
        char* at = room(need);
        return besideAt<T>(block_, at, bytes, make);
    }
    // As keepBeside, in a block of its own.
    template <class T, class Make>
    static std::shared_ptr<const T> copyBeside(std::string_view bytes, Make&& make) {
        std::shared_ptr<char[]> own = std::make_shared_for_overwrite<char[]>(sizeof(T) + alignof(T) - 1 + bytes.size());
        return besideAt<T>(own, own.get(), bytes, make);
    }

    // Lets go of the block being filled (its pieces keep it) and starts small again.
    void reset() {
        block_.reset();
        used_ = size_ = 0;
        next_ = kFirstBlock;
    }

private:
    // `n` bytes in the block being filled, a new one when they do not fit.
    char* room(std::size_t n) {
        if (!block_ || size_ - used_ < n) {
            while (next_ < n) next_ *= 2;
            size_ = next_;
            block_ = std::make_shared_for_overwrite<char[]>(size_);
            used_ = 0;
            next_ = std::min(next_ * 2, kLargestBlock);
        }
        char* at = block_.get() + used_;
        used_ += n;
        return at;
    }
    // The T at the first place aligned for it from `at`, the bytes right after it (room for both
    // was taken from `at` on).
    template <class T, class Make>
    static std::shared_ptr<const T> besideAt(const std::shared_ptr<char[]>& block, char* at, std::string_view bytes, Make& make) {
        const std::size_t skip = (alignof(T) - reinterpret_cast<std::uintptr_t>(at) % alignof(T)) % alignof(T);
        char* where = at + skip;
        char* text = where + sizeof(T);
        if (!bytes.empty()) std::memcpy(text, bytes.data(), bytes.size());
        const T* made = make(where, std::string_view(text, bytes.size()));
        return std::shared_ptr<const T>(block, made);  // shares the block's owners
    }

    std::shared_ptr<char[]> block_;
    std::size_t used_ = 0;
    std::size_t size_ = 0;
    std::size_t next_ = kFirstBlock;
};

}  // namespace pos
