#pragma once
// What the warehouse, vendor and unit tests share. `MasterDataTest`: the demo inventory service
// and its client, the section's shared holder (for the pages that read it), the requests the
// service received by operation, the last record a mutation sent and the toasts shown.
// `MasterDataScreenTest`: one page on a canvas in a language, with the dialog overlay above it as
// the main window stacks it; taps through the window at an item's place (apart as a person's taps
// are), its cards once faded in, a swipe on a card, the open form sheet, typing into a field, the
// locations a save sends, and the PNGs.
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory::master_data_test {

struct Language {
    const char* code;
    const char* tag;
};
inline constexpr Language kLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

// The stored locations of the pages' fixtures: the edited record's, one in the same district, one
// in another district of the same city and one in another city.
enum class Place { Edited, SameDistrict, OtherDistrict, OtherCity };

inline nlohmann::json placeJson(Place p) {
    auto part = [](const char* value, const char* name) { return nlohmann::json{{"value", value}, {"name", name}}; };
    nlohmann::json out = {{"country", part("VN", "Việt Nam")}, {"state", nullptr}, {"postalCode", nullptr}};
    const bool hcm = p != Place::OtherCity;
    out["city"] = hcm ? part("79", "TP. Hồ Chí Minh") : part("68", "Lâm Đồng");
    switch (p) {
    case Place::Edited:
        out["district"] = part("760", "Quận 1");
        out["ward"] = part("26734", "Phường Bến Nghé");
        out["address"] = "12 Lê Lợi";
        break;
    case Place::SameDistrict:
        out["district"] = part("760", "Quận 1");
        out["ward"] = part("26740", "Phường Bến Thành");
        out["address"] = "9 Lê Thánh Tôn";
        break;
    case Place::OtherDistrict:
        out["district"] = part("770", "Quận 3");
        out["ward"] = part("27139", "Phường Võ Thị Sáu");
        out["address"] = "40 Pasteur";
        break;
    case Place::OtherCity:
        out["district"] = part("672", "TP. Đà Lạt");
        out["ward"] = part("24781", "Phường 4");
        out["address"] = "27 Đường Hoa Hồng";
        break;
    }
    return out;
}

class MasterDataTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        test::DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        shared = std::move(client);
        cubit = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared),
                                                 std::make_shared<IngredientRepositoryImpl>(shared));
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        if (cubit) cubit->close();
    }
    // The variables of every request of `operation`, in the order they came.
    std::vector<nlohmann::json> asked(const char* operation) {
        std::vector<nlohmann::json> out;
        for (const auto& r : service->requests()) {
            const auto body = nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation)
                out.push_back(body.value("variables", nlohmann::json::object()));
        }
        return out;
    }
    // The record the last `operation` sent (its "request").
    nlohmann::json lastSent(const char* operation) {
        const auto all = asked(operation);
        return all.empty() ? nlohmann::json() : all.back().value("request", nlohmann::json());
    }
    // A form on a holder of its own over `repository`, its toasts shown here.
    template <class Form, class Holder, class Record, class Repository>
    std::unique_ptr<Form> formOn(std::optional<Record> record, const std::shared_ptr<Repository>& repository) {
        auto f = std::make_unique<Form>(std::move(record), std::make_shared<Holder>(repository));
        f->setToasts(&toasts);
        return f;
    }
    // A save tapped and answered.
    template <class Form>
    static bool saveAndWait(Form& f) {
        f.save();
        return test::waitUntil([&] { return !f.saving(); });
    }
    // The checks of a warehouse or vendor form on a save, as a table: names and phones of spaces,
    // a code of 26, all empty; nothing is created.
    template <class Form>
    void checkPartyFormChecks(const std::function<std::unique_ptr<Form>()>& make, const char* createOperation) {
        struct Case {
            const char* what;
            QString name, code, phone;
            QString nameError, codeError, phoneError;
        };
        const QString n = QStringLiteral("Name is required"), c = QStringLiteral("Code must be 25 characters or less"),
                      p = QStringLiteral("Phone number is required");
        const std::vector<Case> cases{
            {"spaces for name and phone", QStringLiteral("   "), {}, QStringLiteral("  "), n, {}, p},
            {"a code of 26", QStringLiteral("Dairy"), QString(26, QLatin1Char('X')), QStringLiteral("1"), {}, c, {}},
            {"all empty", {}, {}, {}, n, {}, p},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            auto f = make();
            f->setName(k.name);
            f->setCode(k.code);
            f->setPhone(k.phone);
            ASSERT_TRUE(saveAndWait(*f));
            EXPECT_EQ(f->nameError(), k.nameError);
            EXPECT_EQ(f->codeError(), k.codeError);
            EXPECT_EQ(f->phoneError(), k.phoneError);
        }
        EXPECT_TRUE(asked(createOperation).empty());
    }
    static QStringList messagesOf(const ToastCenter& center) {
        QStringList out;
        for (const QVariant& t : center.toasts()) out << t.toMap().value(QStringLiteral("message")).toString();
        return out;
    }
    QStringList toastMessages() const { return messagesOf(toasts); }

    std::shared_ptr<gql::Client> shared;
    std::shared_ptr<InventoryCubit> cubit;
    ToastCenter toasts{nullptr};
};

