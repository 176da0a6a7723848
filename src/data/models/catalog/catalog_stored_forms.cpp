// Stored forms of the catalogue records and enumerations cached in the product box
// (identifiers 0 to 5, 7, 8, 19 to 23, 26 and 29).
#include "data/models/catalog/catalog_stored_forms.h"
#include "data/models/catalog/product.h"

#include "common/core/kept_bytes.h"
#include "common/core/text_pool.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <optional>

namespace pos {

using box::BinaryReader;
using box::BinaryWriter;
using box::EnumAdapter;
using box::FieldMap;
using box::TypeAdapter;
using box::Value;

namespace {

class ItemVisibilityAdapter : public EnumAdapter<ItemVisibilityEnum> {
public:
    ItemVisibilityAdapter()
        : EnumAdapter(typeid_::itemVisibility, "ItemVisibilityEnum",
                      {{ItemVisibilityEnum::visible, 0}, {ItemVisibilityEnum::hidden, 1}, {ItemVisibilityEnum::unavailable, 2}}) {
    }
};
class ProductTypeAdapter : public EnumAdapter<ProductType> {
public:
    ProductTypeAdapter()
        : EnumAdapter(typeid_::productType, "ProductType",
                      {{ProductType::product, 0},
                       {ProductType::gift_card, 1},
                       {ProductType::bundle, 2},
                       {ProductType::simple, 3},
                       {ProductType::billable, 4},
                       {ProductType::configurable, 5}}) {}
};
class ChannelAdapter : public EnumAdapter<ChannelEnum> {
public:
    ChannelAdapter() : EnumAdapter(typeid_::channel, "ChannelEnum", {{ChannelEnum::pos, 0}, {ChannelEnum::web, 1}}) {}
};
class LinkedProductTypeAdapter : public EnumAdapter<LinkedProductType> {
public:
    LinkedProductTypeAdapter()
        : EnumAdapter(typeid_::linkedProductType, "LinkedProductType",
                      {{LinkedProductType::addons, 0}, {LinkedProductType::modifiers, 1}}) {}
};

template <class T>
std::optional<std::vector<T>> optRecords(const FieldMap& f, int n) {
    if (!f.has(n)) return std::nullopt;
    return f.records<T>(n);
}
template <class T>
Value optRecords(const std::optional<std::vector<T>>& v) {
    return v ? Value::records(*v) : Value::null();
}
template <class T>
Value optRecords(const HeapOptional<std::vector<T>>& v) {
    return v ? Value::records(*v) : Value::null();
}

class SizePriceAdapter : public TypeAdapter<SizePrice> {
public:
    int typeId() const override { return typeid_::sizePrice; }
    SizePrice read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        return SizePrice{f.optText(0), f.optReal(1), f.optText(2)};
    }
    void write(BinaryWriter& w, const SizePrice& v) const override {
        box::writeRecord(w, {Value::optText(v.sizeId), Value::optReal(v.price), Value::optText(v.sizeName)});
    }
};

class TimeRangeAdapter : public TypeAdapter<TimeRange> {
public:
    int typeId() const override { return typeid_::timeRange; }
    TimeRange read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        return TimeRange{f.optText(0), f.optText(1), f.optText(2), f.optReal(3), f.records<SizePrice, SizePrices>(4)};
    }
    void write(BinaryWriter& w, const TimeRange& v) const override {
        box::writeRecord(w, {Value::optText(v.id), Value::optText(v.fromHour.text()), Value::optText(v.toHour.text()),
                             Value::optReal(v.price), Value::records(v.sizePrices)});
    }
};

class OpeningHourAdapter : public TypeAdapter<OpeningHour> {
public:
    int typeId() const override { return typeid_::openingHour; }
    OpeningHour read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        OpeningHour h;
        h.type = f.optInteger(0);
        h.name = f.optText(1);
        h.timeRanges = f.records<TimeRange, TimeRanges>(2);
        return h;
    }
    void write(BinaryWriter& w, const OpeningHour& v) const override {
        box::writeRecord(w, {Value::optInteger(v.type), Value::optText(v.name), Value::records(v.timeRanges)});
    }
};

