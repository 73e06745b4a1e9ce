/*
 * Bundles the references to sounds, banners, particles and pop-ups that the screen, the shop and
 * the bonus round read through Quenry. Pop-ups and banners are templates: a use copies one and the
 * copy destroys itself, so the reference stays good for the next use. Sounds and particle systems
 * are played in place and shared by their users.
 */
#pragma once

#include "engine/scene/describe.h"

namespace reef {

class AudioSource;
class ParticleSystem;
class QuenryEffectBalloon;
class QuenryEffectMoney;
class TweenSprite;

/// The sounds and effects of the sample game. A casino goes without those that it leaves empty.
struct QuenryAssets {
    struct Tweens {
        Ref<TweenSprite> tsBonus;
        Ref<TweenSprite> tsIntro1;
        Ref<TweenSprite> tsIntro2;
        Ref<TweenSprite> tsWin;
        Ref<TweenSprite> tsWinSpecial;

        DESCRIBE(Tweens, FIELDS(tsBonus, tsIntro1, tsIntro2, tsWin, tsWinSpecial))
    };

    Tweens tweens;
    Ref<AudioSource> bgm;
    Ref<AudioSource> audioDemo;
    Ref<AudioSource> audioEarnSmall;
    Ref<AudioSource> audioEarnBig;
    Ref<AudioSource> audioPay;
    Ref<AudioSource> audioSpin;
    // Runs from the start of the first reel until the last reel stops.
    Ref<AudioSource> audioSpinLoop;
    Ref<AudioSource> audioReelStop;
    Ref<AudioSource> audioClick;
    Ref<AudioSource> audioWinSmall;
    Ref<AudioSource> audioWinMedium;
    Ref<AudioSource> audioWinBig;
    Ref<AudioSource> audioLose;
    Ref<AudioSource> audioBet;
    Ref<AudioSource> audioImpact;
    Ref<AudioSource> audioBeep;
    Ref<AudioSource> audioBonus;
    Ref<AudioSource> audioWinSpecial;
    Ref<AudioSource> audioSpinBonus;
    Ref<ParticleSystem> particlePay;
    // One system serves all the cells, so it is moved to the winning cell before it emits.
    Ref<ParticleSystem> particlePrize;
    Ref<ParticleSystem> particleFreeSpin;
    // Copied for each pop-up; playing the referenced object itself would destroy it.
    Ref<QuenryEffectMoney> effectMoney;
    Ref<QuenryEffectBalloon> effectBalloon;

    DESCRIBE(QuenryAssets,
             FIELDS(tweens, bgm, audioDemo, audioEarnSmall, audioEarnBig, audioPay, audioSpin, audioSpinLoop,
                    audioReelStop, audioClick, audioWinSmall, audioWinMedium, audioWinBig, audioLose, audioBet,
                    audioImpact, audioBeep, audioBonus, audioWinSpecial, audioSpinBonus, particlePay, particlePrize,
                    particleFreeSpin, effectMoney, effectBalloon))
};

// Both do nothing for an empty reference.

void ShowBanner(Ref<TweenSprite> banner);
/// A `fontSize` of 0 is the banner's own.
void ShowBanner(Ref<TweenSprite> banner, const std::string& text, int fontSize = 0);

}  // namespace reef