// The names of one page: its QML type and object name, the prefix of its items
// ("<prefix>Card_<i>", "<prefix>Slide", "<prefix>FormSheet") and the PNGs' "inventory-<plural>-".
struct PageNames {
    const char* prefix;
    const char* screenType;
    const char* screenObject;
    const char* plural;
};

template <class Model>
class MasterDataScreenTest : public MasterDataTest, protected test::ScreenHost {
protected:
    explicit MasterDataScreenTest(PageNames names) : names_(names) {}

    void TearDown() override {
        // The cards' fade-in ends before the window goes: an animation left running would be
        // stepped on objects already gone.
        if (ui) QTest::qWait(500);
        closeScreenHost();
        vm.reset();
        MasterDataTest::TearDown();
        S::load(QStringLiteral("en_US"));
    }
    // The page in the language on the canvas, its model made by `make` once the texts are loaded.
    void showPage(const test::Canvas& c, const Language& l, const std::function<std::unique_ptr<Model>()>& make) {
        S::load(QString::fromLatin1(l.code));
        openScreenHost(c.small);
        vm = make();
        ui->setContextObject(QStringLiteral("pageTestModel"), vm.get());
        const QString qml = QStringLiteral(
                                "import QtQuick\nimport Pos.Features.Inventory\n"
                                "Item {\n"
                                "    %1 { anchors.fill: parent; model: pageTestModel }\n"
                                "    Loader { anchors.fill: parent; z: 25; source: \"qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml\" }\n"
                                "}")
                                .arg(QLatin1String(names_.screenType));
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        vm->setToasts(root->toasts());
    }
    QString name(const char* suffix) const { return QLatin1String(names_.prefix) + QLatin1String(suffix); }

