#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// Fills the places "{0}", "{1}"... in the text of its object, once.
class ReplaceTextInRichText : public Component {
public:
    std::vector<std::string> replacements;

    DESCRIBE(ReplaceTextInRichText, FIELDS(replacements))

private:
    void Started() override;
};

}  // namespace reef
