/*
 * Builds a pay table by copying the skin's row object once for each symbol, in the order of the
 * symbol manager. Generate clears the old rows, then Init gives each new row its picture and fills
 * its layout with copies of two template texts.
 */
#include "game/slots/screen/pay_table.h"

#include "engine/widgets/image.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/text.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {

REGISTER(PayTableGen, PayTableGen::Settting, PayTableItem)

void PayTableGen::Generate() {
    if (!targetParent) return;
    // Validating a machine that is in play would change the symbols in its window.
    if (!slot->isInitialized) slot->Validate();
    Util::DestroyChildren<PayTableItem>(*targetParent);
    for (Ref<Symbol> symbol : slot->symbolManager->symbols) {
        Util::InstantiateAt(slot->skin->paytableItem, targetParent).Init(*symbol, *slot, *this);
    }
}

void PayTableItem::Init(const Symbol& symbol, CustomSlot& machine, const PayTableGen& gen) {
    // Set before the switch, because ListPays takes the reel count from it.
    slot = machine;
    imageMain->sprite = symbol.sprite;
    switch (symbol.payType) {
        case Symbol::PayType::Normal: ListPays(symbol); break;
        case Symbol::PayType::FreesSpin: AddText(textChain, gen.setting.textForFreeSpin); break;
        case Symbol::PayType::Bonus: AddText(textChain, gen.setting.textForBonus); break;
        case Symbol::PayType::Custom: AddText(textChain, gen.setting.textForCustom); break;
    }
    // The templates are hidden last, so that the copies above are made while they are still as
    // designed.
    textChain->gameObject().SetActive(false);
    textPayout->gameObject().SetActive(false);
}

void PayTableItem::ListPays(const Symbol& symbol) {
    // No chain is longer than the reels: five pays on three reels list chains 1 to 3.
    const int longest = std::min(slot->reelCount(), static_cast<int>(symbol.pays.size()));
    for (int chains = 1; chains <= longest; ++chains) {
        const int pay = symbol.GetPayAmount(chains);
        // Pays of 0, 0, 5, 20, 100 on five reels add the texts 3, 5, 4, 20, 5, 100 in that order.
        if (pay == 0) continue;
        AddText(textChain, std::to_string(chains));
        AddText(textPayout, std::to_string(pay));
    }
}

void PayTableItem::AddText(Ref<Text> original, std::string text) {
    Util::InstantiateAt(original, layout->transform()).text = std::move(text);
}

}  // namespace reef
