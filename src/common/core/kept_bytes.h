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
        if (!block_ || size_ - used_ < bytes.size()) {
            while (next_ < bytes.size()) next_ *= 2;
            size_ = next_;
            block_ = std::make_shared_for_overwrite<char[]>(size_);
            used_ = 0;
            next_ = std::min(next_ * 2, kLargestBlock);
        }
        char* at = block_.get() + used_;
        if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
        used_ += bytes.size();
        return {block_, std::string_view(at, bytes.size())};
    }

    // Lets go of the block being filled (its pieces keep it) and starts small again.
    void reset() {
        block_.reset();
        used_ = size_ = 0;
        next_ = kFirstBlock;
    }

private:
    std::shared_ptr<char[]> block_;
    std::size_t used_ = 0;
    std::size_t size_ = 0;
    std::size_t next_ = kFirstBlock;
};

}  // namespace pos
