/*
 * Plays table-driven sounds as entities whose engine object is a bare node with an audio source.
 * PlaySound looks up the row, Play has the entity manager create the entity and keeps it by
 * handle, and the finished load sets up the source and starts it. SoundMgr::Update clears out
 * finished UI and speech sounds. Background music leaves through a fade: Remove starts it, the
 * entity's own Update lowers the volume, and RemoveLast ends it.
 */
#include "fight/view/entities/sound_mgr.h"

#include "base/console.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "resources/audio/sound_manager.h"

namespace kavo {

namespace {

constexpr float kBgmFadeSeconds = 2;
constexpr float kDefaultVolume = 0.6f;

}  // namespace

// Replaces the base version: the resource supplies a clip rather than an object to copy, so an
// empty node is made for the source. Play on awake is off so that nothing sounds before the clip
// and settings are in place.
void SoundEntity::InstantiateGameObject(const KavoGame::ResourcePtr& res) {
    if (!res || m_object)
        return;
    const std::string name = res->GetResInfo() ? res->GetResInfo()->strName : std::string();
    m_object = Node::Create(name + " " + std::to_string(m_hid));
    m_transform = m_object;
    m_audioSource = m_object->AddComponent<engine::AudioSource>();
    m_audioSource->m_play_on_awake = false;
}

void SoundEntity::UpdateBaseInfo(const KavoGame::ResourcePtr& res) {
    if (!res)
        return;
    const auto sound = std::dynamic_pointer_cast<KavoGame::SoundResource>(res);
    if (m_audioSource) {
        // A resource that is not a sound leaves the source without a clip.
        m_audioSource->SetClip(sound ? sound->GetAudioClip() : nullptr);
        m_audioSource->m_loop = m_entityInfo->m_soundLoop;
        const SoundType type = Type();
        if (type == SoundType::eBG) {
            // Overrides the loop flag just taken from the record, so background music loops
            // whatever its row says.
            m_audioSource->m_loop = true;
            m_audioSource->SetVolume(kDefaultVolume);
        } else if (type == SoundType::eUI) {
            m_audioSource->SetVolume(kDefaultVolume);
        }
        // These types are heard from their place in the scene: fully spatial, without doppler
        // shift, and fading linearly from distance 0 to 60, so about half as loud at 30. Other
        // types ignore position.
        if (type == SoundType::eSceneEffect || type == SoundType::eSpeak) {
            m_audioSource->m_doppler_level = 0;
            m_audioSource->m_spread = 360;
            m_audioSource->m_rolloff_mode = engine::AudioRolloffMode::Linear;
            m_audioSource->m_spatial_blend = 1;
            m_audioSource->m_min_distance = 0;
            m_audioSource->m_max_distance = 60;
        } else {
            m_audioSource->m_spatial_blend = 0;
        }
    }
    // Comes after the source is set up because SetBaseInfo reaches SetShow, which may already
    // start playback. If the player's setting disabled the source there, the Play below does
    // nothing.
    SetBaseInfo();
    Play();
}

void SoundEntity::SetShow(bool bActive, bool /*bStop*/) {
    // Music and other sounds obey separate player settings. A setting that is off wins over
    // bActive, and turning it on again has no effect here until the next SetShow.
    const bool allowed = Type() == SoundType::eBG ? SoundManager::IsMusicOn() : SoundManager::IsSoundOn();
    if (!allowed) {
        if (m_audioSource)
            m_audioSource->SetEnabled(false);
        return;
    }
    if (!m_audioSource)
        return;
    m_audioSource->SetEnabled(bActive);
    if (bActive)
        Play();
}

// True means only that a source exists, not that it sounds. A clip already playing is not
// restarted.
bool SoundEntity::Play() {
    if (!m_object || !m_audioSource)
        return false;
    if (m_audioSource->IsEnabled() && !m_audioSource->m_mute && !m_audioSource->IsPlaying())
        m_audioSource->Play();
    return true;
}

// Controls playback only and, with false, calls the source's Play without first checking whether
// it is playing. The overload without a parameter is the one that starts the cache time.
bool SoundEntity::Stop(bool stop) {
    if (!m_object || !m_audioSource)
        return false;
    if (!m_audioSource->IsEnabled())
        return true;
    if (stop)
        m_audioSource->Stop();
    else
        m_audioSource->Play();
    return true;
}

// The record takes the value even when there is no source yet, while GetVolumn reads the source
// and gives 0 without one.
void SoundEntity::SetVolumn(float fVal) {
    m_entityInfo->m_soundVolume = fVal;
    if (m_object && m_audioSource)
        m_audioSource->SetVolume(fVal);
}

float SoundEntity::GetVolumn() const {
    return m_object && m_audioSource ? m_audioSource->Volume() : 0;
}

void SoundEntity::SetLoop(bool bLoop) {
    if (m_object && m_audioSource)
        m_audioSource->m_loop = bLoop;
}

bool SoundEntity::IsLoop() const {
    return m_object && m_audioSource && m_audioSource->m_loop;
}

bool SoundEntity::IsPlaying() const {
    return m_object && m_audioSource && m_audioSource->IsPlaying();
}

bool SoundEntity::GetMute() const {
    return m_object && m_audioSource && m_audioSource->m_mute;
}

float SoundEntity::GetSoundLength() const {
    return m_object && m_audioSource && m_audioSource->Clip() ? m_audioSource->Clip()->Length() : 0;
}

void SoundEntity::Update(float fTime, float fDTime) {
    NewEntity::Update(fTime, fDTime);
    if (!m_bBgmRemove)
        return;
    m_curBgmRemoveTime += fDTime;
    if (m_curBgmRemoveTime < kBgmFadeSeconds) {
        // The factor 0.5 is one over the fade length of 2 seconds, so the two must change
        // together. After 1 second the volume is 0.3, half of 0.6.
        SetVolumn(Lerp(kDefaultVolume, 0.0f, m_curBgmRemoveTime * 0.5f));
        return;
    }
    // The fade state and volume are reset before the removal, so an entity that is revived later
    // starts neither silent nor still fading.
    EndBgmRemove();
    SoundMgr::CreateInstance(true)->RemoveLast(m_hid);
}

void SoundEntity::EndBgmRemove() {
    m_curBgmRemoveTime = 0;
    m_bBgmRemove = false;
    SetVolumn(kDefaultVolume);
}

// Cancels a running fade, which would otherwise go on in the next use and remove that sound.
void SoundEntity::Stop() {
    NewEntity::Stop();
    if (m_bBgmRemove)
        EndBgmRemove();
}

void SoundEntity::Destroy() {
    NewEntity::Destroy();
    // If the base only postponed the destruction, the source is kept; the end of the load calls
    // Destroy again and it is released then.
    if (!m_bNeedLoadResource)
        m_audioSource = {};
}

// Returns the entity handle, or 0 when nothing was started: id 0, no table, no such row, or a row
// with resource 0.
int32_t SoundMgr::PlaySound(int32_t soundCsvId, Vector3 pos, EntityNotify initEnd) {
    if (soundCsvId == 0)
        return 0;
    const auto* table =
        KavoGame::CsvMgr::CreateInstance(false)->GetCsv<KavoGame::CsvSoundCfg>(KavoGame::eAC_CsvSoundCfg);
    if (!table)
        return 0;
    const KavoGame::SoundCsvData* row = table->GetData(soundCsvId);
    if (!row) {
        console::Log("音效表无此音乐：" + std::to_string(soundCsvId));
        return 0;
    }
    return Play(row->ResourceID, pos, *row, std::move(initEnd));
}

int32_t SoundMgr::Play(int32_t resId, Vector3 pos, const KavoGame::SoundCsvData& data, EntityNotify initEnd) {
    if (resId == 0)
        return 0;
    const auto info = std::make_shared<EntityBaseInfo>();
    info->m_resID = resId;
    info->m_soundType = data.type;
    info->m_soundLoop = data.Loop;
    info->m_ilayer = static_cast<int32_t>(VorelLayer::eEL_Sound);
    info->m_vPos = pos;
    EntityMgr& entities = *EntityMgr::CreateInstance(true);
    const int32_t hid = entities.CreateEntity(eEntityType::eSoundEntity, info, std::move(initEnd));
    // Registered here so that the volume, clean-up and shutdown passes reach the sound; an entity
    // of another type is left out.
    if (const auto sound = std::dynamic_pointer_cast<SoundEntity>(entities.GetEnity(hid)))
        m_dicSoundEntity.Set(hid, sound);
    return hid;
}

// Changes the sounds that exist now. Ones started later get their volume from their own setup.
void SoundMgr::SetVolumn(SoundType type, float fVal) {
    for (const auto& [hid, sound] : m_dicSoundEntity)
        if (sound->GetEntityBaseInfo()->m_soundType == static_cast<int32_t>(type))
            sound->SetVolumn(fVal);
}

void SoundMgr::Remove(int32_t hid) {
    const SoundEntityPtr sound = GetSound(hid);
    if (!sound || !EntityMgr::CreateInstance(true)->GetEnity(hid))
        return;
    // Background music stays registered while it fades, and its own Update calls RemoveLast at the
    // end. Everything else goes at once.
    if (sound->GetEntityBaseInfo()->m_soundType == static_cast<int32_t>(SoundType::eBG))
        sound->BeginBgmRemove();
    else
        RemoveLast(hid);
}

void SoundMgr::RemoveLast(int32_t hid) {
    EntityMgr::CreateInstance(true)->RemoveEntity(hid, true);
    m_dicSoundEntity.Remove(hid);
}

void SoundMgr::Update(float /*fTime*/, float /*fDTime*/) {
    m_tempListEffect.clear();
    for (const auto& [hid, sound] : m_dicSoundEntity)
        if (sound->IsInited())
            m_tempListEffect.push_back(sound);
    // Works on a copy because Remove erases from the map that the first loop walks. The copied
    // pointers also keep the entities alive during the pass.
    for (const SoundEntityPtr& sound : m_tempListEffect) {
        const auto type = static_cast<SoundType>(sound->GetEntityBaseInfo()->m_soundType);
        // Looping sounds, scene effects and background music are not cleared here and stay until
        // someone removes them.
        if ((type == SoundType::eUI || type == SoundType::eSpeak) && !sound->IsLoop() && !sound->IsPlaying())
            Remove(sound->GetHandle());
    }
    m_tempListEffect.clear();
}

void SoundMgr::Destroy() {
    // The handles are copied first, since the loop erases from the map. Background music is cut
    // off here without its fade.
    const std::vector<int32_t> handles = m_dicSoundEntity.Keys();
    for (const int32_t hid : handles) {
        m_dicSoundEntity.Remove(hid);
        EntityMgr::CreateInstance(true)->RemoveEntity(hid, true);
    }
    m_dicSoundEntity.Clear();
}

}  // namespace kavo
