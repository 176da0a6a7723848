#include "common/utils/brand_texts.h"

#include "common/core/project.h"
#include "generated/s.h"

namespace pos {

QString brandName(const S& s) {
    if (Project::isOmbrix()) return s.ombrix();
    if (Project::isDrevik()) return s.drevik();
    if (Project::isPeltara()) return s.peltaraMerchant();
    return s.vantorel();
}

QString brandText(const QString& text, const S& s) {
    // The catalogue's texts name the maker by its brand word, whatever their language.
    const QString maker = s.ombrix();
    const QString brand = brandName(s);
    if (maker.isEmpty() || maker == brand) return text;
    QString out = text;
    return out.replace(maker, brand);
}

}  // namespace pos
