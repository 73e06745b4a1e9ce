/*
 * Turns the machine's callbacks into sounds, banners, particles and pop-ups, with the base class
 * handling the overridden events as well. Money takes its own path: OnAddBalance starts a tween
 * that moves lastBalance to the real balance, and Update rewrites the text when that number
 * changes. Initialize loads the save and sets lastBalance, so the count starts from the loaded
 * state. The effects of a winning hit join the hit's own sequence, which decides when they play.
 */
#include "game/slots/sample/quenry_ui.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/effects/particle_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/objects/optional_parts.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/sample/quenry.h"
#include "game/slots/sample/quenry_bonus_game.h"
#include "game/slots/sample/quenry_popups.h"
#include "game/slots/sample/quenry_shop.h"
#include "game/slots/sample/quenry_symbol.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {
namespace {

/// Longer chains get a banner and louder sounds.
constexpr int kSmallChain = 3;
// A chain of 4 gets size 160 and a chain of 5 gets 200.
constexpr int kBannerFontSizePerChain = 40;
constexpr int kParticlesPerCharge = 3;
constexpr float kCountTime = 1;
/// The share of a hit's effect within which its win is counted up.
constexpr float kCountShareOfEffect = 0.8f;
constexpr float kPopupRise = 100;
constexpr float kPopupTime = 3;
constexpr float kTintInTime = 0.6f;
constexpr float kTintOutTime = 2;
constexpr float kLineOffPitch = 0.6f;

// Runs the image through the gradient once, or fades it back to white. Running tweens are killed
// first, so that turning free spins off during the tint does not leave two tweens writing the same
// colour.
void Tint(Ref<Image> image, const Gradient& colors, bool enable) {
    if (!image) return;
    KillTweens(*image);
    if (enable) {
        const auto show = [image, colors](float time) { image->color = colors.Evaluate(time); };
        TweenValue(
            *image, [] { return 0.0f; }, show, 1, kTintInTime);
    } else {
        TweenField(*image, &Graphic::color, Color::white, kTintOutTime);
    }
}

}  // namespace

REGISTER(QuenryUI, QuenryUI::Colors)

const QuenryAssets& QuenryUI::assets() const { return quenry->assets; }

// Loading comes first, so that the experience shown is the saved one. The balance listener is
// added after it, so a balance change during loading makes no sound or pop-up here.
void QuenryUI::Initialize() {
    quenry->Load();
    BaseSlotGameUI::Initialize();
    RefreshExp();
    slot->callbacks.onAddBalance.AddListener(this, &QuenryUI::OnAddBalance);
    lastBalance = slot->gameInfo.balance;
    SetShown(shop, false);
    SetShown(quenry->bonusGame, false);
}

void QuenryUI::Enabled() { PlaySound(assets().bgm); }

void QuenryUI::Update() {
    // Text is formatted only when the number has changed. shownBalance starts empty, so the first
    // frame writes the text even for a balance of 0.
    if (shownBalance == lastBalance) return;
    shownBalance = lastBalance;
    ShowText(textMoney, FormatNumber(lastBalance, "N0"));
}

void QuenryUI::RefreshExp() {
    const Quenry::QuenraSlotData& data = quenry->data;
    ShowText(textLevel, std::to_string(data.lv));
    ShowText(textExp, fmt::format("{} / {}", data.exp, data.expNext));
    if (sliderExp) sliderExp->SetValue(Ratio(static_cast<float>(data.exp), static_cast<float>(data.expNext)));
}

void QuenryUI::OnActivated() {
    BaseSlotGameUI::OnActivated();
    if (slot->debug.skipIntro) return;
    PlaySound(assets().audioDemo);
    ShowBanner(assets().tweens.tsIntro1);
    ShowBanner(assets().tweens.tsIntro2);
}

void QuenryUI::OnRoundStart() {
    BaseSlotGameUI::OnRoundStart();
    // During free spins the button is not enabled here.
    if (!slot->modes.isFreeSpin()) AllowPlay(true);
}

void QuenryUI::OnReelStart(const ReelInfo& info) {
    BaseSlotGameUI::OnReelStart(info);
    if (!info.isFirstReel()) return;
    PlaySound(assets().audioSpin);
    PlaySound(assets().audioSpinLoop);
}

void QuenryUI::OnReelStop(const ReelInfo& info) {
    BaseSlotGameUI::OnReelStop(info);
    PlaySound(assets().audioReelStop);
    const bool stopsAll = slot->currentMode().spinMode == SlotMode::SpinMode::ManualStopAll;
    // With ManualStopAll the button is locked as soon as the first reel stops; in the other modes
    // it stays as it was until the last reel stops.
    if ((info.isFirstReel() && stopsAll) || info.isLastReel()) AllowPlay(false);
    if (info.isLastReel() && assets().audioSpinLoop) assets().audioSpinLoop->Stop();
}

void QuenryUI::OnRoundComplete() {
    BaseSlotGameUI::OnRoundComplete();
    if (slot->gameInfo.roundHits == 0) PlaySound(assets().audioLose);
}

void QuenryUI::AllowPlay(bool isAllowed) {
    if (buttonPlay) buttonPlay->interactable = isAllowed;
}

void QuenryUI::OnProcessHit(HitInfo& info) {
    BaseSlotGameUI::OnProcessHit(info);
    // One of the winning cells is picked to speak, so the hit must have at least one.
    ShowTalk(*Random::Pick(info.hitHolders));
    // Joined tweens run side by side, so the cells celebrate together and not in turn.
    for (Ref<SymbolHolder> holder : info.hitHolders) info.sequence.Join(ShowWinAnimation(info, *holder));
}

