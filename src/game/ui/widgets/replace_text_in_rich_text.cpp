/*
 * Fills numbered placeholders, with one pass over the whole text for each replacement.
 */
#include "game/ui/widgets/replace_text_in_rich_text.h"

#include "engine/base/format.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(ReplaceTextInRichText)

void ReplaceTextInRichText::Started() {
    const Ref<Text> label = GetComponent<Text>();
    if (!label) return;
    // Later passes also see inserted text: a "{1}" inside replacements[0] is filled by the second
    // pass.
    for (std::size_t index = 0; index < replacements.size(); ++index)
        label->text = ReplaceAll(label->text, fmt::format("{{{}}}", index), replacements[index]);
}

}  // namespace reef
