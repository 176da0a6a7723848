// The Spanish and Vietnamese tables as the terminal shows them: the same arguments and forms as
// English, the fixed texts word for word, Vietnamese and Spanish wholly translated but for names
// and codes, and a language switch
// that reaches every text, QML included, without a restart.
#include "common/core/json_library.h"
#include "generated/message_runtime.h"
#include "generated/qml_messages.h"
#include "generated/s.h"
#include "translation_cases.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <functional>
#include <set>

namespace pos::test {
namespace {

using namespace translations;

nlohmann::json readMessages(const std::string& name) {
    QFile f(QStringLiteral(POS_SOURCE_DIR "/src/generated/messages/") + QString::fromStdString(name));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    return nlohmann::json::parse(f.readAll().toStdString());
}

const nlohmann::json& english() {
    static const nlohmann::json en = readMessages("en.json");
    return en;
}

// The placeholder names of a template, sorted, each as often as it occurs ("{{" is a brace).
std::multiset<std::string> placeholderNames(const std::string& text) {
    std::multiset<std::string> names;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            ++i;
        } else if (text[i] == '{') {
            const size_t end = text.find('}', i);
            if (end == std::string::npos) break;
            names.insert(text.substr(i + 1, end - i - 1));
            i = end;
        }
    }
    return names;
}

QString utf8(const char* text) { return QString::fromUtf8(text); }

// A message's kind, read as the text it is (comparing the JSON value with a literal trips
// GCC 12's array-bounds check at -O3).
bool isPlain(const nlohmann::json& msg) { return msg.at("kind").get_ref<const std::string&>() == "plain"; }

// The text a plain key shows in the current language; "<none>" when the table lacks it.
QString plainText(const std::string& key) {
    const int id = messages::messageId(QString::fromStdString(key));
    return id < 0 ? QStringLiteral("<no such key>") : messages::plain(id, QStringLiteral("<none>"));
}

bool isAllCapitals(const QString& text) {
    bool letters = false;
    for (const QChar c : text) {
        if (c.isLower()) return false;
        letters = letters || c.isLetter();
    }
    return letters;
}

class Translations : public ::testing::Test {
protected:
    void TearDown() override { S::load(QStringLiteral("en")); }
};

class TranslationTable : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { S::load(QStringLiteral("en")); }
};

TEST_P(TranslationTable, ArgumentsAndFormsMatchEnglish) {
    const nlohmann::json table = readMessages(std::string(GetParam()) + ".json");
    ASSERT_TRUE(english().is_object());
    ASSERT_TRUE(table.is_object());
    for (const auto& [key, value] : table.items()) {
        ASSERT_TRUE(english().contains(key)) << key;
        const nlohmann::json& en = english().at(key).at("text");
        if (en.is_object()) {
            ASSERT_TRUE(value.is_object()) << key << ": needs the English forms";
            std::set<std::string> enForms, forms;
            for (const auto& [form, text] : en.items()) enForms.insert(form);
            for (const auto& [form, text] : value.items()) forms.insert(form);
            EXPECT_EQ(forms, enForms) << key;
            for (const auto& [form, text] : value.items())
                if (en.contains(form)) {
                    EXPECT_EQ(placeholderNames(text), placeholderNames(en.at(form))) << key << "." << form;
                }
        } else {
            ASSERT_TRUE(value.is_string()) << key;
            EXPECT_EQ(placeholderNames(value), placeholderNames(en)) << key;
        }
    }
}