class ProductSettingPriceAdapter : public TypeAdapter<ProductSettingPrice> {
public:
    int typeId() const override { return typeid_::productSettingPrice; }
    ProductSettingPrice read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        ProductSettingPrice p;
        p.id = f.optText(0);
        p.name = f.optText(kProductNameField);
        p.startAt = f.optDateTime(2);
        p.endAt = f.optDateTime(3);
        p.jsonOpeningHourPrices = f.records<OpeningHour, SaleHours>(4);
        return p;
    }
    void write(BinaryWriter& w, const ProductSettingPrice& v) const override {
        box::writeRecord(w, {Value::optText(v.id), Value::optText(v.name), Value::optDateTime(v.startAt),
                             Value::optDateTime(v.endAt), Value::records(v.jsonOpeningHourPrices)});
    }
};

class ProductPriorityAdapter : public TypeAdapter<ProductPriority> {
public:
    int typeId() const override { return typeid_::productPriority; }
    ProductPriority read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        ProductPriority p;
        p.shopId = f.optText(0);
        p.channel = f.optRecord<ChannelEnum>(1);
        p.priority = f.optInteger(2);
        p.categoryId = f.optText(3);
        return p;
    }
    void write(BinaryWriter& w, const ProductPriority& v) const override {
        box::writeRecord(w, {Value::optText(v.shopId), Value::optRecord(v.channel), Value::optInteger(v.priority),
                             Value::optText(v.categoryId)});
    }
};

class ProductOptionAdapter : public TypeAdapter<ProductOption> {
public:
    int typeId() const override { return typeid_::productOption; }
    ProductOption read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        ProductOption o;
        o.id = f.optText(0);
        o.productOptionTypeId = f.optText(1);
        o.optionId = f.optText(2);
        o.name = f.optText(3);
        o.isSelected = f.flag(4, false);
        o.visibility = f.record(5, ItemVisibilityEnum::visible);
        return o;
    }
    void write(BinaryWriter& w, const ProductOption& v) const override {
        box::writeRecord(w, {Value::optText(v.id), Value::optText(v.productOptionTypeId), Value::optText(v.optionId),
                             Value::optText(v.name), Value::flag(v.isSelected), Value::record(v.visibility)});
    }
};

class ProductOptionTypeAdapter : public TypeAdapter<ProductOptionType> {
public:
    int typeId() const override { return typeid_::productOptionType; }
    ProductOptionType read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        ProductOptionType t;
        t.id = f.optText(0);
        t.productId = f.optText(1);
        t.optionTypeId = f.optText(2);
        t.name = f.optText(3);
        t.isMultiChoice = f.flag(4, false);
        t.productOptions = optRecords<ProductOption>(f, 5);
        t.maximum = f.optInteger(6);
        t.sortOptions();
        return t;
    }
    void write(BinaryWriter& w, const ProductOptionType& v) const override {
        box::writeRecord(
            w, {Value::optText(v.id), Value::optText(v.productId), Value::optText(v.optionTypeId), Value::optText(v.name),
                Value::flag(v.isMultiChoice), optRecords(v.productOptions), Value::optInteger(v.maximum)});
    }
};

class LinkedProductAdapter : public TypeAdapter<LinkedProduct> {
public:
    int typeId() const override { return typeid_::linkedProduct; }
    LinkedProduct read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        LinkedProduct p;
        p.id = f.optText(0);
        // Number 1 is not used.
        p.productId = f.optText(2);
        p.productSizeId = f.optText(3);
        p.linkedProductId = f.optText(4);
        p.linkedProductSizeId = f.optText(5);
        p.name = f.optText(6);
        p.price = f.real(7, 0);
        p.tax = f.optReal(8);
        p.discount = f.optRecord<DiscountModel>(9);
        p.visibility = f.record(10, ItemVisibilityEnum::visible);
        p.qty = f.integer(11, 0);
        p.isInventoryTracking = f.flag(12, false);
        p.discounts = f.records<DiscountModel>(13);
        p.metaData = f.optRecord<LinkedProductMetadata>(14);
        p.productOptionTypes = f.records<ProductOptionType>(15);
        return p;
    }
    void write(BinaryWriter& w, const LinkedProduct& v) const override {
        box::writeRecordFields(w, {{0, Value::optText(v.id)},
                                   {2, Value::optText(v.productId)},
                                   {3, Value::optText(v.productSizeId)},
                                   {4, Value::optText(v.linkedProductId)},
                                   {5, Value::optText(v.linkedProductSizeId)},
                                   {6, Value::optText(v.name)},
                                   {7, Value::real(v.price)},
                                   {8, Value::optReal(v.tax)},
                                   {9, Value::optRecord(v.discount)},
                                   {10, Value::record(v.visibility)},
                                   {11, Value::integer(v.qty)},
                                   {12, Value::flag(v.isInventoryTracking)},
                                   {13, Value::records(v.discounts)},
                                   {14, Value::optRecord(v.metaData)},
                                   {15, Value::records(v.productOptionTypes)}});
    }
};