    bool tap(const QString& objectName) {
        if (!ui->waitFor([&] { return ui->findVisible(objectName) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a person's taps lie apart
        return ui->click(objectName);
    }
    bool tapIn(QQuickItem* item, double x, double y) {
        if (!item) return false;
        QTest::qWait(320);
        ui->clickAt(item->mapToScene(QPointF(x, y)));
        return true;
    }
    QString shot(const test::Canvas& c, const Language& l, const char* what) {
        ui->settle();
        QTest::qWait(400);  // the cards' fade-in
        return ui->screenshot(QStringLiteral("inventory-%1-%2-%3-%4")
                                  .arg(QLatin1String(names_.plural), QLatin1String(what), QLatin1String(c.name), QLatin1String(l.tag)));
    }
    static QQuickItem* inside(QQuickItem* item, const QString& objectName) {
        for (QQuickItem* k : item->childItems()) {
            if (!k->isVisible()) continue;
            if (k->objectName() == objectName) return k;
            if (QQuickItem* found = inside(k, objectName)) return found;
        }
        return nullptr;
    }
    // A card once it has faded in.
    QQuickItem* shownCard(int index) {
        const QString card = name("Card_%1").arg(index);
        if (!ui->waitFor([&] {
                QQuickItem* item = ui->findVisible(card);
                return item && item->opacity() > 0.99;
            }))
            return nullptr;
        return ui->findVisible(card);
    }
    bool swipeCard(int index) {
        QQuickItem* card = shownCard(index);
        if (!card) return false;
        QTest::qWait(320);
        const QPoint from = card->mapToScene(QPointF(card->width() * 0.8, card->height() / 2)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), from + QPoint(-220 * i / 12, 0), 16);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(-220, 0), 16);
        QQuickItem* slide = inside(card, name("Slide"));
        return slide && ui->waitFor([&] { return slide->property("isOpen").toBool(); });
    }
    int indexOf(const QString& cardName) {
        for (int i = 0; i < vm->cards().size(); ++i)
            if (vm->cards()[i].toMap().value(QStringLiteral("name")).toString() == cardName) return i;
        return -1;
    }
    QObject* openSheet() {
        QQuickItem* screen = ui->find(QLatin1String(names_.screenObject));
        if (!screen) return nullptr;
        for (QObject* o : screen->findChildren<QObject*>(name("FormSheet")))
            if (o->property("opened").toBool()) return o;
        return nullptr;
    }
    bool sheetOpen() {
        return ui->waitFor([&] { return openSheet() != nullptr; });
    }
    // Closes the open sheet as a swipe would; the page drops its form.
    void closeSheet() {
        QObject* sheet = openSheet();
        ASSERT_NE(sheet, nullptr);
        QMetaObject::invokeMethod(sheet, "close");
        ASSERT_TRUE(ui->waitFor([&] { return vm->formModel() == nullptr; })) << "closing the sheet reloads";
    }
    // The delete question of the dialog overlay, answered with its button ("groupConfirm" or
    // "groupCancel") once photographed as `what`.
    void answerDelete(const test::Canvas& c, const Language& l, const char* what, const char* button) {
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("dialogMessage")) != nullptr; }));
        EXPECT_FALSE(shot(c, l, what).isEmpty());
        ASSERT_TRUE(tap(QLatin1String(button)));
        ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() == nullptr; }));
    }
    // Types into a field as a person does: focus by a tap, everything selected, then the text
    // (nothing for a cleared field).
    bool typeInto(const QString& field, const QString& text) {
        if (!tap(field)) return false;
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window(), Qt::Key_Delete);
        for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, ui->window(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        return true;
    }

    // What a save sends as the location for each way of treating the address line, through the
    // window on the desktop canvas: `openEdited` shows the page and opens the form of the record
    // stored at Place::Edited, `openNew` the create form; `update` and `create` are the mutations.
    // An edit keeps the stored country, city, district and ward with the line as typed, or the
    // stored location as it was when the line is cleared; a new record's location holds the line
    // alone, or nothing.
    void checkTheLocationsSent(const std::function<void()>& openEdited, const std::function<void()>& openNew,
                               const char* update, const char* create) {
        nlohmann::json stored = placeJson(Place::Edited);
        for (auto it = stored.begin(); it != stored.end();)
            it = it.value().is_null() ? stored.erase(it) : std::next(it);
        auto storedWith = [&](const char* line) {
            nlohmann::json out = stored;
            out["address"] = line;
            return out;
        };
        const nlohmann::json nowhere = {{"country", {{"value", ""}}}};
        struct Case {
            const char* what;
            bool edit;
            const char* typed;  // the address line typed; nullptr: left alone, "": cleared
            nlohmann::json sent;
        };
        const std::vector<Case> cases{
            {"an edit, the line unchanged", true, nullptr, stored},
            {"an edit, the line changed", true, "14 Le Loi, tầng 2", storedWith("14 Le Loi, tầng 2")},
            {"an edit, the line changed with spaces around", true, "  3 Pasteur  ", storedWith("3 Pasteur")},
            {"an edit, the line cleared", true, "", stored},
            {"an edit, the line of spaces only", true, "   ", stored},
            {"a new one with an address", false, "27 Hoa Hong", {{"country", {{"value", ""}}}, {"address", "27 Hoa Hong"}}},
            {"a new one without an address", false, nullptr, nowhere},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            (k.edit ? openEdited : openNew)();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(sheetOpen());
            ASSERT_TRUE(ui->settle());
            if (!k.edit) {
                ASSERT_TRUE(typeInto(name("NameField"), QStringLiteral("Kho mới")));
                ASSERT_TRUE(typeInto(name("PhoneField"), QStringLiteral("0901234567")));
            }
            if (k.typed) {
                ASSERT_TRUE(typeInto(name("AddressFieldArea"), QString::fromUtf8(k.typed)));
            }
            const char* operation = k.edit ? update : create;
            const size_t before = asked(operation).size();
            ASSERT_TRUE(tap(name("SaveButton")));
            ASSERT_TRUE(ui->waitFor([&] { return asked(operation).size() == before + 1 && vm->formModel() == nullptr; }));
            EXPECT_EQ(lastSent(operation).value("location", nlohmann::json()), k.sent);
        }
    }

    std::unique_ptr<Model> vm;

private:
    static QQuickItem* textItem(QQuickItem* item, const QString& text) {
        for (QQuickItem* k : item->childItems()) {
            if (!k->isVisible()) continue;
            if (k->property("text").toString() == text && k->inherits("QQuickText")) return k;
            if (QQuickItem* found = textItem(k, text)) return found;
        }
        return nullptr;
    }
    PageNames names_;
};

}  // namespace pos::inventory::master_data_test
