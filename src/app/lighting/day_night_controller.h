#pragma once

#include "platform/engine/render/lighting.h"

namespace kavo {

/// Swings the time of day from night (0) to day (1) and back in steps of a second, and blends the ambient light, the
/// fog and the shaders' "_DayNightColor" by it. The default colours count to 255; scenes normally set their own.
class DayNightCycle : public engine::Component {
public:
    void UpdateCycle();
    /// Applies the colours of `currentTimeOfDay`.
    virtual void UpdateFX();

    void OnStart() override;

    /// One way takes the sum of these three.
    float updateDayRateInSeconds = 60;
    float updateAllDayRateInSeconds = 120;
    float updateNightRateInSeconds = 60;
    float currentTimeOfDay = 0;
    Color ambientDayColor{156, 156, 156, 255};
    Color ambientNightColor{39, 67, 106, 255};
    Color fogDayColor{215, 242, 255, 255};
    Color fogNightColor{15, 47, 80, 255};
    Color goDayColor{215, 242, 255, 255};
    Color goNightColor{15, 47, 80, 255};

protected:
    /// How far towards day the colours are, and by what the two ends of a light's range are multiplied.
    struct Daylight {
        float m_blend = 1;
        float m_least_factor = 1;
        float m_greatest_factor = 1;
    };
    Daylight CurrentDaylight() const;

private:
    float SecondsInFullDay() const;

    /// The direction of the swing.
    float flag = 1;
};

/// The cycle with a main light and a fill light.
class DayNightController final : public DayNightCycle {
public:
    void UpdateFX() override;

    Ref<engine::Light> sun;
    Ref<engine::Light> fillLight;
    Color dayColor{255, 255, 255, 255};
    Color nightColor{116, 185, 248, 255};
    Color fillDayColor{255, 255, 255, 255};
    Color fillNightColor{186, 155, 236, 255};
    float maxIntensity = 1.3f;
    float minIntensity = 0.5f;
    float maxFillIntensity = 0.8f;
    float minFillIntensity = 0.1f;
};

/// The cycle of scenes whose lights are baked. Unless `Const::State().NEED_DAYNIGHT` is set it only makes the shaders'
/// colour white.
class DayNightControllerBakery final : public DayNightCycle {
public:
    void OnStart() override;
};

}  // namespace kavo