class LinkedProductGroupAdapter : public TypeAdapter<LinkedProductGroup> {
public:
    int typeId() const override { return typeid_::linkedProductGroup; }
    LinkedProductGroup read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        LinkedProductGroup g;
        g.id = f.optText(0);
        g.name = f.optText(1);
        g.maxTopping = f.optInteger(2);
        g.required = f.flag(3, false);
        g.linkedProducts = f.records<LinkedProduct>(4);
        g.minTopping = f.integer(5, 0);
        g.type = f.record(6, LinkedProductType::addons);
        g.sortLinkedProducts();
        return g;
    }
    void write(BinaryWriter& w, const LinkedProductGroup& v) const override {
        box::writeRecord(w,
                         {Value::optText(v.id), Value::optText(v.name), Value::optInteger(v.maxTopping), Value::flag(v.required),
                          Value::records(v.linkedProducts), Value::integer(v.minTopping), Value::record(v.type)});
    }
};

class ProductSizeAdapter : public TypeAdapter<ProductSize> {
public:
    int typeId() const override { return typeid_::productSize; }
    ProductSize read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        ProductSize s;
        s.id = f.optText(0);
        s.productId = f.optText(1);
        s.size = f.optText(2);
        s.price = f.real(3, 0);
        s.linkedProductGroups = optRecords<LinkedProductGroup>(f, 4);
        s.discount = f.optRecord<DiscountModel>(5);
        s.sizeDescription = f.optText(6);
        s.visibility = f.optRecord<ItemVisibilityEnum>(7);
        s.discounts = f.records<DiscountModel>(8);
        s.isSelected = f.flag(9, false);
        s.manualDiscount = f.optRecord<DiscountModel>(10);
        return s;
    }
    void write(BinaryWriter& w, const ProductSize& v) const override {
        box::writeRecord(w, {Value::optText(v.id), Value::optText(v.productId), Value::optText(v.size), Value::real(v.price),
                             optRecords(v.linkedProductGroups), Value::optRecord(v.discount), Value::optText(v.sizeDescription),
                             Value::optRecord(v.visibility), Value::records(v.discounts), Value::flag(v.isSelected),
                             Value::optRecord(v.manualDiscount)});
    }
};

// A list kept as its stored bytes, decoded by the box store's stored forms when first looked at.
// Reading the box checked its shape (type bytes, counts, registered types); a field of the wrong
// kind inside it, which only decoding finds, is logged and reads as an empty list.
template <class E>
class StoredListSource final : public LazyList<E>::Source {
public:
    StoredListSource(KeptBytes::Piece bytes, std::size_t count, std::shared_ptr<const box::TypeRegistry> registry)
        : LazyList<E>::Source(count), bytes_(std::move(bytes)), registry_(std::move(registry)) {}
    std::vector<E> decode() const override {
        try {
            BinaryReader r(bytes_.bytes.data(), qsizetype(bytes_.bytes.size()), registry_.get());
            const Value v = r.readValue();
            return v.isNull() ? std::vector<E>{} : v.toRecords<E>();
        } catch (const std::exception& e) {
            logger(lcStore()).e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
            return {};
        }
    }
    QByteArrayView bytes() const { return QByteArrayView(bytes_.bytes.data(), qsizetype(bytes_.bytes.size())); }

private:
    KeptBytes::Piece bytes_;
    std::shared_ptr<const box::TypeRegistry> registry_;
};

