/*
 * Tests the state the engine holds for rigid bodies, audio sources, touches, keys and the platform
 * setting. Components are built from JSON and read back through their members. Injected input
 * reaches `Input` with the next `Step`, so a test steps between an injection and its check. The
 * platform test changes a setting and reads `Device` again.
 */
#include "base/settings.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/device.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace kavo::engine {
namespace {

using DeviceState = test::EngineTest;

TEST_F(DeviceState, BodiesKeepTheirSettingsAndForcesButNeverMove) {
    const auto body = Build(R"({"position": [1, 2, 3], "components": [{"type": "Rigidbody", "mass": 2,
        "angular_drag": 0.5, "constraints": 18}]})")
                          ->GetComponent<Rigidbody>();
    EXPECT_EQ(body->Mass(), 2);
    EXPECT_EQ(body->m_angular_drag, 0.5f);
    // The value 18 sets two bits, 16 and 2, read here as a frozen X position and a frozen X
    // rotation. `FreezePosition` is false below because one frozen axis is not enough for it.
    EXPECT_TRUE(body->IsFrozen(RigidbodyConstraints::FreezePositionX));
    EXPECT_TRUE(body->IsFrozen(RigidbodyConstraints::FreezeRotationX));
    EXPECT_FALSE(body->IsFrozen(RigidbodyConstraints::FreezePosition));
    body->AddForce({4, 0, 0});
    body->AddForce({0, 3, 0}, ForceMode::Acceleration);
    body->AddForce({std::nanf(""), 0, 0});
    // The force is divided by the mass, 4 / 2 = 2, while the acceleration of 3 goes in as it is.
    // The vector with a NaN is dropped, or it would spoil the sum.
    EXPECT_EQ(body->AccumulatedAcceleration(), Vector3(2, 3, 0));
    RunFor(1);
    EXPECT_EQ(body->GetNode()->Position(), Vector3(1, 2, 3));
    body->SetMass(0);
    // A mass of 0 is not stored as given, since forces are divided by the mass.
    EXPECT_GT(body->Mass(), 0);
    body->ClearForces();
    EXPECT_EQ(body->AccumulatedAcceleration(), Vector3(0));

    const auto source = Build(R"({"components": [{"type": "AudioSource", "spatial_blend": 1, "min_distance": 2,
        "max_distance": 40, "rolloff_mode": "Linear"}]})")
                            ->GetComponent<AudioSource>();
    EXPECT_EQ(source->m_spatial_blend, 1);
    EXPECT_EQ(source->m_max_distance, 40);
    EXPECT_EQ(source->m_rolloff_mode, AudioRolloffMode::Linear);
}

TEST_F(DeviceState, QuickTapsCountUpOnTheSamePlace) {
    const auto tap = [](Vector2 at) {
        Inject::TouchDown(at);
        Step();
        // The count is read while the finger is down, before the release is injected.
        const int32_t count = Input::Touches().front().m_tap_count;
        Inject::TouchUp(at);
        Step();
        return count;
    };
    EXPECT_EQ(tap({10, 10}), 1);
    EXPECT_EQ(tap({12, 10}), 2);
    EXPECT_EQ(tap({13, 11}), 3);
    EXPECT_EQ(tap({300, 10}), 1);
    // One frame of a whole second puts too much time between the taps, so the same place counts
    // from 1 again.
    Step(1, 1);
    EXPECT_EQ(tap({300, 10}), 1);
}

TEST_F(DeviceState, AxesAndAnyKeyFollowTheKeysAndTheWheel) {
    EXPECT_FALSE(Input::AnyKey());
    Inject::KeyDown(Key::Left);
    Inject::KeyDown(KeyOf('w'));
    Inject::KeyDown(Key::LeftCommand);
    Inject::Wheel(2);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2);
    EXPECT_TRUE(Input::GetKey(Key::LeftCommand));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_THROW(Input::GetAxis("Jump"), Error);
    Inject::KeyDown(Key::Right);
    Step();
    // Left is still held, so -1 and +1 cancel out.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    Step();
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());
}

TEST_F(DeviceState, ThePlatformAndTheEditorFlagAreSettings) {
    EXPECT_EQ(Device::Platform(), PlatformKind::Android);
    EXPECT_TRUE(Device::IsMobilePlatform());
    EXPECT_FALSE(Device::IsEditor());
    settings::Set("device.platform", "Linux");
    EXPECT_EQ(Device::Platform(), PlatformKind::Linux);
    EXPECT_FALSE(Device::IsMobilePlatform());
    EXPECT_FALSE(Device::IsEditor());
    EXPECT_THROW(settings::Set("device.platform", "Amiga"), ContentError) << "an unknown platform stops the start";
    // The rejected value leaves the earlier one in force.
    EXPECT_EQ(Device::Platform(), PlatformKind::Linux);
}

}  // namespace
}  // namespace kavo::engine
