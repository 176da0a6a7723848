#pragma once
// The languages the audit screens are drawn in: the locale and the message catalogue's tag.
namespace pos::inventory {

struct AuditLanguage {
    const char* code;
    const char* tag;
};
inline constexpr AuditLanguage kAuditLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

}  // namespace pos::inventory