// The list of a kept field: deferred when it holds elements, empty when missing or null.
template <class E>
LazyList<E> keptList(const FieldMap& f, int n, const std::shared_ptr<const box::TypeRegistry>& registry) {
    const QByteArrayView bytes = f.keptBytes(n);
    if (bytes.isEmpty() || quint8(bytes[0]) == box::tag::null) return {};
    if (bytes.size() < 5 || quint8(bytes[0]) != box::tag::list) {
        logger(lcStore()).e(QStringLiteral("[Hive] Error: a stored list of field %1 is of another kind").arg(n));
        return {};
    }
    BinaryReader header(bytes.data(), bytes.size());
    header.skip(1);
    const quint32 count = header.readUint32();
    // In the blocks of this thread's part of a bulk read, or a block of its own.
    return LazyList<E>::deferred(std::make_shared<const StoredListSource<E>>(
        codec::TextPool::keepHere(std::string_view(bytes.data(), std::size_t(bytes.size()))), count, registry));
}

// A list's stored bytes while it is as read from a box or held stored (none otherwise).
template <class E>
std::optional<QByteArrayView> storedBytes(const LazyList<E>& list) {
    const auto* stored = dynamic_cast<const StoredListSource<E>*>(list.source());
    if (!stored) return std::nullopt;
    return stored->bytes();
}

// The stored form of a list held as read from elsewhere (a reply's text), in place of that form.
template <class E>
void holdStored(LazyList<E>& list, const std::shared_ptr<const box::TypeRegistry>& registry, KeptBytes& blocks) {
    if (!list.source() || list.isDecoded() || storedBytes(list)) return;
    const std::size_t count = list.size();
    BinaryWriter w(registry.get());
    w.writeValue(Value::records(*list.view()));
    const QByteArray& bytes = w.bytes();
    list = LazyList<E>::deferred(std::make_shared<const StoredListSource<E>>(
        blocks.keep(std::string_view(bytes.constData(), std::size_t(bytes.size()))), count, registry));
}

