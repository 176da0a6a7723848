// The texts that name the maker follow the brand of the build, in every language.
#include "common/utils/brand_texts.h"
#include "common/core/project.h"
#include "generated/s.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

TEST(BrandTexts, EveryTextNamingTheMakerNamesTheBuildsBrand) {
    struct Brand {
        const char* project;
        QString (S::*name)() const;  // the brand as the catalogue writes it in the language
    };
    const Brand brands[] = {
        {"vantorel", &S::vantorel}, {"ombrix", &S::ombrix}, {"peltara", &S::peltaraMerchant}, {"drevik", &S::drevik}};
    const char* words[] = {"Vantorel", "Ombrix", "Peltara", "Drevik"};
    for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
        const S& s = S::load(QString::fromLatin1(lang));
        const QString texts[] = {s.onboardingDesc(), s.receiptWarningInfo(), s.paymentPrivacyLast(),
                                 s.paymentPrivacyFirst(QStringLiteral("1234"), QStringLiteral("REF"))};
        for (const Brand& b : brands) {
            SCOPED_TRACE(std::string(lang) + " " + b.project);
            Project::overrideForTests(QString::fromLatin1(b.project));
            const QString name = (s.*b.name)();
            EXPECT_EQ(brandName(s), name);
            for (const QString& text : texts) {
                const QString shown = brandText(text, s);
                // As many mentions as the catalogue's text has, each of them the build's brand.
                EXPECT_EQ(shown.count(name), text.count(s.ombrix())) << shown.toStdString();
                for (const char* word : words)
                    if (!name.contains(QLatin1String(word))) {
                        EXPECT_FALSE(shown.contains(QLatin1String(word))) << shown.toStdString();
                    }
            }
        }
    }
    // The English sign-in line of a Vantorel build.
    const S& en = S::load(QStringLiteral("en_US"));
    Project::overrideForTests(QStringLiteral("vantorel"));
    EXPECT_EQ(brandText(en.onboardingDesc(), en),
              QStringLiteral("Digital Transformation Solutions - Your gateway to The Vantorel World"));
    Project::resetOverride();
}

}  // namespace
}  // namespace pos
