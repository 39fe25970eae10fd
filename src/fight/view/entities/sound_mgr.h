#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "base/singleton.h"
#include "fight/config/tables/show_tables.h"
#include "fight/view/entities/new_entity.h"
#include "platform/engine/audio/audio_source.h"

namespace kavo {

using KavoGame::SoundType;

/// A sound of the fight: an engine object with one audio source, set up from its clip when the load ends. Background
/// music follows the shell's music switch, every other sound its sound switch.
class SoundEntity final : public NewEntity {
public:
    using NewEntity::NewEntity;

    void Update(float fTime, float fDTime) override;
    void InstantiateGameObject(const KavoGame::ResourcePtr& res) override;
    void UpdateBaseInfo(const KavoGame::ResourcePtr& res) override;
    void SetBaseInfo() override { NewEntity::SetBaseInfo(); }
    void Destroy() override;
    /// Switches the source; the record's active flag is left alone and nothing is parked.
    void SetShow(bool bActive, bool bStop) override;

    bool Play();
    /// True stops, false starts again; a switched-off source is left alone.
    bool Stop(bool stop);
    /// Going into the cache ends a fade as its end would: a revived sound must not be faded or taken down by it.
    void Stop() override;
    void SetVolumn(float fVal);
    float GetVolumn() const;
    void SetLoop(bool bLoop);
    bool IsLoop() const;
    bool IsPlaying() const;
    bool GetMute() const;
    float GetSoundLength() const;
    /// Starts the fade that ends in the sound's removal.
    void BeginBgmRemove() { m_bBgmRemove = true; }

    const Ref<engine::AudioSource>& GetAudioSource() const { return m_audioSource; }

private:
    SoundType Type() const { return static_cast<SoundType>(m_entityInfo->m_soundType); }
    void EndBgmRemove();

    bool m_bBgmRemove = false;
    float m_curBgmRemoveTime = 0;
    Ref<engine::AudioSource> m_audioSource;
};

using SoundEntityPtr = std::shared_ptr<SoundEntity>;

/// Plays rows of the sound table as sound entities, sets volumes by kind, fades music out before removing it and
/// removes finished one-shot interface and speech sounds.
class SoundMgr final : public ServerSingleton<SoundMgr> {
public:
    int32_t PlaySound(int32_t soundCsvId, EntityNotify initEnd) {
        return PlaySound(soundCsvId, Vector3(0), std::move(initEnd));
    }
    /// 0 when the row or its resource is missing.
    int32_t PlaySound(int32_t soundCsvId, Vector3 pos, EntityNotify initEnd);
    int32_t Play(int32_t resId, Vector3 pos, const KavoGame::SoundCsvData& data, EntityNotify initEnd);
    /// Sounds started later keep their own volume.
    void SetVolumn(SoundType type, float fVal);
    /// Background music fades out first.
    void Remove(int32_t hid);
    void RemoveLast(int32_t hid);
    void Update(float fTime, float fDTime) override;
    void Destroy() override;

    SoundEntityPtr GetSound(int32_t hid) const { return m_dicSoundEntity.Get(hid, nullptr); }
    size_t Count() const { return m_dicSoundEntity.size(); }

private:
    OrderedMap<int32_t, SoundEntityPtr> m_dicSoundEntity;
    std::vector<SoundEntityPtr> m_tempListEffect;
};

}  // namespace kavo