class ProductAdapter : public TypeAdapter<Product> {
public:
    int typeId() const override { return typeid_::product; }
    Product read(BinaryReader& r) const override {
        // The groups only a product's sheet and a cart line open stay as stored until looked at,
        // when the reader's stored forms are a box store's (they outlive the record).
        const std::shared_ptr<const box::TypeRegistry> registry = r.registry() ? r.registry()->shared() : nullptr;
        const FieldMap f = registry ? FieldMap::read(r, {13, 14}) : FieldMap::read(r);
        Product p;
        p.id = f.optText(0);
        p.name = f.optText(kProductNameField);
        p.price = f.real(2, 0);
        p.photo = f.optText(3);
        p.visibility = f.optRecord<ItemVisibilityEnum>(4);
        p.description = f.optText(5);
        p.takeawayAllowance = f.optFlag(6);
        p.isTopping = f.optFlag(7);
        p.tax = f.optReal(8);
        p.thumbnail = f.optText(9);
        p.applyToppingBySize = f.flag(10, false);
        p.isPriceIncludedTax = f.optFlag(11);
        p.productSizes = f.records<ProductSize>(12);
        if (registry) {
            p.productOptionTypes = keptList<ProductOptionType>(f, 13, registry);
            p.linkedProductGroups = keptList<LinkedProductGroup>(f, 14, registry);
        } else {
            p.productOptionTypes = f.records<ProductOptionType>(13);
            p.linkedProductGroups = f.records<LinkedProductGroup>(14);
        }
        p.quantity = f.integer(15, 1);
        p.note = f.optText(16);
        p.totalPrice = f.real(17, 0);
        p.priceWithoutDiscount = f.real(18, 0);
        p.taxAmount = f.real(19, 0);
        p.uuid = f.optText(20);
        p.orderItemId = f.optText(21);
        p.discount = f.optRecord<DiscountModel>(22);
        p.manualDiscount = f.optRecord<DiscountModel>(23);
        p.isDetail = f.flag(24, false);
        p.type = f.record(25, ProductType::simple);
        p.isCreateQuickly = f.flag(26, false);
        p.metaData = f.optRecord<BillableProductMetadata>(27);
        p.isInventoryTracking = f.flag(28, false);
        p.openingHours = f.records<OpeningHour, SaleHours>(29);
        p.settingPrices = f.records<ProductSettingPrice, PriceSchedules>(30);
        p.priority = f.records<ProductPriority>(31);
        p.discounts = f.records<DiscountModel>(32);
        p.skuCode = f.optText(33);
        p.seat = f.optInteger(34);
        p.backgroundColor = f.optText(35);
        p.fixedPrice = f.optReal(36);
        return p;
    }
    void write(BinaryWriter& w, const Product& p) const override {
        // The record's fields in number order (as box::writeRecord writes them); a group list that
        // is still as read from a box goes back as its stored bytes, and one held as read
        // otherwise is decoded for the write only: a saved catalogue stays as compact as it was.
        constexpr quint8 kFields = 37;
        w.writeByte(kFields);
        quint8 n = 0;
        auto put = [&](const Value& v) { w.writeField(n++, v); };
        auto putList = [&](const auto& list) {
            if (const std::optional<QByteArrayView> bytes = storedBytes(list)) {
                w.writeByte(n++);
                w.writeBytes(*bytes);
            } else {
                const auto decoded = list.view();
                w.writeField(n++, Value::records(*decoded));
            }
        };
        put(Value::optText(p.id));
        put(Value::optText(p.name));
        put(Value::real(p.price));
        put(Value::optText(p.photo));
        put(Value::optRecord(p.visibility));
        put(Value::optText(p.description));
        put(Value::optFlag(p.takeawayAllowance));
        put(Value::optFlag(p.isTopping));
        put(Value::optReal(p.tax));
        put(Value::optText(p.thumbnail));
        put(Value::flag(p.applyToppingBySize));
        put(Value::optFlag(p.isPriceIncludedTax));
        put(Value::records(p.productSizes));
        putList(p.productOptionTypes);
        putList(p.linkedProductGroups);
        put(Value::integer(p.quantity));
        put(Value::optText(p.note));
        put(Value::real(p.totalPrice));
        put(Value::real(p.priceWithoutDiscount));
        put(Value::real(p.taxAmount));
        put(Value::optText(p.uuid));
        put(Value::optText(p.orderItemId));
        put(Value::optRecord(p.discount));
        put(Value::optRecord(p.manualDiscount));
        put(Value::flag(p.isDetail));
        put(Value::record(p.type));
        put(Value::flag(p.isCreateQuickly));
        put(Value::optRecord(p.metaData));
        put(Value::flag(p.isInventoryTracking));
        put(Value::records(p.openingHours));
        put(Value::records(p.settingPrices));
        put(Value::records(p.priority));
        put(Value::records(p.discounts));
        put(Value::optText(p.skuCode));
        put(Value::optInteger(p.seat));
        put(Value::optText(p.backgroundColor));
        put(Value::optReal(p.fixedPrice));
        Q_ASSERT(n == kFields);
    }
};

}  // namespace

void holdGroupsStored(std::vector<Product>& products, const box::TypeRegistry& registry) {
    // The stored bytes decode with the registry, whenever a product is first looked at.
    const std::shared_ptr<const box::TypeRegistry> shared = registry.shared();
    if (!shared) return;
    KeptBytes blocks;
    for (Product& p : products) {
        holdStored(p.productOptionTypes, shared, blocks);
        holdStored(p.linkedProductGroups, shared, blocks);
    }
}

void registerCatalogAdapters(box::TypeRegistry& r) {
    r.add<ProductAdapter>();
    r.add<ProductOptionAdapter>();
    r.add<ItemVisibilityAdapter>();
    r.add<ProductSizeAdapter>();
    r.add<LinkedProductGroupAdapter>();
    r.add<LinkedProductAdapter>();
    r.add<ProductOptionTypeAdapter>();
    r.add<ProductTypeAdapter>();
    r.add<OpeningHourAdapter>();
    r.add<TimeRangeAdapter>();
    r.add<ProductSettingPriceAdapter>();
    r.add<ProductPriorityAdapter>();
    r.add<ChannelAdapter>();
    r.add<LinkedProductTypeAdapter>();
    r.add<SizePriceAdapter>();
}

}  // namespace pos
