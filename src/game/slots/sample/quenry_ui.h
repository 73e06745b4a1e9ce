#pragma once

#include "engine/tween/tween.h"
#include "game/slots/screen/base_slot_game_ui.h"

namespace reef {

class AudioMixer;
class Button;
class Image;
class Quenry;
class QuenryShop;
class Slider;
class SymbolHolder;
struct QuenryAssets;

/// The casino's screen: the sounds, banners and pop-ups of a round, and a money text that counts.
class QuenryUI : public BaseSlotGameUI {
public:
    /// What the two backgrounds run through as free spins begin.
    struct Colors {
        Gradient freeSpinBG;
        Gradient freeSpinBGSlot;

        DESCRIBE(Colors, FIELDS(freeSpinBG, freeSpinBGSlot))
    };

    Ref<Quenry> quenry;
    Ref<QuenryShop> shop;
    Colors colors;
    Ref<Text> textLevel;
    Ref<Text> textExp;
    Ref<Image> background;
    Ref<Image> highlightFreeSpin;
    Ref<Image> backgroundSlot;
    Ref<Button> buttonPlay;
    Ref<Slider> sliderExp;
    Ref<GameObject> payTable;
    std::vector<Ref<GameObject>> BGs;
    AssetRef<AudioMixer> mixer;
    int indexBG = 0;

    void Initialize() override;
    void OnActivated() override;
    void OnRoundStart() override;
    void OnReelStart(const ReelInfo& info) override;
    void OnReelStop(const ReelInfo& info) override;
    void OnProcessHit(HitInfo& info) override;
    void OnRoundComplete() override;
    /// The count drives the money text.
    void RefreshMoney() override {}
    void ToggleFreeSpin(bool enable) override;
    bool SetBet(int index) override;
    bool EnableNextLine() override;
    bool DisableCurrentLine() override;

    void RefreshExp();
    void TogglePayTable();
    void ToggleShop();
    void SwitchBG();

    /// 0 to 1, which is -80 to 0 dB.
    void SetVolumeMaster(float volume) { SetVolume("VolumeMaster", volume); }
    void SetVolumeBGM(float volume) { SetVolume("VolumeBGM", volume); }
    void SetVolumeSE(float volume) { SetVolume("VolumeSE", volume); }

    DESCRIBE(QuenryUI,
             FIELDS(quenry, shop, colors, textLevel, textExp, background, highlightFreeSpin, backgroundSlot, buttonPlay,
                    sliderExp, payTable, BGs, mixer, indexBG),
             OPERATIONS(TogglePayTable, ToggleShop, SwitchBG, SetVolumeMaster, SetVolumeBGM, SetVolumeSE),
             INDEX_INTO(indexBG, BGs))

private:
    void Enabled() override;
    void Update() override;

    const QuenryAssets& assets() const;
    void OnAddBalance(const BalanceInfo& info);
    void CountMoney(float duration);
    void ShowTalk(const SymbolHolder& holder);
    Tween ShowWinAnimation(const HitInfo& info, SymbolHolder& holder);
    void Celebrate(int chains, const SymbolHolder& holder);
    void AllowPlay(bool isAllowed);
    bool Acknowledge(bool isAccepted);
    void SetVolume(const std::string& parameter, float volume);

    Tween moneyTween;
    /// The balance as far as the count has got, and what the money text shows.
    int lastBalance = 0;
    std::optional<int> shownBalance;
};

}  // namespace reef
