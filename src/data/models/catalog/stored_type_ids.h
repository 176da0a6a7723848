#pragma once
// The fixed type identifier of every record and enumeration stored in the terminal's boxes. The
// identifiers, field numbers and enumeration bytes are a persistent format: files written by
// earlier runs must keep reading. Each record's stored form lives beside the record.
namespace pos {

namespace typeid_ {
inline constexpr int product = 0;
inline constexpr int productOption = 1;
inline constexpr int itemVisibility = 2;
inline constexpr int productSize = 3;
inline constexpr int linkedProductGroup = 4;
inline constexpr int linkedProduct = 5;
inline constexpr int discountModel = 6;
inline constexpr int productOptionType = 7;
inline constexpr int productType = 8;
inline constexpr int billableProductMetadata = 9;
inline constexpr int posPrinterDevice = 10;
inline constexpr int connectionType = 11;
inline constexpr int billType = 12;
inline constexpr int posDeviceType = 13;
inline constexpr int deviceFontWeight = 14;
inline constexpr int devicePaperSize = 15;
inline constexpr int posPrinterSetting = 16;
inline constexpr int devicePrinterMode = 17;
inline constexpr int printerNumberConsecutive = 18;
inline constexpr int openingHour = 19;
inline constexpr int timeRange = 20;
inline constexpr int productSettingPrice = 21;
inline constexpr int productPriority = 22;
inline constexpr int channel = 23;
inline constexpr int discountAction = 24;
inline constexpr int dpi = 25;
inline constexpr int linkedProductType = 26;
inline constexpr int linkedProductMetadata = 27;
inline constexpr int billableMetadataLog = 28;
inline constexpr int sizePrice = 29;
}  // namespace typeid_

}  // namespace pos
