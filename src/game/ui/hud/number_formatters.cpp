/*
 * Rewrites a number on a label in place before each drawing. The base class reads and writes the
 * label, while the subclass parses and formats the text.
 */
#include "game/ui/hud/number_formatters.h"

#include "engine/base/format.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(NumberFormatter, FormatFloatText, FormatIntegerText)

void NumberFormatter::Created() { textField = GetComponent<Text>(); }

void NumberFormatter::BeforeRender() {
    if (!textField) return;
    // Unless the label is set in between, the next drawing reads back what is written here.
    if (std::optional<std::string> text = Reformat(textField->text)) textField->text = std::move(*text);
}

std::optional<std::string> FormatFloatText::Reformat(std::string_view text) const {
    const std::optional<double> number = ParseDouble(text);
    if (!number) return std::nullopt;
    // The zeros force digits: 1234.5 becomes 1,234.50.
    return FormatNumber(*number, "###,###,###,###,###,##0.00");
}

std::optional<std::string> FormatIntegerText::Reformat(std::string_view text) const {
    const std::optional<std::int64_t> number = ParseLong(text);
    if (!number) return std::nullopt;
    return Format("{0:###,###,###,###,###,##0}", *number);
}

}  // namespace reef
