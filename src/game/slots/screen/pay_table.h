#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class CustomSlot;
class Image;
class LayoutGroup;
class Symbol;
class Text;

/// Fills a container with one row for each symbol of a machine.
class PayTableGen : public Component {
public:
    /// What the rows say of symbols that do not pay credits.
    struct Settting {
        std::string textForFreeSpin = "Free Spin";
        std::string textForBonus = "Bonus";
        std::string textForCustom = "Custom";

        DESCRIBE(Settting, FIELDS(textForFreeSpin, textForBonus, textForCustom))
    };

    Ref<CustomSlot> slot;
    Ref<Transform> targetParent;
    Settting setting;

    /// Replaces the rows that are there.
    void Generate();

    DESCRIBE(PayTableGen, FIELDS(slot, targetParent, setting), OPERATIONS(Generate))
};

/// One row of a pay table: a symbol, and what its chains pay before the bet.
class PayTableItem : public Component {
public:
    Ref<CustomSlot> slot;
    Ref<Image> imageMain;
    /// These two are copied into `layout`, and hidden themselves.
    Ref<Text> textChain;
    Ref<Text> textPayout;
    Ref<LayoutGroup> layout;

    void Init(const Symbol& symbol, CustomSlot& machine, const PayTableGen& gen);

    DESCRIBE(PayTableItem, FIELDS(slot, imageMain, textChain, textPayout, layout))

private:
    void AddText(Ref<Text> original, std::string text);
    void ListPays(const Symbol& symbol);
};

}  // namespace reef
