#pragma once
// The search keys of one catalogue, built once per catalogue: every product's name as a search
// key (blanks removed, lower case, no accents) and its SKU in lower case, each laid end to end in
// one text, so a keystroke scans two texts instead of cleaning every name again.
#include <QString>
#include <cstdint>
#include <vector>

namespace pos {

struct Product;

class CatalogSearchIndex {
public:
    explicit CatalogSearchIndex(const std::vector<Product>& products);

    // The search key of a typed text (the same cleaning as the names).
    static QString searchKey(const QString& text);

    // Whether product i matches `key` (a search key, not empty): its cleaned name contains the
    // key, or else its SKU (lower case, blanks and accents kept) does.
    std::vector<bool> matches(const QString& key) const;

    // Product i's name in lower case (absent: empty), the order of the sorted list.
    const QString& sortName(std::size_t i) const { return sortNames_[i]; }
    std::size_t size() const { return sortNames_.size(); }

private:
    struct Column {
        QString text;                      // the keys, each followed by the separator
        std::vector<qsizetype> starts;     // where key i begins
        void add(const QString& key);
        void mark(const QString& key, std::vector<bool>& hit) const;
    };
    Column names_;
    Column skus_;
    std::vector<QString> sortNames_;
};

}  // namespace pos
