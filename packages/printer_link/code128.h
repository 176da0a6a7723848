#pragma once
// Code 128, code set B: printable ASCII as bars. Our own encoder, so the stock labels need no
// barcode library and print the same on every platform.
#include <QString>
#include <vector>

namespace pos::printer::Code128 {

// Start B, one value per character (its code − 32), the check value, Stop.
std::vector<int> valuesB(const QString& text);
// The six element widths of a symbol (bar first); empty outside 0..106. Stop has seven (its
// termination bar included).
std::vector<int> widths(int value);
// Modules left to right, true for a bar; none for a text with a character outside code set B.
std::vector<bool> encodeB(const QString& text);

}  // namespace pos::printer::Code128
