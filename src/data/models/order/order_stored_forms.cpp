// Stored forms of the discount and time-billing records carried inside catalogue records
// (identifiers 6, 9, 24, 27 and 28).
#include "data/models/order/order_stored_forms.h"
#include "data/models/catalog/discount_model.h"
#include "data/models/order/billable_metadata.h"

namespace pos {

using box::BinaryReader;
using box::BinaryWriter;
using box::EnumAdapter;
using box::FieldMap;
using box::TypeAdapter;
using box::Value;

namespace {

class DiscountActionAdapter : public EnumAdapter<DiscountAction> {
public:
    DiscountActionAdapter()
        : EnumAdapter(typeid_::discountAction, "DiscountAction",
                      {{DiscountAction::fixed_amount, 0}, {DiscountAction::fixed_percent, 2}, {DiscountAction::fixed_price, 3}}) {
    }
};

class DiscountModelAdapter : public TypeAdapter<DiscountModel> {
public:
    int typeId() const override { return typeid_::discountModel; }
    DiscountModel read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        DiscountModel d;
        d.id = f.optText(0);
        d.price = f.real(1, 0);
        d.jsonOpeningHours = f.records<OpeningHour>(2);
        d.priority = f.optInteger(3);
        d.discountAction = f.optRecord<DiscountAction>(4);
        return d;
    }
    void write(BinaryWriter& w, const DiscountModel& d) const override {
        box::writeRecord(w, {Value::optText(d.id), Value::real(d.price), Value::records(d.jsonOpeningHours),
                             Value::optInteger(d.priority), Value::optRecord(d.discountAction)});
    }
};

class BillableMetadataLogAdapter : public TypeAdapter<BillableMetadataLog> {
public:
    int typeId() const override { return typeid_::billableMetadataLog; }
    BillableMetadataLog read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        BillableMetadataLog l;
        l.startTime = f.optDateTime(0);
        l.endTime = f.optDateTime(1);
        l.productSettingPrices = f.records<TimeRange>(2);
        l.setting = f.records<ProductSettingPrice>(3);
        l.note = f.optText(4);
        return l;
    }
    void write(BinaryWriter& w, const BillableMetadataLog& l) const override {
        box::writeRecord(w, {Value::optDateTime(l.startTime), Value::optDateTime(l.endTime),
                             Value::records(l.productSettingPrices), Value::records(l.setting), Value::optText(l.note)});
    }
};

class BillableProductMetadataAdapter : public TypeAdapter<BillableProductMetadata> {
public:
    int typeId() const override { return typeid_::billableProductMetadata; }
    BillableProductMetadata read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        BillableProductMetadata m;
        m.startTime = f.optDateTime(0);
        m.endTime = f.optDateTime(1);
        m.price = f.optReal(2);
        m.log = f.optRecord<BillableMetadataLog>(3);
        m.discountedPrice = f.optReal(4);
        m.priceApplyManualDiscount = f.optReal(5);
        return m;
    }
    void write(BinaryWriter& w, const BillableProductMetadata& m) const override {
        box::writeRecord(
            w, {Value::optDateTime(m.startTime), Value::optDateTime(m.endTime), Value::optReal(m.price), Value::optRecord(m.log),
                Value::optReal(m.discountedPrice), Value::optReal(m.priceApplyManualDiscount)});
    }
};

class LinkedProductMetadataAdapter : public TypeAdapter<LinkedProductMetadata> {
public:
    int typeId() const override { return typeid_::linkedProductMetadata; }
    LinkedProductMetadata read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        LinkedProductMetadata m;
        m.discountedPrice = f.optReal(0);
        return m;
    }
    void write(BinaryWriter& w, const LinkedProductMetadata& m) const override {
        box::writeRecord(w, {Value::optReal(m.discountedPrice)});
    }
};

}  // namespace

void registerOrderAdapters(box::TypeRegistry& r) {
    r.add<DiscountModelAdapter>();
    r.add<BillableProductMetadataAdapter>();
    r.add<DiscountActionAdapter>();
    r.add<LinkedProductMetadataAdapter>();
    r.add<BillableMetadataLogAdapter>();
}

}  // namespace pos
