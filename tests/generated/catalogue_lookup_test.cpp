// Loading a locale, finding its table, falling back to English, plurals and selects.
#include "generated/message_runtime.h"
#include "generated/qml_messages.h"
#include "generated/s.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <cstdlib>
#include <stdexcept>

namespace pos::test {
namespace {

using messages::Form;
using messages::LanguageTable;
using messages::TableEntry;

// A made-up language "xx" with a handful of entries; every other key is missing from it.
const Form xxCount[] = {{u"zero", u"nada"}, {u"one", u"uno"}, {u"other", u"{0} cosas"}};
const Form xxStatus[] = {{u"true", u"Encendido"}, {u"false", u"Apagado"}, {u"other", u"?"}};

const LanguageTable& xxTable() {
    static const TableEntry entries[] = {
        {messages::messageId(u"cancel"), u"Cancelar", nullptr, 0},
        {messages::messageId(u"printerOrderNo"), u"Pedido {0}", nullptr, 0},
        {messages::messageId(u"rangeTopping"), u"{1} / {0}", nullptr, 0},
        {messages::messageId(u"countItem"), nullptr, xxCount, 3},
        {messages::messageId(u"instrumentStatus"), nullptr, xxStatus, 3},
    };
    static const LanguageTable table{"xx", entries, 5};
    return table;
}

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { messages::addLanguageTable(xxTable()); }
    void TearDown() override { S::load(QStringLiteral("en")); }
};

TEST(CatalogueBeforeLoad, CurrentFailsInAFreshProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-runs the binary: no earlier load
    EXPECT_EXIT(
        {
            try {
                S::current();
            } catch (const std::logic_error&) {
                std::exit(3);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(LocaleNames, Canonical) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"es_MX", "es_MX"}, {"es-mx", "es_MX"},           {"vi", "vi"},  {"EN", "en"}, {"en_us", "en_US"},
                 {"iw_IL", "he_IL"}, {"zh_hant_tw", "zh_Hant_TW"}, {"vi_", "vi"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(messages::canonicalLocaleName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(LocaleNames, InitializeRegistersTheServingLanguage) {
    struct Case {
        const char* name;
        bool result;
        const char* registered;
    } cases[] = {{"en", true, "en"},    {"en_US", true, "en"},  {"EN", true, "en"},
                 {"vi-VN", true, "vi"}, {"es_419", true, "es"}, {"fr", false, nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(messages::initializeMessages(QString::fromLatin1(c.name)), c.result) << c.name;
        if (c.registered) {
            EXPECT_TRUE(messages::registeredLocales().contains(QLatin1String(c.registered))) << c.name;
        }
    }
    EXPECT_FALSE(messages::registeredLocales().contains(QStringLiteral("fr")));
    // Registering twice changes nothing.
    const qsizetype before = messages::registeredLocales().size();
    EXPECT_TRUE(messages::initializeMessages(QStringLiteral("es")));
    EXPECT_EQ(messages::registeredLocales().size(), before);
}

TEST(LocaleDelegate, SupportedLocales) {
    EXPECT_EQ(AppLocalizationDelegate::supportedLocales(), (QStringList{"en", "es", "vi"}));
    EXPECT_TRUE(AppLocalizationDelegate::isSupported(QStringLiteral("es_MX")));
    EXPECT_TRUE(AppLocalizationDelegate::isSupported(QStringLiteral("vi")));
    EXPECT_TRUE(AppLocalizationDelegate::isSupported(QStringLiteral("EN-us")));
    EXPECT_FALSE(AppLocalizationDelegate::isSupported(QStringLiteral("fr")));
    EXPECT_FALSE(AppLocalizationDelegate::isSupported(QString()));
    EXPECT_FALSE(AppLocalizationDelegate().shouldReload(AppLocalizationDelegate()));
}

TEST_F(Catalogue, LoadSetsTheLocaleNameAndTheCurrentInstance) {
    const S& s = AppLocalizationDelegate::load(QStringLiteral("es_MX"));
    EXPECT_EQ(S::localeName(), QStringLiteral("es_MX"));
    EXPECT_EQ(&S::current(), &s);
    EXPECT_TRUE(messages::registeredLocales().contains(QStringLiteral("es")));
    S::load(QStringLiteral("vi"));
    EXPECT_EQ(S::localeName(), QStringLiteral("vi"));
    EXPECT_NE(&S::current(), &s);
}

TEST_F(Catalogue, RegionalLocaleIsServedByItsLanguageTable) {
    const S& s = S::load(QStringLiteral("xx_YY"));
    EXPECT_EQ(S::localeName(), QStringLiteral("xx_YY"));
    EXPECT_EQ(s.cancel(), QStringLiteral("Cancelar"));
    EXPECT_EQ(s.printerOrderNo(12), QStringLiteral("Pedido 12"));
}

TEST_F(Catalogue, MissingKeyOrMissingTableFallsBackToEnglish) {
    const S& s = S::load(QStringLiteral("xx"));
    EXPECT_EQ(s.add(), QStringLiteral("Add"));  // the table lacks the key
    EXPECT_EQ(s.printerTable(QStringLiteral("T4")), QStringLiteral("Table: T4"));
    EXPECT_EQ(s.yearValue(3), QStringLiteral("3 years"));
    S::load(QStringLiteral("de"));  // no table at all, though others are registered
    EXPECT_EQ(S::localeName(), QStringLiteral("de"));
    EXPECT_EQ(s.cancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(s.countItem(2), QStringLiteral("2 items"));
}

TEST_F(Catalogue, ALanguageRegisteredLaterIsFoundByTheNextLookup) {
    static const TableEntry zzEntries[] = {{messages::messageId(u"cancel"), u"zz-cancel", nullptr, 0}};
    static const LanguageTable zz{"zz", zzEntries, 1};
    messages::setCurrentLocaleName(QStringLiteral("zz_QQ"));
    const S& s = S::load(QStringLiteral("en"));
    messages::setCurrentLocaleName(QStringLiteral("zz_QQ"));
    EXPECT_EQ(s.cancel(), QStringLiteral("Cancel"));  // remembered: no table for zz_QQ
    messages::addLanguageTable(zz);
    EXPECT_TRUE(messages::initializeMessages(QStringLiteral("zz_QQ")));
    EXPECT_EQ(s.cancel(), QStringLiteral("zz-cancel"));
    EXPECT_TRUE(messages::registeredLocales().contains(QStringLiteral("en")));  // earlier ones stay
}

TEST_F(Catalogue, ArgumentsReachTheTableInTheirOrder) {
    const S& s = S::load(QStringLiteral("xx"));
    EXPECT_EQ(s.rangeTopping(2, QStringLiteral("3 items")), QStringLiteral("3 items / 2"));
}

TEST_F(Catalogue, OlderInstancesAndTheCacheFollowEverySwitch) {
    const S& first = S::load(QStringLiteral("xx"));
    EXPECT_EQ(first.cancel(), QStringLiteral("Cancelar"));
    S::load(QStringLiteral("en"));
    EXPECT_EQ(first.cancel(), QStringLiteral("Cancel"));
    S::load(QStringLiteral("xx"));
    EXPECT_EQ(first.cancel(), QStringLiteral("Cancelar"));
    EXPECT_EQ(S::current().cancel(), QStringLiteral("Cancelar"));
}

TEST_F(Catalogue, PluralChoice) {
    S::load(QStringLiteral("en"));
    const S& s = S::current();
    struct Case {
        int count;
        const char* english;
        const char* range;
    } cases[] = {{0, "0 items", "(Select 2)"},
                 {1, "1 item", "(Select 2 - Max quantity per item 1)"},  // no one form: other
                 {2, "2 items", "(Select 2 - Max quantity per item 2)"},
                 {-1, "-1 items", "(Select 2 - Max quantity per item -1)"}};
    for (const Case& c : cases) {
        EXPECT_EQ(s.countItem(c.count), QString::fromLatin1(c.english)) << c.count;
        EXPECT_EQ(s.rangeTopping(c.count, QStringLiteral("2")), QString::fromLatin1(c.range)) << c.count;
    }
    S::load(QStringLiteral("xx"));
    EXPECT_EQ(s.countItem(0), QStringLiteral("nada"));
    EXPECT_EQ(s.countItem(1), QStringLiteral("uno"));
    EXPECT_EQ(s.countItem(7), QStringLiteral("7 cosas"));
}

TEST(PluralRules, ExactFormsThenTheLanguageRule) {
    const Form oneOther[] = {{u"one", u"one"}, {u"other", u"other"}};
    const Form withTwo[] = {{u"two", u"two"}, {u"few", u"few"}, {u"other", u"other"}};
    auto pick = [](const char* lang, qint64 n, const Form* forms, int count) {
        const Form* f = messages::choosePlural(lang, n, forms, count);
        return f ? QString::fromUtf16(f->key) : QString();
    };
    EXPECT_EQ(pick("en", 1, oneOther, 2), QStringLiteral("one"));
    EXPECT_EQ(pick("es", 1, oneOther, 2), QStringLiteral("one"));
    EXPECT_EQ(pick("vi", 1, oneOther, 2), QStringLiteral("one"));  // exact 1 takes the one form
    EXPECT_EQ(pick("vi", 0, oneOther, 2), QStringLiteral("other"));
    EXPECT_EQ(pick("en", 2, withTwo, 3), QStringLiteral("two"));
    EXPECT_EQ(pick("en", 3, withTwo, 3), QStringLiteral("other"));
}

TEST_F(Catalogue, SelectWithANonTextChoice) {
    S::load(QStringLiteral("en"));
    EXPECT_EQ(S::current().instrumentStatus(true), QStringLiteral("Active"));
    EXPECT_EQ(S::current().instrumentStatus(false), QStringLiteral("Inactive"));
    S::load(QStringLiteral("xx"));  // the table sees the flag as "true" / "false"
    EXPECT_EQ(S::current().instrumentStatus(true), QStringLiteral("Encendido"));
    EXPECT_EQ(S::current().instrumentStatus(false), QStringLiteral("Apagado"));

    const Form cases[] = {{u"active", u"A"}, {u"other", u"O"}};
    auto pick = [&](const char* choice) {
        return QString::fromUtf16(messages::chooseSelect(QString::fromLatin1(choice), cases, 2)->text);
    };
    EXPECT_EQ(pick("active"), QStringLiteral("A"));
    EXPECT_EQ(pick("Status.active"), QStringLiteral("A"));  // an enumeration's text form
    EXPECT_EQ(pick("yes"), QStringLiteral("O"));
}

TEST(Templates, PlaceholdersAndBraces) {
    const QStringList args{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(messages::fill(u"{1}-{0}", args), QStringLiteral("b-a"));
    EXPECT_EQ(messages::fill(u"{{0}} {0}", args), QStringLiteral("{0} a"));
    EXPECT_EQ(messages::fill(u"{x} {", args), QStringLiteral("{x} {"));
    EXPECT_EQ(messages::fill(u"{5}", args), QString());
}

TEST(ValueArguments, TextForms) {
    EXPECT_EQ(messages::valueText(QVariant(1234)), QStringLiteral("1234"));
    EXPECT_EQ(messages::valueText(QVariant(qint64(9007199254740993LL))), QStringLiteral("9007199254740993"));
    EXPECT_EQ(messages::valueText(QVariant(2.0)), QStringLiteral("2"));
    EXPECT_EQ(messages::valueText(QVariant(2.5)), QStringLiteral("2.5"));
    EXPECT_EQ(messages::valueText(QVariant(true)), QStringLiteral("true"));
    EXPECT_EQ(messages::valueText(QVariant(QStringLiteral("A-1"))), QStringLiteral("A-1"));
    EXPECT_EQ(messages::valueText(QVariant()), QString());
}

TEST_F(Catalogue, QmlFaceFollowsTheLanguage) {
    S::load(QStringLiteral("en"));
    QmlMessages qml;
    QSignalSpy changed(&qml, &QmlMessages::languageChanged);
    EXPECT_EQ(qml.property("cancel").toString(), QStringLiteral("Cancel"));
    EXPECT_EQ(qml.property("delete_").toString(), QStringLiteral("Delete"));
    S::load(QStringLiteral("xx"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(qml.property("cancel").toString(), QStringLiteral("Cancelar"));
    QString text;
    ASSERT_TRUE(QMetaObject::invokeMethod(&qml, "countItem", Q_RETURN_ARG(QString, text), Q_ARG(int, 4)));
    EXPECT_EQ(text, QStringLiteral("4 cosas"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&qml, "printerOrderNo", Q_RETURN_ARG(QString, text),
                                          Q_ARG(QVariant, QVariant(QStringLiteral("A7")))));
    EXPECT_EQ(text, QStringLiteral("Pedido A7"));
}

TEST(QmlFace, OnePropertyPerPlainMessage) {
    QmlMessages qml;
    const QMetaObject* mo = qml.metaObject();
    EXPECT_EQ(mo->propertyCount() - mo->propertyOffset(), 1117);
}

// A printer station is named by what the shop calls it, once: "Máy in quầy" is not read as
// "Máy in Máy in quầy".
TEST(CataloguePrinterNotice, TheStationsNameIsWrittenOnce) {
    const struct {
        const char* locale;
        const char* station;
        const char* notice;
    } cases[] = {{"vi", "Máy in quầy", "Máy in quầy: mất kết nối — chưa in"},
                 {"en", "Counter printer", "Counter printer: offline — not printed"},
                 {"es", "Impresora de barra", "Impresora de barra: sin conexión — no se imprimió"}};
    for (const auto& c : cases) {
        S::load(QString::fromLatin1(c.locale));
        EXPECT_EQ(S::current().printerOfflineNotPrinted(QString::fromUtf8(c.station)), QString::fromUtf8(c.notice)) << c.locale;
    }
    S::load(QStringLiteral("xx"));
}

}  // namespace
}  // namespace pos::test
