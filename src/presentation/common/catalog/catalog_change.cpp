#include "presentation/common/catalog/catalog_change.h"

#include <QByteArray>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace pos {

namespace CatalogChange {

QString decodeText(const std::optional<QString>& text) {
    if (!text) return QString();
    const auto decoded =
        QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // toLatin1 turns characters outside Latin-1 into '?', which is not Base64 either.
    if (!decoded) return *text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = utf8.decode(*decoded);
    if (utf8.hasError()) return *text;
    return out;
}

TransformCatalogChangeData transform(const PublishProductData& data) {
    TransformCatalogChangeData t;
    const bool onPos = std::find(data.channels.begin(), data.channels.end(), ChannelEnum::pos) != data.channels.end();
    t.isRemove = data.action == CatalogActionEnum::delete_ || data.visibility == ItemVisibilityEnum::hidden || !onPos;
    t.idsToDelete = data.productIds;
    for (const Product& p : data.products) {
        const QString id = p.id.value_or(QString());
        t.itemIds.push_back(id);
        if (p.visibility == ItemVisibilityEnum::hidden) {
            t.idsToDelete.push_back(id);
            continue;
        }
        Product decoded = p;
        decoded.name = decodeText(p.name);
        decoded.description = decodeText(p.description);
        t.productsToWrite.push_back(std::move(decoded));
    }
    t.category.id = data.categoryId;
    t.category.name = decodeText(data.name);
    t.category.visibility = data.visibility;
    t.category.itemIds = t.itemIds;
    t.category.type = CategoryType::defaultType;
    t.category.jsonPriority = data.jsonPriority;
    return t;
}

CatalogChangeResult productChange(const std::vector<Category>& categories, const PublishProductData& data,
                                  const TransformCatalogChangeData& change) {
    CatalogChangeResult r;
    if (change.isRemove) {
        r.idsToDelete = change.idsToDelete;
        for (const Product& p : change.productsToWrite) r.idsToDelete.push_back(p.id.value_or(QString()));
        const QSet<QString> drop(r.idsToDelete.begin(), r.idsToDelete.end());
        for (const Category& c : categories) {
            std::vector<QString> kept;
            for (const QString& id : c.itemIds)
                if (!drop.contains(id)) kept.push_back(id);
            r.categories.push_back(c.copyWith(std::move(kept)));
        }
        return r;
    }
    r.categories = categories;
    r.productsToWrite = change.productsToWrite;
    r.idsToDelete = change.idsToDelete;
    const auto found = std::find_if(r.categories.begin(), r.categories.end(),
                                    [&](const Category& c) { return c.id && c.id == data.categoryId; });
    if (found != r.categories.end()) {
        std::vector<QString> ids;
        QSet<QString> seen;
        auto append = [&](const QString& id) {
            if (seen.contains(id)) return;
            seen.insert(id);
            ids.push_back(id);
        };
        for (const QString& id : found->itemIds) append(id);
        for (const QString& id : change.itemIds) append(id);
        *found = found->copyWith(std::move(ids));
    }
    return r;
}

CatalogChangeResult categoryChange(const std::vector<Category>& categories, const PublishProductData& data,
                                   const TransformCatalogChangeData& change) {
    CatalogChangeResult r;
    const auto sameId = [&](const Category& c) { return c.id == data.categoryId; };
    const bool found = std::any_of(categories.begin(), categories.end(), sameId);
    if (change.isRemove) {
        for (const Category& c : categories)
            if (!sameId(c)) r.categories.push_back(c);
        r.idsToDelete = change.idsToDelete;
        return r;
    }
    r.productsToWrite = change.productsToWrite;
    r.idsToDelete = change.idsToDelete;
    if (found) {
        for (const Category& c : categories) r.categories.push_back(sameId(c) ? change.category : c);
    } else {
        r.categories = categories;
        r.categories.push_back(change.category);
    }
    return r;
}

}  // namespace CatalogChange

}  // namespace pos