void QuenryUI::ShowTalk(const SymbolHolder& holder) {
    const Ref<QuenrySymbol> speaker = holder.symbol().As<QuenrySymbol>();
    if (!speaker || !assets().effectBalloon) return;
    Util::InstantiateAt(assets().effectBalloon, slot->transform().parent(), holder.transform())
        .Play(speaker->GetRandomTalk());
}

Tween QuenryUI::ShowWinAnimation(const HitInfo& info, SymbolHolder& holder) {
    // The callback runs later than this call, so it captures the pay type and the chain length by
    // value instead of holding on to the hit.
    return Util::Tween(*this, 0,
                       [this, payType = info.hitSymbol->payType, chains = info.hitChains, cell = Ref(&holder)] {
                           if (payType == Symbol::PayType::Normal) return Celebrate(chains, *cell);
                           PlaySound(assets().audioWinSpecial);
                           ShowBanner(assets().tweens.tsWinSpecial,
                                      Translated(payType == Symbol::PayType::FreesSpin ? "Free Spin!" : "BONUS!"));
                       });
}

void QuenryUI::Celebrate(int chains, const SymbolHolder& holder) {
    const QuenryAssets& show = assets();
    if (show.particlePrize) show.particlePrize->transform().SetPosition(holder.transform().position());
    // The burst grows with the cube of the length beyond 2: a chain of 3 emits 2 particles, 4
    // emits 9 and 5 emits 28. This runs for each winning cell.
    const int beyondPair = chains - 2;
    Util::Emit(show.particlePrize, beyondPair * beyondPair * beyondPair + 1);

    if (chains <= kSmallChain) return PlaySound(show.audioWinSmall);
    // A chain of 4 gets the medium sound, and longer ones get the big sound.
    PlaySound(chains == kSmallChain + 1 ? show.audioWinMedium : show.audioWinBig);
    ShowBanner(show.tweens.tsWin, Format(Translated("{0}-IN-A-ROW!"), chains), kBannerFontSizePerChain * chains);
}

void QuenryUI::ToggleFreeSpin(bool enable) {
    BaseSlotGameUI::ToggleFreeSpin(enable);
    if (const Ref<ParticleSystem> particles = assets().particleFreeSpin) enable ? particles->Play() : particles->Stop();
    Tint(backgroundSlot, colors.freeSpinBGSlot, enable);
    Tint(background, colors.freeSpinBG, enable);
}

// Reacts to each change of the balance, whether a win, a charge or a shop purchase. The hit is
// null when the change does not come from one, and then the pop-up has no hint and the count takes
// its default time.
void QuenryUI::OnAddBalance(const BalanceInfo& info) {
    if (info.amount == 0) return;
    const HitInfo* hit = info.hitInfo;
    if (info.amount < 0) {
        PlaySound(assets().audioPay);
        Util::Emit(assets().particlePay, kParticlesPerCharge);
    } else {
        PlaySound(hit && hit->hitChains > kSmallChain ? assets().audioEarnBig : assets().audioEarnSmall);
    }
    if (assets().effectMoney) {
        Util::InstantiateAt(assets().effectMoney, transform())
            .SetText(info.amount, hit ? Format(Translated("{0} in a row!"), hit->hitChains) : "")
            .Play(kPopupRise, kPopupTime);
    }
    // The count is tied to the hit's effect so that it ends first: an effect of 2 s gives a count
    // of 1.6 s.
    const auto* effect = hit ? slot->effects.GetHitEffect(*hit) : nullptr;
    CountMoney(effect ? effect->duration * kCountShareOfEffect : kCountTime);
}

void QuenryUI::CountMoney(float duration) {
    // Completing the old count puts lastBalance at its target before the next one starts. If 100
    // is counting to 150 when 20 is charged, the number jumps to 150 and then counts to 130. The
    // target is read from the machine, so the text ends on the real balance even after many quick
    // changes.
    moneyTween.Complete();
    moneyTween = TweenField(*this, &QuenryUI::lastBalance, slot->gameInfo.balance, duration);
}

bool QuenryUI::SetBet(int index) { return Acknowledge(BaseSlotGameUI::SetBet(index)); }

bool QuenryUI::EnableNextLine() { return Acknowledge(BaseSlotGameUI::EnableNextLine()); }

bool QuenryUI::DisableCurrentLine() {
    const bool isAccepted = BaseSlotGameUI::DisableCurrentLine();
    if (isAccepted && assets().audioBet) assets().audioBet->pitch = kLineOffPitch;
    return Acknowledge(isAccepted);
}

// Plays the accepting or refusing sound and hands the result on, so the callers can return it
// directly.
bool QuenryUI::Acknowledge(bool isAccepted) {
    PlaySound(isAccepted ? assets().audioBet : assets().audioBeep);
    return isAccepted;
}

void QuenryUI::TogglePayTable() {
    PlaySound(assets().audioClick);
    payTable->SetActive(!payTable->activeSelf());
}

void QuenryUI::ToggleShop() {
    // The shop spends the same balance as the rounds do, so it opens only while the machine is
    // idle.
    if (!slot->isIdle()) return PlaySound(assets().audioBeep);
    shop->Activate();
}

void QuenryUI::SwitchBG() {
    if (BGs.empty()) return;
    BGs.at(indexBG)->SetActive(false);
    // Wraps around: with three backgrounds, index 2 is followed by 0. A single background is
    // switched off and on again.
    indexBG = (indexBG + 1) % static_cast<int>(BGs.size());
    BGs[indexBG]->SetActive(true);
}

void QuenryUI::SetVolume(const std::string& parameter, float volume) {
    // The scale is linear in decibels: a volume of 1 gives 0 dB, and 0.5 gives half of the floor,
    // -40 dB.
    mixer->SetFloat(parameter, AudioMixer::kFloor * (1 - volume));
}

}  // namespace reef
