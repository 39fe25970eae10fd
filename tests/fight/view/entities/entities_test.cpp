/*
 * Takes the battle view's entities through their life, from load and placement to caching, revival
 * and destruction, together with the sounds, shader effects, hero photos and sprites of the same
 * view. The fixture registers a few small resources, fetches the managers and steps them in a
 * fixed order. Creating an entity gives a handle at once while its load ends in a later frame, so
 * tests step frames until a condition holds before they look at nodes. The managers are shared
 * singletons, so the destructor has to empty them for the next test.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "fight/config/tables/csv_mgr.h"
#include "fight/host/client.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/effect_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/entities/hero_photo_mgr.h"
#include "fight/view/entities/shader_mgr.h"
#include "fight/view/entities/sound_mgr.h"
#include "fight/view/entities/texture_mgr.h"
#include "fight/view/resources/fight_assets_fixture.h"
#include "fight/view/resources/res_infos_resource.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/static_batching.h"
#include "resources/audio/sound_manager.h"
#include "support/sounds.h"

namespace kavo::test {
namespace {

using namespace KavoGame;

// These are the resource ids that the fixture registers. The sound table below repeats 6101 as
// text, so kMusic and that row have to stay equal.
constexpr int32_t kMonster = 1;
constexpr int32_t kFlash = 2;
constexpr int32_t kGlow = 7;
constexpr int32_t kMusic = 6101;
constexpr int32_t kStudio = 3;
constexpr int32_t kLevel = 8;
// Tests play sound 7001, which is the row's own id; its ResId column leads to the music clip, and
// its Loop column is why the sound later reports that it loops.
constexpr std::string_view kSounds =
    "Id,Type,ResId,Loop,Describe\n0,1,2,3,4\nint,int,int,bool,string\n"
    "7001,3,6101,1,stage music\n";

/// The fixture stage's monster: a box with an animator, and a flash effect; both on the file server.
class Entities : public FightAssetsTest {
protected:
    Entities() {
        const auto add = [this](int32_t id, std::string url, std::string type,
                                std::vector<std::pair<std::string, Bytes>> files) {
            // The last part of the url becomes the resource name, so "fx/fx_flash" gives
            // "fx_flash". Loaded() later finds the resource under this name.
            const std::string name = std::string(AfterLast(url, "/"));
            const ResInfo entry{.nResID = id, .strUrl = url, .strName = name, .iType = type, .m_size = 100};
            for (const auto& [file, bytes] : files)
                AddFightBundle(entry, file, bytes);
            // The same entry is passed once per file, and the monster has five files. Neighbours
            // with equal ids are reduced to one; that is enough because the files of one resource
            // are added in a row.
            m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                        [](const ResInfo& a, const ResInfo& b) { return a.nResID == b.nResID; }),
                            m_entries.end());
        };
        // The root carries the animator and the child "body" the renderer, so the first renderer
        // of a monster is on a child. The bool "attacking" takes the layer from idle to attack
        // and, once cleared, back again. The attack clip loops, so it does not end the state by
        // itself.
        add(kMonster, "model/mo_monster", "ModelInfo",
            {{"mo_monster.node.json",
              R"({"name": "mo_monster", "components": [{"type": "Animator", "controller": "ctl_monster"}],
                  "children": [{"name": "body", "components": [{"type": "MeshRenderer", "material": "mat_body"}]}, {"name": "Shadow"}]})"},
             {"ctl_monster.controller.json",
              R"({"parameters": [{"name": "forward", "type": "Float"}, {"name": "attacking", "type": "Bool"}],
                  "states": [
                    {"name": "idle", "clip": "clip_idle",
                     "transitions": [{"to": "attack", "conditions": [{"parameter": "attacking"}], "duration": 0.1}]},
                    {"name": "attack", "clip": "clip_attack",
                     "transitions": [{"to": "idle", "conditions": [{"parameter": "attacking", "mode": "IfNot"}],
                                      "duration": 0.1}]}]})"},
             {"clip_idle.clip.json", R"({"length": 1, "loop": true})"},
             {"clip_attack.clip.json", R"({"length": 10, "loop": true})"},
             {"mat_body.material.json", R"({"shader": "Unlit/Default"})"}});
        add(kFlash, "fx/fx_flash", "effectInfo", {{"fx_flash.node.json", R"({"name": "fx_flash"})"}});
        add(kGlow, "fx/fx_glow", "effectInfo",
            {{"fx_glow.node.json", R"({"name": "fx_glow", "children": [{"name": "base"}, {"name": "high"}]})"}});
        add(kMusic, "sound/snd_stage", "soundInfo", {{"snd_stage.wav", WavFile(0.5)}});
        add(kStudio, "model/bg_studio", "ModelInfo",
            {{"bg_studio.node.json",
              R"({"name": "bg_studio", "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]})"}});
        // Rock and cliff use the same mesh of three vertices and the same material, which lets
        // them be drawn as one batch.
        add(kLevel, "model/sc_level", "ModelInfo",
            {{"sc_level.node.json",
              R"({"name": "sc_level", "children": [{"name": "scene", "children": [
                  {"name": "rock", "components": [{"type": "MeshRenderer", "mesh": "wedge", "material": "mat_rock"}]},
                  {"name": "cliff", "position": [4, 0, 0],
                   "components": [{"type": "MeshRenderer", "mesh": "wedge", "material": "mat_rock"}]}]}]})"},
             {"wedge.mesh.json", R"({"vertices": [[-1, 0, 0], [-1, 1, 0], [0, 0, 0]], "triangles": [0, 1, 2]})"},
             {"mat_rock.material.json", R"({"shader": "Unlit/Default"})"}});
        // The sprites differ in their x, 0 for the sword and 2 for the shield, which lets a test
        // tell which one an image shows.
        add(4, "ui/ui_icons", "textureInfo",
            {{"ui_icons.atlas.json",
              R"({"texture": "ui_icons_tex", "sprites": [{"name": "sword", "width": 2, "height": 2},
                                                         {"name": "shield", "x": 2, "width": 2, "height": 2}]})"},
             {"ui_icons_tex.png", Picture(4)}});
        Ready();
        CsvMgr& tables = *CsvMgr::CreateInstance(false);
        tables.Init();
        // Without this table the id 7001 would lead to no resource, and the music tests could not
        // start their sound.
        EXPECT_TRUE(tables.GetOrCreateGetCsv(eAC_CsvSoundCfg)->Load(kSounds));
        m_entities = EntityMgr::CreateInstance(true);
        m_sounds = SoundMgr::CreateInstance(true);
    }
    // What uses entities is emptied first. Destroying the sounds puts their entities into the
    // cache, so it has to come before ClearCache, which would otherwise leave them behind.
    ~Entities() override {
        HeroPhotoMgr::CreateInstance(true)->ResetData();
        TextureMgr::CreateInstance(false)->Destroy();
        m_sounds->Destroy();
        m_entities->ClearCache();
        m_entities->Destroy();
        // The switch is static and one test turns the music off, so it is turned on again for the
        // tests that follow.
        SoundManager::SetSoundSwitch(true, true);
    }

    /// One frame of the engine, the resources and the presentation, `seconds` long.
    void Frame(float seconds = static_cast<float>(kFrameTime)) {
        // The engine and the resources go first, so a load that ends in this frame can be seen by
        // the managers updated after them. ShaderMgr is not part of a frame: tests that need
        // shader effects to advance update it themselves.
        Step(1, seconds);
        m_manager->Update(0, seconds);
        m_sounds->Update(0, seconds);
        m_entities->Update(0, seconds);
        HeroPhotoMgr::CreateInstance(true)->Update(0, seconds);
    }
    bool FrameUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so nothing is stepped when it already holds.
        // The limit of 600 frames turns a load that never ends into a failed test instead of a
        // hang.
        for (int frame = 0; frame < 600 && !done(); ++frame)
            Frame();
        return done();
    }

    static EntityBaseInfoPtr Info(int32_t resId) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_resID = resId;
        return info;
    }
    /// A live entity whose load has ended.
    int32_t Spawn(eEntityType type, int32_t resId, int* notices = nullptr) {
        // The lambda keeps a copy of the pointer, so a counter passed in has to live until the
        // load ends. Null means that the caller does not count.
        const int32_t handle = m_entities->CreateEntity(type, Info(resId), [notices](const NewEntityPtr&) {
            if (notices)
                ++*notices;
        });
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns one.
        EXPECT_TRUE(FrameUntil([&] { return m_entities->GetEnity(handle)->IsInited(); }));
        return handle;
    }
    static size_t Instances(std::string_view name) {
        // Only root nodes are counted, by the start of their name, so a copy with a suffix is
        // found but a model placed under a parent is not.
        const std::vector<Ref<Node>> roots = Node::Roots();
        return std::count_if(roots.begin(), roots.end(),
                             [&](const Ref<Node>& root) { return root->Name().starts_with(name); });
    }
    ResourcePtr Loaded(int32_t resId) const {
        return m_manager->m_mapResource.Get(ResInfosResource::GetResInfo(resId)->strName, nullptr);
    }

    EntityMgr* m_entities = nullptr;
    SoundMgr* m_sounds = nullptr;
};

TEST_F(Entities, PlacementGivenWhileLoadingLandsInOrderWhenTheLoadEndsAndHidingParksTheModel) {
    const Ref<Node> anchor = Node::Create("anchor");
    anchor->SetPosition({5, 0, 0});
    struct Case {
        Ref<Node> parent;
        Vector3 position;
    };
    // With a parent the position stays at the parent's origin; the direction and the scale are put back.
    for (const Case& c : {Case{nullptr, {1, 2, 3}}, Case{anchor, {5, 0, 0}}}) {
        const EntityBaseInfoPtr info = Info(kMonster);
        const int32_t handle = m_entities->CreateEntity(eEntityType::eBoneEntity, info, {});
        const NewEntityPtr model = m_entities->GetEnity(handle);
        // The node does not exist yet, so the calls that follow can only be kept and carried out
        // when the load ends.
        ASSERT_FALSE(model->IsInited());
        model->SetPos({1, 2, 3});
        model->SetParent(nullptr, true);
        EXPECT_FALSE(info->m_parent) << "no parent changes nothing";
        // This comes after SetPos, and with the anchor the parent wins: the model ends at (5, 0,
        // 0) and not at the (1, 2, 3) given before.
        model->SetParent(c.parent, true);
        model->SetDirection(90.0f);
        model->SetScale(Vector3(2));
        model->SetOrder(5);
        model->SetLayer(VorelLayer::eEL_Dynamic);
        ASSERT_TRUE(FrameUntil([&] { return model->IsInited(); }));

        const Ref<Node> object = model->GetObject();
        EXPECT_EQ(object->Parent(), c.parent);
        EXPECT_LT(glm::length(object->Position() - c.position), 1e-4);
        EXPECT_NEAR(object->LocalEulerAngles().y, 90, 1e-3);
        EXPECT_EQ(object->LocalScale(), Vector3(2));
        EXPECT_EQ(object->Layer(), 13);
        // The renderer is on the child, so these checks show that layer and sorting order reach
        // below the root.
        const Ref<engine::Renderer> body = model->Renderers().front();
        EXPECT_EQ(body->GetNode()->Layer(), 13);
        EXPECT_EQ(body->m_sorting_order, 5);

        // Hiding moves the model to a fixed far point in world space, also when it has a parent,
        // and turns the renderers off. Showing turns the renderers on again but does not bring the
        // old position back.
        model->SetShow(false, true);
        EXPECT_EQ(object->Position(), Vector3(1000, 0, 1000));
        EXPECT_FALSE(body->IsEnabled());
        model->SetShow(true, true);
        EXPECT_EQ(object->Position(), Vector3(1000, 0, 1000)) << "its owner places it again";
        EXPECT_TRUE(body->IsEnabled());
    }
}

TEST_F(Entities, ColoursAndShadersGoBackToWhatTheyWereBeforeTheFirstChange) {
    const NewEntityPtr model = m_entities->GetEnity(Spawn(eEntityType::eBoneEntity, kMonster));
    const Ref<engine::Material> material = model->Renderers().front()->GetMaterial();
    const Color red{1, 0, 0, 1};
    material->SetColor("_TintColor", red);
    material->SetColor("_Tint", kWhite);
    model->SetColor(kBlack);
    EXPECT_EQ(material->GetColor("_Tint"), kBlack);
    EXPECT_EQ(material->GetColor("_TintColor"), red) << "the colour written is another than the one kept";
    // White stands for a change made after the first SetColor. If the second call recorded again,
    // RestoreColor would bring back white instead of red.
    material->SetColor("_TintColor", kWhite);
    model->SetColor(kBlack);
    model->RestoreColor();
    EXPECT_EQ(material->GetColor("_TintColor"), red) << "recorded once, at the first change";
    EXPECT_EQ(material->GetColor("_Tint"), kBlack);

    const Ref<engine::Shader> own = material->GetShader();
    model->SetShader(eShaderType::eTwinkle, kWhite, 1, false, nullptr);
    // The foreign shader does for shaders what white did for the colour: RemoveShader has to
    // return to the one found at the first SetShader, not to this one.
    material->SetShader(engine::Shader::Define("test/effect"));
    model->SetShader(eShaderType::eTwinkle, kWhite, 1, false, nullptr);
    model->RemoveShader();
    EXPECT_EQ(material->GetShader(), own);
    EXPECT_FALSE(ShaderMgr::CreateInstance(true)->Find(model->GetHandle()));
}

TEST_F(Entities, RespawnedMonsterComesBackFromTheCacheUnderANewHandleAndIsReadyOneFrameLater) {
    int notices = 0;
    const int32_t first = Spawn(eEntityType::eBattleEntity, kMonster, &notices);
    ASSERT_EQ(notices, 1);
    const NewEntityPtr monster = m_entities->GetEnity(first);
    m_entities->SetObjIdOfEntity(first, 77);
    // Removing caches by default. The entity leaves the live list, loses its object id and is
    // parked at the hidden point, but keeps its node.
    m_entities->RemoveEntity(first);
    EXPECT_EQ(m_entities->GetObjIdByEntityId(first), 0);
    EXPECT_EQ(m_entities->CachedCount(kMonster), 1u);
    EXPECT_EQ(monster->GetObject()->Position(), Vector3(1000, 0, 1000));

    const int32_t again =
        m_entities->CreateEntity(eEntityType::eBattleEntity, Info(kMonster), [&](const NewEntityPtr&) { ++notices; });
    // Handles count on even for a revived entity, so whoever still holds the old number does not
    // reach the new monster by it.
    EXPECT_EQ(again, first + 1);
    EXPECT_EQ(m_entities->GetEnity(again), monster);
    // The notice waits for the next frame also when nothing has to be loaded, so the caller has
    // its handle before the callback runs, just as with a real load.
    EXPECT_EQ(notices, 1);
    Frame();
    EXPECT_EQ(notices, 2);
    // One node in the scene and none in the cache mean that the old model was taken over and not
    // copied.
    EXPECT_EQ(Instances("mo_monster"), 1u);
    EXPECT_EQ(m_entities->CachedCount(kMonster), 0u);

    const auto& animator = std::static_pointer_cast<BattleEntity>(monster)->GetAnimator();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(animator->IsEnabled());
    // An enabled flag alone would not prove that the revived animator runs, so its time has to
    // move as well.
    const float before = animator->CurrentState().m_normalized_time;
    Frame(0.25f);
    EXPECT_GT(animator->CurrentState().m_normalized_time, before);
}

TEST_F(Entities, AShaderEffectEndsWithItsHandleAndNeverReachesTheModelRevivedFromTheCache) {
    const int32_t first = Spawn(eEntityType::eBattleEntity, kMonster);
    const NewEntityPtr monster = m_entities->GetEnity(first);
    const Ref<engine::Material> material = monster->Renderers().front()->GetMaterial();
    const Ref<engine::Shader> own = material->GetShader();
    int hidden = 0;
    // A vanishing monster taken down before its fade is over.
    monster->SetShader(eShaderType::eAlphaToHide, kWhite, 0.3f, false, [&] { ++hidden; });
    // No effect shader is loaded in this fixture, so SetShader leaves the material as it was.
    // Setting another one by hand gives the removal something to put back.
    material->SetShader(engine::Shader::Define("test/fade"));
    m_entities->RemoveEntity(first);
    EXPECT_FALSE(ShaderMgr::CreateInstance(true)->Find(first));
    EXPECT_EQ(material->GetShader(), own) << "it is cached with its own shaders";

    const int32_t again = m_entities->CreateEntity(eEntityType::eBattleEntity, Info(kMonster), nullptr);
    ASSERT_EQ(m_entities->GetEnity(again), monster);
    for (int i = 0; i < 30; ++i) {
        // ShaderMgr is stepped by hand next to the normal frame. Had the old fade outlived its
        // handle, its end would call the callback here and raise the counter.
        ShaderMgr::CreateInstance(true)->Update(0, static_cast<float>(kFrameTime));
        Frame();
    }
    EXPECT_EQ(hidden, 0) << "the fade's end does not hide the new monster";
    EXPECT_TRUE(monster->GetActive());
}

TEST_F(Entities, RevivesOnlyAnEntityOfTheAskedTypeAndOtherwiseLoadsANewOne) {
    const int32_t showcase = Spawn(eEntityType::eBoneEntity, kMonster);
    const NewEntityPtr cached = m_entities->GetEnity(showcase);
    m_entities->RemoveEntity(showcase);
    // Both types are built from the same model, so a match by resource id alone would hand out the
    // cached bone entity as a fighter. It stays in the cache until a bone entity is asked for.
    const int32_t fighter = m_entities->CreateEntity(eEntityType::eBattleEntity, Info(kMonster), {});
    EXPECT_NE(m_entities->GetEnity(fighter), cached);
    EXPECT_TRUE(std::dynamic_pointer_cast<BattleEntity>(m_entities->GetEnity(fighter)));
    EXPECT_EQ(m_entities->CachedCount(kMonster), 1u);
    EXPECT_EQ(m_entities->GetEnity(m_entities->CreateEntity(eEntityType::eBoneEntity, Info(kMonster), {})), cached);

    // A type without an entity class gives the handle 0 and a log line.
    EXPECT_EQ(m_entities->CreateEntity(static_cast<eEntityType>(7), Info(kMonster), {}), 0);
    EXPECT_TRUE(m_log.Contains("error eType：7"));
}

TEST_F(Entities, DestroysWhatTheCacheRefusesAndReleasesEveryResource) {
    std::vector<int32_t> handles;
    // The seven effects share one loaded resource and each holds a reference to it, hence the
    // count of 7.
    for (int i = 0; i < 7; ++i)
        handles.push_back(Spawn(eEntityType::eEffectEntity, kFlash));
    const ResourcePtr res = Loaded(kFlash);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->GetRef(), 7);
    // The pointer is kept so that the entity can still be looked at after the manager has let it
    // go.
    const NewEntityPtr seventh = m_entities->GetEnity(handles.back());
    for (const int32_t handle : handles)
        m_entities->RemoveEntity(handle);
    // The cache takes six entities of this resource. The seventh is destroyed and returns its
    // reference, 7 - 1 = 6, while the cached ones go on holding theirs.
    EXPECT_EQ(m_entities->CachedCount(kFlash), 6u);
    EXPECT_FALSE(seventh->GetObject());
    EXPECT_EQ(res->GetRef(), 6);

    // Still loading: destroyed although caching is asked for, and the resource goes back when the load ends.
    int notices = 0;
    const int32_t loading =
        m_entities->CreateEntity(eEntityType::eBoneEntity, Info(kMonster), [&](const NewEntityPtr&) { ++notices; });
    const ResourcePtr model = m_entities->GetEnity(loading)->GetResource();
    m_entities->RemoveEntity(loading);
    EXPECT_TRUE(FrameUntil([&] { return model->GetRef() == 0; }));
    // Both states are accepted: a resource that nobody refers to may still be loaded or already be
    // destroyed when the wait ends.
    EXPECT_TRUE(model->IsLoaded() || model->GetState() == eRS_Destroy);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(Instances("mo_monster"), 0u);
}

TEST_F(Entities, RemovedFromItsOwnReadyNoticeIsDestroyedOnceTheNoticeReturns) {
    // The callback refers to this variable, which gets its value when CreateEntity returns. That
    // works because the notice comes in a later frame.
    int32_t handle = 0;
    handle = m_entities->CreateEntity(eEntityType::eBattleEntity, Info(kMonster),
                                      [&](const NewEntityPtr&) { m_entities->RemoveEntity(handle, false); });
    // These pointers outlive the removal and let the test see that the entity has dropped its node
    // and its resource. With false as the second argument of RemoveEntity it is destroyed and not
    // cached.
    const NewEntityPtr entity = m_entities->GetEnity(handle);
    const ResourcePtr model = entity->GetResource();
    ASSERT_TRUE(FrameUntil([&] { return !m_entities->GetEnity(handle); }));
    Frame();
    EXPECT_FALSE(entity->GetObject());
    EXPECT_FALSE(entity->GetResource());
    EXPECT_EQ(model->GetRef(), 0);
    EXPECT_EQ(Instances("mo_monster"), 0u);
}

TEST_F(Entities, CacheExpiresFromTheNewestEntryAtTheSpeedOfTheListsLength) {
    std::vector<NewEntityPtr> cached;
    std::vector<int32_t> handles;
    for (int i = 0; i < 3; ++i) {
        handles.push_back(Spawn(eEntityType::eEffectEntity, kFlash));
        cached.push_back(m_entities->GetEnity(handles.back()));
    }
    for (const int32_t handle : handles)
        m_entities->RemoveEntity(handle);
    // Only the last entry of the list ages, by the seconds times the number of entries: 20 - 1 * 3
    // = 17. The others stay at 20.
    m_entities->Update(0, 1);
    EXPECT_FLOAT_EQ(cached[2]->m_destoryTime, 17);
    EXPECT_FLOAT_EQ(cached[1]->m_destoryTime, 20);
    // After seven seconds in all the entry is at 20 - 7 * 3 = -1 and is destroyed. The next one
    // has not aged until then.
    for (int i = 0; i < 6; ++i)
        m_entities->Update(0, 1);
    EXPECT_EQ(m_entities->CachedCount(kFlash), 2u);
    EXPECT_FALSE(cached[2]->GetObject());
    EXPECT_FLOAT_EQ(cached[1]->m_destoryTime, 20);
    // With two entries left the speed is two per second, so the new last entry goes from 20 to 18.
    m_entities->Update(0, 1);
    EXPECT_FLOAT_EQ(cached[1]->m_destoryTime, 18);
    EXPECT_FLOAT_EQ(cached[0]->m_destoryTime, 20);

    // Destroy leaves the cached entities alone, so ClearCache is needed to free their nodes.
    m_entities->Destroy();
    EXPECT_EQ(m_entities->CachedCount(kFlash), 2u);
    m_entities->ClearCache();
    EXPECT_FALSE(cached[0]->GetObject());
    EXPECT_EQ(m_entities->GetCahceEntityInfo(), "\n");
}

TEST_F(Entities, BoneEntityRunsItsAnimatorOnlyWhileShown) {
    const auto model =
        std::static_pointer_cast<BoneEntity>(m_entities->GetEnity(Spawn(eEntityType::eBoneEntity, kMonster)));
    model->SetShow(false, true);
    EXPECT_FALSE(model->GetAnimator()->IsEnabled());
    model->SetShow(true, true);
    EXPECT_TRUE(model->GetAnimator()->IsEnabled());
    EXPECT_TRUE(model->HasAnimatorBlendTree);
    // Bones are looked up below the root, so the root's own name finds nothing.
    EXPECT_FALSE(model->GetBone("mo_monster"));
    EXPECT_EQ(model->GetBone("body")->Name(), "body");
}

TEST_F(Entities, TrackedPlayReportsOnceWhenTheLayerLeavesItsStates) {
    const auto model =
        std::static_pointer_cast<BoneEntity>(m_entities->GetEnity(Spawn(eEntityType::eBoneEntity, kMonster)));
    std::vector<int32_t> ends;
    const AnimEndEvent end = [&](AnimActionInfo& play) { ends.push_back(play.completeType); };
    // The play is refused before anything starts, because the controller has no state "jump".
    EXPECT_FALSE(model->PlayAnimatorBool("attacking", true, {"jump"}, 0, true, false, end));
    EXPECT_TRUE(m_log.Contains("没有动画名jump"));
    // A layer that is not tracked refuses the play, also without an end callback, and leaves the parameter alone.
    EXPECT_FALSE(model->PlayAnimatorBool("attacking", true, {}, 2, true, false, nullptr));
    EXPECT_FALSE(model->GetAnimator()->GetBool("attacking"));
    ASSERT_TRUE(model->PlayAnimatorBool("attacking", true, {"attack"}, 0, true, false, end));
    // Not entered yet: a second play of the parameter is refused even when interrupting is allowed.
    EXPECT_FALSE(model->PlayAnimatorBool("attacking", true, {"attack"}, 0, true, false, end));
    // A few frames let the layer pass the blend from idle to attack. The play then counts as
    // entered, and no end is reported while the state holds.
    for (int i = 0; i < 20; ++i)
        Frame();
    ASSERT_EQ(model->curAnimatorActionInfos.At(0).size(), 1u);
    EXPECT_EQ(model->curAnimatorActionInfos.At(0)[0]->step, BoneEntity::PlayAnimStep::InState);
    EXPECT_TRUE(ends.empty());

    // Clearing the parameter lets the controller go back to idle. Leaving the named state is what
    // ends the play, and the single entry in the list shows that the callback ran once.
    model->GetAnimator()->SetBool("attacking", false);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(ends, std::vector<int32_t>{2});
    // The finished play stays in the layer's list, marked as finished, so the list's length does
    // not tell whether something is playing.
    EXPECT_EQ(model->curAnimatorActionInfos.At(0)[0]->step, BoneEntity::PlayAnimStep::Finish);
}

TEST_F(Entities, AnEffectDropsItsHighDetailBelowAHighLevelHost) {
    Node::Create("FightGame")->AddComponent<Client>();
    for (const auto& [level, kept] :
         {std::pair{EnumDeviceLevel::Low, false}, {EnumDeviceLevel::Medium, false}, {EnumDeviceLevel::High, true}}) {
        // The level has to be set before the effect is made. Earlier effects are not removed, so
        // the cache cannot hand out one that was prepared for another level.
        Client::Inst()->_deviceLevel = level;
        const NewEntityPtr effect = m_entities->GetEnity(Spawn(eEntityType::eEffectEntity, kGlow));
        EXPECT_EQ(effect->GetObject()->Find("high")->ActiveSelf(), kept) << static_cast<int32_t>(level);
        EXPECT_TRUE(effect->GetObject()->Find("base")->ActiveSelf());
    }
}

TEST_F(Entities, ALevelModelDrawsItsSceneGeometryAsOneBatchAndOneWithoutSceneIsLogged) {
    const NewEntityPtr level = m_entities->GetEnity(Spawn(eEntityType::eSceneEntity, kLevel));
    const Ref<Node> scene = level->GetObject()->Find("scene");
    ASSERT_TRUE(scene);
    EXPECT_EQ(std::dynamic_pointer_cast<SceneEntity>(level)->StaticRoot(), scene);
    const auto batches = scene->GetComponentsInChildren<engine::CombinedMeshRenderer>();
    ASSERT_EQ(batches.size(), 1u);
    // One batch holds both renderers, and its mesh has the vertices of the two, 2 * 3 = 6.
    EXPECT_EQ(batches[0]->Parts().size(), 2u);
    EXPECT_EQ(batches[0]->CombinedMesh()->m_vertices.size(), 6u);
    // The message must be absent here, or finding it after the next spawn would prove nothing. The
    // studio model has a camera child but no "scene" node.
    EXPECT_FALSE(m_log.Contains("没有scene节点！！！"));

    Spawn(eEntityType::eSceneEntity, kStudio);
    EXPECT_TRUE(m_log.Contains("没有scene节点！！！"));
}

TEST(SpriteEntity, FacesEightDirections) {
    // Each direction covers 45 degrees around its centre, with the lower edge included: 22.4 still
    // gives 1 and 22.5 gives 2. From 337.5 on the circle closes and gives 1 again.
    const std::vector<std::pair<float, int32_t>> cases = {{0, 1},   {22.4f, 1},  {22.5f, 2},  {90, 3},    {270, 7},
                                                          {315, 8}, {337.4f, 8}, {337.5f, 1}, {359.9f, 1}};
    for (const auto& [angle, direction] : cases)
        EXPECT_EQ(SpriteEntity::Angle2Dir8(Vector3(0, angle, 0)), direction) << angle;
    // In C++ it is undefined to convert a float to an integer type that cannot hold it, as with
    // these three. Which direction comes out does not matter, as long as it is one of the eight.
    for (const float angle : {std::numeric_limits<float>::quiet_NaN(), 1e30f, std::numeric_limits<float>::infinity()}) {
        const int32_t direction = SpriteEntity::Angle2Dir8(Vector3(0, angle, 0));
        EXPECT_TRUE(direction >= 1 && direction <= 8) << angle << " gives " << direction;
    }
}

TEST_F(Entities, StageMusicFadesOutOverTwoSecondsWhenRemoved) {
    const int32_t music = m_sounds->PlaySound(7001, {});
    ASSERT_TRUE(FrameUntil([&] { return m_sounds->GetSound(music)->IsInited(); }));
    const SoundEntityPtr sound = m_sounds->GetSound(music);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(sound->IsLoop());
    EXPECT_FLOAT_EQ(sound->GetVolumn(), 0.6f);

    m_sounds->Remove(music);
    // Ten steps of 0.1 s are half of the two seconds, so the volume is 0.6 * 0.5 = 0.3. The entity
    // has to stay alive during the fade, or the music would stop at once.
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_NEAR(sound->GetVolumn(), 0.3f, 1e-4);
    EXPECT_TRUE(m_entities->GetEnity(music));
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    // The handle is the same number in both managers, and both let it go when the fade is over.
    // The entity itself moves to the cache.
    EXPECT_FALSE(m_sounds->GetSound(music));
    EXPECT_FALSE(m_entities->GetEnity(music));
    EXPECT_EQ(m_entities->CachedCount(kMusic), 1u);
    // The full volume is back before the sound is reused; otherwise the next one to revive it
    // would start silent.
    EXPECT_FLOAT_EQ(sound->GetVolumn(), 0.6f);
    EXPECT_FALSE(sound->GetAudioSource()->IsEnabled());
    EXPECT_EQ(m_sounds->PlaySound(0, {}), 0);
}

TEST_F(Entities, StageMusicTornDownWhileFadingComesBackWholeForTheNextStage) {
    const int32_t first = m_sounds->PlaySound(7001, {});
    ASSERT_TRUE(FrameUntil([&] { return m_sounds->GetSound(first)->IsInited(); }));
    const SoundEntityPtr sound = m_sounds->GetSound(first);
    m_sounds->Remove(first);
    // One second of the two has passed, so the sound is torn down at half its volume with the fade
    // still open.
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    m_sounds->Destroy();
    ASSERT_EQ(m_entities->CachedCount(kMusic), 1u);

    const int32_t next = m_sounds->PlaySound(7001, {});
    ASSERT_EQ(m_sounds->GetSound(next), sound) << "the cached music is revived";
    // Three seconds are longer than a whole fade, so a remainder of the old one would have ended
    // the new music within this loop.
    for (int i = 0; i < 30; ++i)
        Frame(0.1f);
    EXPECT_EQ(m_sounds->GetSound(next), sound) << "the old fade does not take the new music down";
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(sound->GetVolumn(), 0.6f);
}

TEST_F(Entities, StageMusicNeverPlaysWhileTheMusicSwitchIsOff) {
    SoundManager::SetSoundSwitch(false, true);
    const int32_t music = m_sounds->PlaySound(7001, {});
    ASSERT_TRUE(FrameUntil([&] { return m_sounds->GetSound(music)->IsInited(); }));
    const SoundEntityPtr sound = m_sounds->GetSound(music);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(sound->IsPlaying());
    // The count of starts is stricter than IsPlaying: it would also catch a sound that began and
    // was stopped again.
    EXPECT_EQ(sound->GetAudioSource()->StartCount(), 0u);
}

TEST_F(Entities, TransparencyEffectsFollowTheirPowerAndKeepTheShaderWhenNoneIsLoaded) {
    const NewEntityPtr model = m_entities->GetEnity(Spawn(eEntityType::eBoneEntity, kMonster));
    const Ref<engine::Material> material = model->Renderers().front()->GetMaterial();
    const Ref<engine::Shader> shader = material->GetShader();
    ShaderMgr& shaders = *ShaderMgr::CreateInstance(true);
    int ends = 0;
    // Alpha after 0.15 s and after 0.3 s of a 0.3 s effect.
    const std::vector<std::tuple<eShaderType, float, float>> cases = {{eShaderType::eAlphaToHalf, 0.5f, 0.5f},
                                                                      {eShaderType::eAlphaToHide, 0.5f, 0.0f}};
    for (const auto& [type, half, whole] : cases) {
        // The counter runs on over both cases, so each case compares with its value from before
        // and expects one more.
        const int endsBefore = ends;
        model->SetShader(type, kWhite, 0.3f, true, [&] { ++ends; });
        EXPECT_EQ(material->GetShader(), shader);
        // Each effect starts from full alpha. The second case shows this, as the first left the
        // material at 0.5.
        EXPECT_FLOAT_EQ(material->GetColor("_TintColor").a, 1);
        // Half of the 0.3 s has passed. Hiding is at 1 - 0.15 / 0.3 = 0.5 and goes on to 0, while
        // the half effect is at 0.5 already and stays there.
        shaders.Update(0, 0.15f);
        EXPECT_NEAR(material->GetColor("_TintColor").a, half, 1e-5);
        EXPECT_EQ(ends, endsBefore);
        shaders.Update(0, 0.15f);
        EXPECT_NEAR(material->GetColor("_TintColor").a, whole, 1e-5);
        EXPECT_EQ(ends, endsBefore + 1);
        // An effect that has run its time is dropped by the manager, so the same handle can start
        // the next one.
        EXPECT_FALSE(shaders.Find(model->GetHandle()));
    }
    EXPECT_EQ(ends, 2);
}

// Gives heroes that differ in their index alone. Model and background are ids that the fixture
// registers, and the times are short enough to be stepped through in a few frames.
KavoGame::HeroShowCsvData Showcase(int32_t index) {
    return {.Index = index,
            .ResId = kMonster,
            .ResScale = Vector3(1),
            .EnterTime = 0.5f,
            .EnterAnimaton = "idle",
            .ExitTime = 0.5f,
            .CamFarPos = Vector3(0, 0, -10),
            .CamNearPos = Vector3(0, 0, -4),
            .CamTurnDuration = 0.2f,
            .BG_ResId = kStudio};
}

TEST_F(Entities, HeroShowcaseShowsOnceModelAndBackgroundAreThereAndDissolvesIntoTheNextHero) {
    HeroPhotoMgr& photos = *HeroPhotoMgr::CreateInstance(true);
    photos.Init();
    // The position counter is static and may have moved on in earlier use, so its value is read
    // here and not assumed. The next photo stands 100 further along x, apart from this one.
    const int32_t firstRoot = EntityPhoto::m_photoPos;
    photos.ShowPhoto(Showcase(1));
    const EntityPhotoPtr first = photos.CurrentPhoto();
    EXPECT_FALSE(first->IsShown());
    ASSERT_TRUE(FrameUntil([&] { return first->IsShown(); }));
    EXPECT_EQ(first->GetPhotoObject()->Position().x, static_cast<float>(firstRoot));
    EXPECT_TRUE(first->GetCamera()->IsEnabled());
    EXPECT_EQ(first->GetBoneEntity()->GetObject()->Parent(), first->GetPhotoObject());

    photos.RotatePhoto(0.5f);
    // A value of 0.5 is half a turn. The absolute value is taken because 180 and -180 degrees are
    // the same rotation.
    EXPECT_NEAR(std::abs(first->GetBoneEntity()->GetRotate().y), 180, 1e-3);
    photos.ChangePhotoView();
    photos.ChangePhotoView();
    for (int i = 0; i < 20; ++i)
        Frame();
    // A distance value of 0 belongs to the near camera position, which is z = -4 in the showcase
    // data.
    EXPECT_FLOAT_EQ(photos.CameraDisValue(), 0);
    EXPECT_NEAR(first->GetCamera()->GetNode()->LocalPosition().z, -4, 1e-4);

    // The old hero dissolves for its exit time before the new one shows; a third request tears both down at once.
    photos.ShowPhoto(Showcase(2));
    const EntityPhotoPtr second = photos.NextPhoto();
    EXPECT_EQ(second->GetPhotoObject()->Position().x, static_cast<float>(firstRoot + 100));
    // One frame is far less than the exit time of 0.5 s, so the first photo has to be there still.
    Frame();
    EXPECT_FALSE(first->IsDestroyed());
    ASSERT_TRUE(FrameUntil([&] { return second->IsShown(); }));
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(photos.CurrentPhoto(), second);
    photos.ShowPhoto(Showcase(3));
    // At this request hero 2 is the current photo and hero 3 the waiting one. Both go, and hero 4
    // is the one photo left.
    photos.ShowPhoto(Showcase(4));
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(photos.PhotoCount(), 1u);
    ASSERT_TRUE(FrameUntil([&] { return photos.CurrentPhoto()->IsShown(); }));
    photos.ResetData();
    EXPECT_EQ(photos.PhotoCount(), 0u);
}

TEST_F(Entities, UiImageShowsTheSpriteOfItsNewestRequestAndTheAtlasIsGivenBack) {
    TextureMgr& textures = *TextureMgr::CreateInstance(false);
    textures.Init();
    const Ref<canvas::Image> image = Node::Create("icon")->AddComponent<canvas::Image>();
    int arrived = 0;
    textures.LoadSprite(image, "ui_icons", "sword", [&] { ++arrived; });
    // Both requests are made before a frame has run. The callbacks add different amounts, so a
    // result of exactly 10 proves that the first one never ran.
    textures.LoadSprite(image, "ui_icons", "shield", [&] { arrived += 10; });
    ASSERT_TRUE(FrameUntil([&] { return arrived != 0; }));
    Frame();
    EXPECT_EQ(arrived, 10);
    ASSERT_TRUE(image->GetSprite());
    // The shield starts at x = 2 in the atlas and the sword at 0, so this tells which sprite
    // arrived.
    EXPECT_EQ(image->GetSprite()->m_rect.Min().x, 2);
    const ResourcePtr atlas = textures.Find(image)->curRes;
    // Two requests were made for the atlas, but the image holds one reference: the replaced
    // request has given its own back.
    EXPECT_EQ(atlas->GetRef(), 1);

    textures.LoadSprite(image, "ui_icons", "sword", {});
    // The image is cleared while a new request is open. The frames that follow give that request
    // time to end, and it must neither set a sprite again nor keep a reference.
    textures.UnloadSprite(image);
    EXPECT_FALSE(image->GetSprite());
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(atlas->GetRef(), 0);
    EXPECT_FALSE(image->GetSprite());
}

}  // namespace
}  // namespace kavo::test
