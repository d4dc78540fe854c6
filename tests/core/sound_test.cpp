/*
 * Checks how sounds are played and how the set of clips is inspected. The playing tests follow a
 * sound from its handle to the player behind it, which is reused once free, and log the names of
 * what was really heard. The inspection tests write a table of clip paths, in some cases with
 * generated tones, run CheckSounds and read its errors.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/sound/audio_manager.h"
#include "core/sound/sound_check.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/music.h"
#include "core/sound/sounds/props.h"
#include "core/sound/sounds/voices.h"
#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/temporary_folder.h"
#include "sound/ogg.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Playing : public EngineTest {
protected:
    Playing() {
        // Records the names in the order in which they start, which can differ from the order of
        // the calls.
        Audio::OnPlayed([this](const std::string& name) { heard.push_back(name); });
    }

    std::vector<std::string> heard;
    const Ref<AudioManager> manager = AudioManager::Instance();
};

TEST_F(Playing, APlayerIsFreeThreeFramesAfterItsSoundEnds) {
    const SoundHandle click = PlaySound(Sound::click1), shower = LoopSound(Sound::huasa);
    const Ref<AudioSourceItem> player = click.Item();
    int completions = 0;
    click.OnComplete({manager, [&] { ++completions; }});

    while (click.IsPlaying()) Step();
    // The end is seen only at a frame, hence the tolerance of 0.05 s.
    EXPECT_NEAR(Time::Now(), manager->GetAudioClip(Sound::click1)->seconds, 0.05);
    Step(2);
    // Two frames after the end the player still carries the old name. After the third it is free,
    // and the next sound gets it instead of a new player.
    EXPECT_EQ(player->audioname, "click1");
    Step();
    EXPECT_EQ(PlaySound(Sound::mao).Item(), player);

    Wait(10);
    // The completion belongs to the click, so the later sound on the same player must not trigger
    // it again. Two players are enough for the three sounds.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(shower.IsPlaying(Sound::huasa));
    EXPECT_EQ(manager->SourceItems.size(), 2);
}

TEST_F(Playing, OldHandlesAndRepeatedStopsLeaveThePlayersNextSoundAlone) {
    const SoundHandle first = LoopSound(Sound::huasa);
    const Ref<AudioSourceItem> player = first.Item();
    first.Stop();
    Step(2);
    // Stops a player that is already stopping, and below one that is already free. Neither may
    // leave anything behind that ends the next sound on it.
    player->StopImmediately();
    Step();
    player->StopImmediately();

    const SoundHandle second = LoopSound(Sound::huasa);
    ASSERT_EQ(second.Item(), player);
    // The old handle points at the same player, but its sound is over, so this stop must not reach
    // the second sound.
    first.Stop();
    Wait(1);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(player->audioname, "huasa");
}

TEST_F(Playing, StoppingAllSparesOnlyTheMusic) {
    manager->PlayMusic(Sound::School_Bg);
    const SoundHandle record = PlaySoundAt(Sound::changPian1, {3, 7}, true);
    // Only the x of the place is used; y stays 0.
    EXPECT_EQ(record.Item()->object->XY(), Vec2(3, 0));
    PlaySoundAfter(2, Sound::mao);
    Wait(1);
    // The delayed sound is due at 2 s and this stop comes at 1 s, so it must cancel what is
    // waiting as well. By 3 s it would have been heard.
    manager->StopAllSound();
    Wait(2);
    EXPECT_FALSE(record.IsPlaying());
    EXPECT_TRUE(manager->musicAudioSource->IsPlaying());
    // The music was asked for first but is heard last, because PlayMusic does not start the new
    // piece at once.
    EXPECT_THAT(heard, ElementsAre("changPian1", "School_Bg"));
}

TEST_F(Playing, TheLastChangeOfMusicWins) {
    manager->PlayMusic(Sound::School_Bg);
    Wait(0.3f);
    // At 0.3 s the first piece has not begun yet, so it is replaced without ever being heard.
    manager->PlayMusic(Sound::Home_Bg);
    Wait(1.1f);
    EXPECT_THAT(heard, ElementsAre("Home_Bg"));
    EXPECT_FLOAT_EQ(manager->musicAudioSource->volume, 0.8f);

    manager->PlayMusic(Sound::School_Bg);
    Wait(0.3f);
    // A volume change also counts as the latest wish and drops the waiting School_Bg, so Home_Bg
    // plays on.
    manager->ChangeMusicVolume(1);
    Wait(2);
    EXPECT_EQ(manager->GetNowMusicClipName(), "Home_Bg");
    EXPECT_EQ(manager->musicAudioSource->volume, 1);

    // No sound has the number 66, so there is no clip, and the music falls silent instead of
    // keeping the old piece.
    manager->PlayMusic(static_cast<SoundType>(66));
    Wait(0.6f);
    EXPECT_FALSE(manager->musicAudioSource->IsPlaying());
    EXPECT_EQ(manager->GetNowMusicClipName(), "");
}

TEST_F(Playing, ASoundOfTheOtherLanguageHasNoClip) {
    Write(SoundPathInfo::File(),
          SoundPathInfo{.soundsPathDic_zh = {{"mao", "Sounds/mao"}}, .soundsPathDic_en = {{"gou", "Sounds/gou"}}}
              .ToJson());
    Engine::Host().device.language = platform::Language::chinese;
    // With the device set to Chinese only the first dictionary is searched. A sound listed just
    // for English gives a handle that does not play.
    EXPECT_TRUE(PlaySound(Sound::mao).IsPlaying());
    EXPECT_FALSE(PlaySound(Sound::gou).IsPlaying());
}

TEST_F(Playing, TheCheckFindsMissingAndSharedClips) {
    // Two names lead to one file, and click1 is not listed at all.
    Write(SoundPathInfo::File(), SoundPathInfo{{{"gou", "Sounds/mao"}, {"mao", "Sounds/mao"}}}.ToJson());
    CheckSounds();
    const auto errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("mao is the same audio as gou")));
    EXPECT_THAT(errors, Contains(HasSubstr("click1 has no clip")));
}

/// Clips baked from plain tones into a folder of their own.
class BakedTones : public Playing {
protected:
    // The content folder stays as it was, and only the folder for baked clips is replaced. The
    // temporary folder is a member, so it exists before this body runs.
    BakedTones() { Resources::SetFolders(Resources::ContentFolder(), baked.Path()); }

    void WriteClip(const std::string& name, float loudness, float seconds = 0.5f) {
        bake::sound::Signal signal(size_t(bake::sound::kSampleRate * seconds));
        // A plain sine whose peak is the given loudness. A value above 1 goes beyond full scale,
        // which is how the clipping clip is made.
        for (size_t i = 0; i < signal.size(); ++i) signal[i] = loudness * std::sin(i * 0.05f);
        std::filesystem::create_directories(baked.Path() + "/Sounds");
        std::ofstream(baked.Path() + "/Sounds/" + name + ".ogg") << bake::sound::EncodeOgg({signal});
    }

    const platform::TemporaryFolder baked;
};

TEST_F(BakedTones, TheCheckHearsSilentAndClippingClips) {
    Write(SoundPathInfo::File(),
          SoundPathInfo{{{"gou", "Sounds/hush"}, {"mao", "Sounds/blare"}, {"yang", "Sounds/tone"}}}.ToJson());
    WriteClip("hush", 0.001f);
    WriteClip("blare", 1.5f);
    WriteClip("tone", 0.5f);

    CheckSounds();
    const auto errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("gou is silent")));
    EXPECT_THAT(errors, Contains(HasSubstr("mao clips")));
    EXPECT_THAT(errors, Not(Contains(HasSubstr(": yang "))));
}

TEST_F(BakedTones, TheCheckHearsAnEffectOutOfLineWithTheOthers) {
    // Two decibels either way pass; six do not; a quiet tune is no effect.
    Write(SoundPathInfo::File(), SoundPathInfo{{{"gou", "Sounds/a"},
                                                {"mao", "Sounds/b"},
                                                {"yang", "Sounds/softer"},
                                                {"zhu", "Sounds/louder"},
                                                {"niu", "Sounds/faint"},
                                                {"lu", "Sounds/loud"},
                                                {"SelectRoom_Bg", "Sounds/tune"}}}
                                     .ToJson());
    // The levels lie evenly around 0.2, so that is the common level: 0.1 and 0.4 are 6.0 dB away
    // (20 · log10 of 2), 0.16 and 0.25 only 1.9 dB. The lengths differ on purpose, as a long or
    // short effect must not be judged louder for it.
    WriteClip("a", 0.2f);
    WriteClip("b", 0.2f, 1.5f);
    WriteClip("softer", 0.16f);
    WriteClip("louder", 0.25f);
    WriteClip("faint", 0.1f);
    WriteClip("loud", 0.4f, 0.2f);
    // At 0.05 this would be 12 dB too quiet for an effect, so it passes only because it is treated
    // as music.
    WriteClip("tune", 0.05f, 30);

    CheckSounds();
    const auto errors = TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("niu is 6.0 dB quieter than the other effects")));
    EXPECT_THAT(errors, Contains(HasSubstr("lu is 6.0 dB louder than the other effects")));
    for (const char* fine : {": gou ", ": mao ", ": yang ", ": zhu ", "SelectRoom_Bg"})
        EXPECT_THAT(errors, Not(Contains(HasSubstr(fine)))) << fine;
}

}  // namespace