TEST_P(TranslationTable, EndBlanksAndPrecomposedLetters) {
    const nlohmann::json table = readMessages(std::string(GetParam()) + ".json");
    ASSERT_TRUE(table.is_object());
    for (const auto& [key, value] : table.items()) {
        if (!isPlain(english().at(key))) continue;
        const QString text = QString::fromStdString(value);
        const QString en = QString::fromStdString(english().at(key).at("text"));
        EXPECT_FALSE(text.trimmed().isEmpty()) << key;
        EXPECT_EQ(text.startsWith(QLatin1Char(' ')), en.startsWith(QLatin1Char(' '))) << key;
        EXPECT_EQ(text.endsWith(QLatin1Char(' ')), en.endsWith(QLatin1Char(' '))) << key;
        EXPECT_EQ(text.normalized(QString::NormalizationForm_C), text) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTable, ::testing::Values("es", "vi"));

TEST_F(Translations, FixedPlainTextsWordForWord) {
    for (const FixedText& f : kFixedPlainTexts) {
        S::load(QString::fromLatin1(f.language));
        EXPECT_EQ(plainText(f.key), utf8(f.text)) << f.language << " " << f.key;
    }
}

TEST_F(Translations, MessagesWithArguments) {
    struct Case {
        const char* language;
        const char* what;
        std::function<QString(const S&)> text;
        const char* expected;
    };
    const Case cases[] = {
        {"vi", "countItem 0", [](const S& s) { return s.countItem(0); }, "0 món"},
        {"vi", "countItem 1", [](const S& s) { return s.countItem(1); }, "1 món"},
        {"vi", "countItem 2", [](const S& s) { return s.countItem(2); }, "2 món"},
        {"vi", "reprintConfirm 1", [](const S& s) { return s.reprintConfirm(1); },
         "Đơn này đã được in 1 lần. Bạn có muốn in lại?"},
        {"vi", "reprintConfirm 3", [](const S& s) { return s.reprintConfirm(3); },
         "Đơn này đã được in 3 lần. Bạn có muốn in lại?"},
        {"vi", "yearValue 0", [](const S& s) { return s.yearValue(0); }, "0 năm"},
        {"vi", "yearValue 1", [](const S& s) { return s.yearValue(1); }, "1 năm"},
        {"vi", "yearValue 2", [](const S& s) { return s.yearValue(2); }, "2 năm"},
        {"vi", "yearValue 1000000", [](const S& s) { return s.yearValue(1000000); }, "1000000 năm"},
        {"vi", "monthValue 7", [](const S& s) { return s.monthValue(7); }, "7 tháng"},
        {"vi", "itemValue 1", [](const S& s) { return s.itemValue(1); }, "1 sản phẩm"},
        {"vi", "itemValue 5", [](const S& s) { return s.itemValue(5); }, "5 sản phẩm"},
        {"vi", "numberIngredients 0", [](const S& s) { return s.numberIngredients(0); }, "0 thành phần"},
        {"vi", "numberIngredients 3", [](const S& s) { return s.numberIngredients(3); }, "3 thành phần"},
        {"vi", "kdsItemHidden 0", [](const S& s) { return s.kdsItemHidden(0); }, "0 Món Ẩn"},
        {"vi", "kdsItemHidden 4", [](const S& s) { return s.kdsItemHidden(4); }, "4 Món Ẩn"},
        {"vi", "rangeTopping 0", [](const S& s) { return s.rangeTopping(0, QStringLiteral("2")); }, "(Chọn 2)"},
        {"vi", "rangeTopping 1", [](const S& s) { return s.rangeTopping(1, QStringLiteral("2")); },
         "(Chọn 2 - Số lượng tối đa mỗi sản phẩm 1)"},
        {"vi", "instrumentStatus true", [](const S& s) { return s.instrumentStatus(true); }, "Đã kích hoạt"},
        {"vi", "instrumentStatus false", [](const S& s) { return s.instrumentStatus(false); }, "Chưa kích hoạt"},
        {"vi", "noValue", [](const S& s) { return s.noValue(5); }, "STT 5"},
        {"vi", "numberOrder", [](const S& s) { return s.numberOrder(QStringLiteral("5")); }, "Số. 5"},
        {"vi", "descriptionConfirmMove", [](const S& s) { return s.descriptionConfirmMove(12, QStringLiteral("B3")); },
         "Đơn số. 12 đến B3"},
        {"vi", "titleConfirmMove", [](const S& s) { return s.titleConfirmMove(12, QStringLiteral("B3")); }, "Đơn số. 12 đến B3"},
        {"vi", "paymentPrivacyFirst",
         [](const S& s) { return s.paymentPrivacyFirst(QStringLiteral("4242"), QStringLiteral("R-9")); },
         "Tôi đồng ý thanh toán tổng số tiền nêu trên theo thoả thuận với tổ chức phát hành thẻ của tôi. "
         "Thẻ kết thúc bằng 4242. Mã tham chiếu R-9. Tôi hiểu rằng thông tin của tôi sẽ được xử lý theo"},
        {"vi", "snValue", [](const S& s) { return s.snValue(QStringLiteral("X1")); }, "SN: X1"},
        {"vi", "testPrintIp", [](const S& s) { return s.testPrintIp(QStringLiteral("10.0.0.2")); }, "IP: 10.0.0.2"},
        {"vi", "speakOrderItems", [](const S& s) { return s.speakOrderItems(QStringLiteral("2"), utf8("Cà phê")); }, "2 Cà phê"},
        {"vi", "messOrderConfirm", [](const S& s) { return s.messOrderConfirm(17); },
         "Đơn hàng #17 đã được xác nhận. Vui lòng chờ phục vụ trong giây lát"},
        {"es", "invDashboardLowStockAlertsSub 0 1", [](const S& s) { return s.invDashboardLowStockAlertsSub(0, 1); },
         "0 crítico, 1 advertencia"},
        {"es", "invDashboardLowStockAlertsSub 3 12", [](const S& s) { return s.invDashboardLowStockAlertsSub(3, 12); },
         "3 crítico, 12 advertencia"},
        {"es", "invIngredientLabelsPrintedSuccessfully", [](const S& s) { return s.invIngredientLabelsPrintedSuccessfully(3); },
         "3 etiquetas impresas correctamente"},
        {"es", "invIngredientFailedToPrintLabel",
         [](const S& s) { return s.invIngredientFailedToPrintLabel(QStringLiteral("Zebra")); },
         "No se pudo imprimir la etiqueta en Zebra"},
        {"es", "countItem 0", [](const S& s) { return s.countItem(0); }, "0 artículos"},
        {"es", "countItem 1", [](const S& s) { return s.countItem(1); }, "1 artículo"},
        {"es", "countItem 2", [](const S& s) { return s.countItem(2); }, "2 artículos"},
        {"es", "kdsItemHidden 1", [](const S& s) { return s.kdsItemHidden(1); }, "1 artículo oculto"},
        {"es", "yearValue 3", [](const S& s) { return s.yearValue(3); }, "3 años"},
        {"es", "instrumentStatus true", [](const S& s) { return s.instrumentStatus(true); }, "Activo"},
        {"es", "instrumentStatus false", [](const S& s) { return s.instrumentStatus(false); }, "Inactivo"},
        {"es", "rangeTopping 1", [](const S& s) { return s.rangeTopping(1, QStringLiteral("2")); },
         "(Elija 2 - Cantidad máx. por artículo 1)"},
        {"es", "printerOrderNo", [](const S& s) { return s.printerOrderNo(QStringLiteral("12")); }, "Pedido #: 12"},
        {"es", "messOrderConfirm", [](const S& s) { return s.messOrderConfirm(17); },
         "Su pedido #17 está confirmado. Espere un momento, en breve le servimos"},
        {"es", "sync", [](const S& s) { return s.sync(); }, "Sincronizar"},
        {"es", "printerProfileChangedDescription",
         [](const S& s) { return s.printerProfileChangedDescription(QStringLiteral("Bar")); },
         "El perfil de impresora \"Bar\" se ha actualizado en el servidor. ¿Desea sincronizar la nueva "
         "configuración?"},
        {"es", "invDashboardTopIngTransactions", [](const S& s) { return s.invDashboardTopIngTransactions(); }, "transacciones"},
        {"en", "invDashboardTopIngTransactions", [](const S& s) { return s.invDashboardTopIngTransactions(); }, "transitions"},
        {"en", "switchAccount", [](const S& s) { return s.switchAccount(); }, "Enter PIN"},
        {"es", "switchAccount", [](const S& s) { return s.switchAccount(); }, "Cambiar de cuenta"},
        {"es", "actualQuantity", [](const S& s) { return s.actualQuantity(); }, "Cantidad real"},
    };
    for (const Case& c : cases) {
        const S& s = S::load(QString::fromLatin1(c.language));
        EXPECT_EQ(c.text(s), utf8(c.expected)) << c.language << " " << c.what;
    }
}

TEST_F(Translations, VietnamesePrivacySentenceJoinsWithSingleBlanks) {
    const S& s = S::load(QStringLiteral("vi"));
    const QString first = s.paymentPrivacyFirst(QStringLiteral("4242"), QStringLiteral("R-9"));
    const QString last = s.paymentPrivacyLast();
    const QString sentence = first + s.paymentPrivacyStatement() + last;
    EXPECT_FALSE(sentence.contains(QStringLiteral("  ")));
    EXPECT_FALSE(first.contains(QStringLiteral("Ombrix")));
    EXPECT_EQ(last.count(QStringLiteral("Ombrix")), 2);
    EXPECT_TRUE(sentence.endsWith(QStringLiteral("với người bán.")));
}

TEST_F(Translations, VietnameseIsTranslatedButForNamesAndCodes) {
    const nlohmann::json vi = readMessages("vi.json");
    ASSERT_TRUE(vi.is_object());
    std::set<std::string> kept(std::begin(kVietnameseKeptInEnglish), std::end(kVietnameseKeptInEnglish));
    S::load(QStringLiteral("vi"));
    for (const auto& [key, msg] : english().items()) {
        ASSERT_TRUE(vi.contains(key)) << key << " has no Vietnamese entry";
        const bool same = vi.at(key) == msg.at("text");
        EXPECT_EQ(same, kept.count(key) == 1) << key << (same ? " is left in English" : " should stay English");
        if (isPlain(msg) && !kept.count(key)) {
            EXPECT_NE(plainText(key), QString::fromStdString(msg.at("text"))) << key;
        }
    }
    for (const std::string& key : kept) EXPECT_TRUE(english().contains(key)) << key;
}

TEST_F(Translations, VietnameseKeepsAllCapitalHeadings) {
    const nlohmann::json vi = readMessages("vi.json");
    ASSERT_TRUE(vi.is_object());
    for (const auto& [key, msg] : english().items()) {
        if (!isPlain(msg) || key == "or") continue;  // "OR" reads as a word, "Hoặc"
        if (isAllCapitals(QString::fromStdString(msg.at("text")))) {
            EXPECT_TRUE(isAllCapitals(QString::fromStdString(vi.at(key)))) << key;
        }
    }
}

TEST_F(Translations, SpanishIsTranslatedButForNamesAndCodes) {
    const nlohmann::json es = readMessages("es.json");
    ASSERT_TRUE(es.is_object());
    std::set<std::string> kept(std::begin(kSpanishKeptInEnglish), std::end(kSpanishKeptInEnglish));
    S::load(QStringLiteral("es"));
    for (const auto& [key, msg] : english().items()) {
        ASSERT_TRUE(es.contains(key)) << key << " has no Spanish entry";
        const bool same = es.at(key) == msg.at("text");
        EXPECT_EQ(same, kept.count(key) == 1) << key << (same ? " is left in English" : " should stay English");
        if (isPlain(msg) && !kept.count(key)) {
            EXPECT_NE(plainText(key), QString::fromStdString(msg.at("text"))) << key;
        }
    }
    for (const std::string& key : kept) EXPECT_TRUE(english().contains(key)) << key;
}

TEST_F(Translations, SpanishHeadingsFollowTheEnglishCase) {
    const nlohmann::json es = readMessages("es.json");
    ASSERT_TRUE(es.is_object());
    for (const auto& [key, msg] : english().items()) {
        if (!isPlain(msg)) continue;
        const QString en = QString::fromStdString(msg.at("text"));
        const QString text = QString::fromStdString(es.at(key));
        EXPECT_EQ(isAllCapitals(text), isAllCapitals(en)) << key;
        EXPECT_EQ(text.at(0).isLower(), en.at(0).isLower()) << key;
    }
}

TEST_F(Translations, SwitchingTheLanguageChangesEveryTextAtOnce) {
    const S& older = S::load(QStringLiteral("vi"));
    QmlMessages qml;
    QSignalSpy changed(&qml, &QmlMessages::languageChanged);
    EXPECT_EQ(older.cancel(), utf8("Hủy"));
    EXPECT_EQ(qml.property("cancel").toString(), utf8("Hủy"));
    EXPECT_EQ(qml.property("short_").toString(), utf8("Thiếu"));

    S::load(QStringLiteral("en"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(older.cancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(S::current().countItem(2), QStringLiteral("2 items"));
    EXPECT_EQ(qml.property("cancel").toString(), QStringLiteral("Cancel"));
    EXPECT_EQ(qml.property("short_").toString(), QStringLiteral("Short"));

    S::load(QStringLiteral("es_MX"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(qml.property("myOrders").toString(), utf8("Mis Órdenes"));
    EXPECT_EQ(qml.property("sync").toString(), QStringLiteral("Sincronizar"));

    S::load(QStringLiteral("vi_VN"));
    EXPECT_EQ(changed.count(), 3);
    QString text;
    ASSERT_TRUE(QMetaObject::invokeMethod(&qml, "countItem", Q_RETURN_ARG(QString, text), Q_ARG(int, 2)));
    EXPECT_EQ(text, utf8("2 món"));
    EXPECT_EQ(qml.property("myOrders").toString(), utf8("Đơn của tôi"));
}

}  // namespace
}  // namespace pos::test
