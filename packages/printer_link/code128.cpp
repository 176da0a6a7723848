#include "printer_link/code128.h"

#include <array>

namespace pos::printer::Code128 {

namespace {
constexpr int kStartB = 104;
constexpr int kStop = 106;

// Element widths of each symbol value, bar first (the symbol table of the standard).
constexpr std::array<const char*, 107> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312", "231212",
    "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212", "223112", "312131",
    "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121",
    "313121", "211331", "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242", "121142", "121241", "114212",
    "124112", "124211", "411212", "421112", "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",
    "114311", "411113", "411311", "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
}  // namespace

std::vector<int> valuesB(const QString& text) {
    std::vector<int> values{kStartB};
    int check = kStartB;
    int position = 1;
    for (QChar c : text) {
        const int value = int(c.unicode()) - 32;
        values.push_back(value);
        check += position++ * value;
    }
    values.push_back(((check % 103) + 103) % 103);
    values.push_back(kStop);
    return values;
}

std::vector<int> widths(int value) {
    if (value < 0 || value >= int(kPatterns.size())) return {};
    std::vector<int> out;
    for (const char* p = kPatterns[size_t(value)]; *p; ++p) out.push_back(*p - '0');
    return out;
}

std::vector<bool> encodeB(const QString& text) {
    // A character outside code set B would leave a gap in the bars and a barcode that scans as
    // another code: such a text gets no barcode at all (its label still prints the code as text).
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 127) return {};
    std::vector<bool> modules;
    for (int value : valuesB(text)) {
        bool bar = true;
        for (int w : widths(value)) {
            modules.insert(modules.end(), size_t(w), bar);
            bar = !bar;
        }
    }
    return modules;
}

}  // namespace pos::printer::Code128
