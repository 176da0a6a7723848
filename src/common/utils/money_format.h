#pragma once
// Amounts in the shop currency. Amounts travel in cents; dollars show "$" before the number and
// two decimals, dong show the grouped whole number, a no-break space and "đ" (no symbol on paper).
// We format ourselves instead of using QLocale currency strings: their grouping and symbols
// differ between Qt versions and from what the receipts and screens must show.
#include <QString>

namespace pos {

struct CurrencyFormat {
    bool hasSymbol = true;
    bool isCent = true;    // the amount is in cents (divided by 100 before formatting)
    bool isPrint = false;  // printed dong amounts carry no symbol
};

// Display text of an amount in the shop currency (read at each call).
QString formatCurrency(double amount, CurrencyFormat options = {});

// A typed amount re-formatted in the shop currency, without symbol and trimmed
// ("1,234.5" -> "1,234.50" in dollars; "1.234" -> "1.234" in dong; "" -> "0.00" / "0").
QString formatInputCurrency(const QString& text);

// Plain text of a value in currency units: dong rounded to a whole number ("13"); dollars the
// shortest text of the value, always with a decimal point ("12.5", "12.0").
QString roundWithCurrency(double value);

// Cents to currency units, rounded to 2 decimals.
double convertDollar(double cents);

// The characters of a typed amount that can be parsed: digits only for dong, digits and the
// last decimal point for dollars.
QString cleanTextInputCurrency(const QString& text);

// Digits and the last decimal point ("1.2.3" -> "12.3", "12." -> "12.", "a.b" -> ".").
QString getOnlyDoubles(const QString& text);

// ASCII digits only.
QString getOnlyNumbers(const QString& text);

// Grouped digits of a non-negative whole number ("1234567", ',' -> "1,234,567").
QString groupDigits(const QString& digits, QChar separator);

// Reads a cleaned amount text; 0 when it does not parse.
double parseAmount(const QString& text);

// A money text as the cashier typed it (shop currency, separators and symbol allowed) in whole
// cents, rounded as `pos::toCents` does; 0 when it does not parse.
double typedAmountCents(const QString& typed);

namespace Ex {
// The value rounded to 2 decimals.
double toPrecision(double value);
// Currency units to cents (a whole number held as a double).
double toCent(double value);
}  // namespace Ex

}  // namespace pos
