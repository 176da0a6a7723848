#pragma once
// The edit filter of decimal quantity fields: a text field hands it the value before and after
// each edit and shows what it gives back. Only digits and a decimal mark are taken, the mark a
// point or a comma (a numeric pad types a point whatever the language; quantities have no
// grouping); the part after the first mark is at most `decimalRange` characters long (a second
// mark counts among them), and a lone mark becomes "0." or "0,".
#include <QString>

namespace pos {

// A field's text with its selection (a collapsed selection is the caret) and composing range
// (-1 and -1 when none).
struct TextEditingValue {
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1;
    int composingStart = -1;
    int composingEnd = -1;
    bool operator==(const TextEditingValue&) const = default;
};

class DecimalTextInputFormatter {
public:
    explicit DecimalTextInputFormatter(int decimalRange = 2) : decimalRange_(decimalRange) {}

    int decimalRange() const { return decimalRange_; }

    // A refused edit gives the old text and selection back; the result never has a composing range.
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const;

    // Whether `text` passes the filter as it stands (the rules above, without the "." rewrite).
    bool accepts(const QString& text) const;

private:
    int decimalRange_;
};

}  // namespace pos
