#pragma once
// The brand of the build in the catalogue's texts. A few texts name the maker ("Your gateway to
// The Ombrix World", "pursuant to Ombrix’s"): every build shows its own brand there.
#include <QString>

namespace pos {

class S;

// The build's brand as the sign-in page greets with it: "Vantorel", "Ombrix", "Peltara
// Merchant" or "Drevik".
QString brandName(const S& s);
// The text with each mention of the maker's name replaced by the build's brand.
QString brandText(const QString& text, const S& s);

}  // namespace pos
