#include "common/utils/image_utils.h"
#include "common/utils/phone_utils.h"
#include "common/utils/string_utils.h"
#include "common/utils/validator.h"

#include <gtest/gtest.h>
#include <QVariantList>
#include <QVariantMap>

namespace pos {
namespace {

TEST(USPhone, TenDigitsFormattedOthersUnchanged) {
    const std::vector<std::pair<QString, QString>> cases{{"555 123 4567", "(555)-123-4567"},
                                                         {"555-123-4567", "(555)-123-4567"},
                                                         {"(555) 123.4567", "(555)-123-4567"},
                                                         {"5551234567", "(555)-123-4567"},
                                                         {"(555)-123-4567", "(555)-123-4567"},
                                                         {"15551234567", "15551234567"},
                                                         {"555 1234", "555 1234"},
                                                         {"", ""},
                                                         {"abc", "abc"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(formatUSPhoneNumber(in), out) << in.toStdString();
}

TEST(PhoneValidation, MaskedNumberSearchedAnywhere) {
    EXPECT_EQ(Validator::validateMobile(QString()), std::nullopt);
    EXPECT_EQ(Validator::validateMobile(std::nullopt), std::nullopt);
    EXPECT_EQ(Validator::validateMobile(QStringLiteral("5551234567")), QStringLiteral("Please enter a valid phone number"));
    EXPECT_EQ(Validator::validateMobile(QStringLiteral("(555)-123-456")), QStringLiteral("Please enter a valid phone number"));
    EXPECT_EQ(Validator::validateMobile(QStringLiteral("tel (555)-123-4567 home")), std::nullopt);
    EXPECT_TRUE(ValidatingUtils::isPhoneNumber(QStringLiteral("(555)-123-4567")));
    EXPECT_FALSE(ValidatingUtils::isPhoneNumber(QStringLiteral("(555) 123-4567")));
}

TEST(EmailValidation, CasesOfTheAddressGrammar) {
    const std::vector<std::pair<QString, bool>> cases{{"john.doe@example.com", true},
                                                      {"JOHN.DOE@EXAMPLE.COM", true},
                                                      {"a@b.co", true},
                                                      {"x+tag@mail.example.org", true},
                                                      {"\"quoted name\"@example.com", true},
                                                      {"nguyễn@ví-dụ.vn", true},
                                                      {"user@example.c0", false},
                                                      {"user@example.1", false},
                                                      {"user@example", false},
                                                      {"user@@example.com", false},
                                                      {"user.@example.com", false},
                                                      {".user@example.com", false},
                                                      {"user@-example.com", false},
                                                      {"user@example.com\n", false},
                                                      {"user name@example.com", false},
                                                      {"", false}};
    for (const auto& [text, ok] : cases) EXPECT_EQ(ValidatingUtils::isEmail(text), ok) << text.toStdString();
    EXPECT_EQ(Validator::emailFormat(QString()), QStringLiteral("Invalid email address"));
    EXPECT_EQ(Validator::emailFormat(QStringLiteral("   ")), QStringLiteral("Invalid email address"));
    EXPECT_EQ(Validator::emailFormat(std::nullopt), QStringLiteral("Invalid email address"));
    EXPECT_EQ(Validator::emailFormat(QStringLiteral("Shop@Example.COM")), std::nullopt);
    EXPECT_EQ(Validator::emailFormat(QStringLiteral("shop@example.co2")), QStringLiteral("Invalid email address"));
}

TEST(RequiredValidation, EmptyKinds) {
    const QString error = QStringLiteral("Not be empty");
    EXPECT_EQ(Validator::required(QVariant()), error);
    EXPECT_EQ(Validator::required(QVariant(QStringLiteral("  \t"))), error);
    EXPECT_EQ(Validator::required(QVariant(QVariantList{})), error);
    EXPECT_EQ(Validator::required(QVariant(QVariantMap{})), error);
    EXPECT_EQ(Validator::required(QVariant(QStringLiteral(" x "))), std::nullopt);
    EXPECT_EQ(Validator::required(QVariant(0)), std::nullopt);
    EXPECT_EQ(Validator::required(QVariant(QVariantList{1})), std::nullopt);
    EXPECT_EQ(Validator::required(std::optional<QString>()), error);
    EXPECT_EQ(Validator::required(std::optional<QString>(QStringLiteral("a"))), std::nullopt);
}

TEST(IpValidation, FourNumbersUpTo255) {
    const std::vector<std::pair<QString, bool>> cases{{"192.168.001.010", true}, {"10.0.0.1", true},    {"255.255.255.255", true},
                                                      {"0.0.0.0", true},         {"256.1.1.1", false},  {"1.1.1", false},
                                                      {"1.1.1.1 ", false},       {" 1.1.1.1", false},   {"1.1.1.1\n", false},
                                                      {"1.1.1.1.1", false},      {"0001.1.1.1", false}, {"a.b.c.d", false}};
    for (const auto& [text, ok] : cases) EXPECT_EQ(Validator::ip(text), ok) << text.toStdString();
}

TEST(Diacritics, VietnameseNamesCleaned) {
    const std::vector<std::pair<QString, QString>> cases{{"Nguyễn Văn Đức", "Nguyen Van Duc"},
                                                         {"Trần Thị Ánh Tuyết", "Tran Thi Anh Tuyet"},
                                                         {"Phở bò đặc biệt", "Pho bo dac biet"},
                                                         {"ĐÀ NẴNG", "DA NANG"},
                                                         {"Hồ Chí Minh", "Ho Chi Minh"},
                                                         {"Café crème", "Cafe creme"},
                                                         {"Muñoz", "Munoz"},
                                                         {"plain", "plain"},
                                                         {"", ""},
                                                         // Letters that carry their mark in themselves, spelled in ASCII.
                                                         {"Søren Łukasz", "Soren Lukasz"},
                                                         {"Straße Æble œuvre", "Strasse AEble oeuvre"},
                                                         {"þór ðá", "thor da"},
                                                         // Other scripts, punctuation and symbols stay as they are.
                                                         {"Phở – 5 €", "Pho – 5 €"},
                                                         {"東京 ラーメン", "東京 ラーメン"},
                                                         {"“Bún”", "“Bun”"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(removeDiacritics(in), out) << in.toStdString();
}

TEST(SearchKey, BlanksRemovedLowerNoAccents) {
    EXPECT_EQ(PhoneNumberStringExt::clean(QStringLiteral("Nguyễn Văn  ĐỨC")), "nguyenvanduc");
    EXPECT_EQ(PhoneNumberStringExt::clean(QStringLiteral("Bánh\tMì")), "banh\tmi");
    EXPECT_EQ(PhoneNumberStringExt::compare(QStringLiteral("Đà"), QStringLiteral("Da")), 0);
    EXPECT_LT(PhoneNumberStringExt::compare(QStringLiteral("Ánh"), QStringLiteral("Bình")), 0);
    EXPECT_LT(PhoneNumberStringExt::compare(QStringLiteral("Z"), QStringLiteral("a")), 0);  // by character codes
}

TEST(SplitByLength, TrimmedPiecesEmptyDropped) {
    EXPECT_EQ(PhoneNumberStringExt::splitByLength(QStringLiteral("abcdefgh"), 3), (QStringList{"abc", "def", "gh"}));
    EXPECT_EQ(PhoneNumberStringExt::splitByLength(QStringLiteral("ab    cd"), 3), (QStringList{"ab", "cd"}));
    EXPECT_EQ(PhoneNumberStringExt::splitByLength(QString(), 3), QStringList{});
    EXPECT_EQ(PhoneNumberStringExt::splitByLength(QStringLiteral("ab"), 0), (QStringList{"a", "b"}));
}

TEST(FirstCharacter, IndexLetterOfNames) {
    const std::vector<std::pair<QString, QString>> cases{{"  élan", "É"}, {"anh", "A"}, {"đức", "Đ"}, {"9 lives", "9"},
                                                         {"#tag", "#"},   {"", "#"},    {"   ", "#"}, {"😀 smile", "#"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(StringUtils::getFirstCharacter(in), out) << in.toStdString();
}

TEST(ImageAddresses, Base64AndResourcePaths) {
    EXPECT_TRUE(ImageUtils::isBase64Image(QStringLiteral("data:image/png;base64,aGVsbG8=")));
    EXPECT_FALSE(ImageUtils::isBase64Image(QStringLiteral("data:image/png;base64,@@@")));
    EXPECT_FALSE(ImageUtils::isBase64Image(QStringLiteral("data:image/;base64,aGVsbG8=")));
    EXPECT_FALSE(ImageUtils::isBase64Image(QStringLiteral("data:text/plain;base64,aGVsbG8=")));
    EXPECT_FALSE(ImageUtils::isBase64Image(std::nullopt));
    EXPECT_EQ(getImageUrl(QStringLiteral("img/a.png"), QStringLiteral("https://cdn.example")), "https://cdn.example/img/a.png");
    EXPECT_EQ(getImageUrl(QStringLiteral("/img/a.png"), QStringLiteral("https://cdn.example")), "https://cdn.example//img/a.png");
    EXPECT_EQ(getImageUrl(QStringLiteral("https://x.example/a.png"), QStringLiteral("https://cdn.example")),
              "https://x.example/a.png");
}

TEST(Colors, HexTexts) {
    EXPECT_EQ(StringColorExtension::toColor(QStringLiteral("#FF5722")), 0xFFFF5722u);
    EXPECT_EQ(StringColorExtension::toColor(QStringLiteral(" ff5722 ")), 0xFFFF5722u);
    EXPECT_EQ(StringColorExtension::toColor(QStringLiteral("80FF5722")), 0x80FF5722u);
    EXPECT_EQ(StringColorExtension::toColor(QStringLiteral("#FFF")), std::nullopt);
    EXPECT_EQ(StringColorExtension::toColor(QStringLiteral("GG5722")), std::nullopt);
    EXPECT_EQ(StringColorExtension::toColor(QStringLiteral("##FF5722")), std::nullopt);
}

TEST(LanguageNames, KnownCodesOnly) {
    EXPECT_EQ(Utils::languageName(QStringLiteral("en")), "English");
    EXPECT_EQ(Utils::languageName(QStringLiteral("vi")), "Vietnamese");
    EXPECT_EQ(Utils::languageName(QStringLiteral("fr")), "");
}

}  // namespace
}  // namespace pos
