/*
 * Tap turns a screen point into a ground point, looks for a team there and hands both results to
 * OnSelectTeam. That method combines them with the selection left by earlier taps. The selection
 * is a weak pointer, so a team destroyed in the meantime counts as none selected.
 */
#include "fight/troops/ui/slg_input_module.h"

#include "fight/troops/c_team.h"
#include "fight/troops/c_team_mgr.h"
#include "platform/engine/node.h"
#include "platform/engine/render/camera.h"

namespace kavo {

void SlgInputModule::OnStart() {
    mDefaultPlane = Plane(Vector3(0, 1, 0), Vector3(0));
}

void SlgInputModule::SetCamera(Ref<engine::Camera> camera, const Ref<Node>& sceneTrans) {
    mCamera = std::move(camera);
    // Without a scene node the ground plane stays as it was.
    if (sceneTrans)
        mDefaultPlane = Plane(sceneTrans->Up(), sceneTrans->Position());
}

std::optional<Vector3> SlgInputModule::GetCurWorldPos(Vector2 screenPos) const {
    const Ray ray = mCamera->ScreenPointToRay(screenPos);
    float enter = 0;
    // Rejects a ray that misses the plane and a hit at or behind the ray's origin.
    if (!mDefaultPlane.Raycast(ray, enter) || enter <= 0)
        return std::nullopt;
    return ray.PointAt(enter);
}

std::shared_ptr<CTeam> SlgInputModule::CheckSelectTeam(Vector3 worldPos) {
    for (const std::shared_ptr<CTeam>& team : CTeamMgr::GetAllTeam().Values()) {
        const Vector3 apart = worldPos - team->GetPos();
        // Compares squares, which spares a root: with radius 3, a point 2 off in x and 2 in z
        // gives 8 <= 9 and hits.
        if (glm::dot(apart, apart) <= team->TeamRadius() * team->TeamRadius())
            return team;
    }
    return nullptr;
}

void SlgInputModule::OnSelectTeam(const std::shared_ptr<CTeam>& selectTeam, std::optional<Vector3> worldPos) {
    const std::shared_ptr<CTeam> selected = mSelectTeam.lock();
    if (!selected) {
        mSelectTeam = selectTeam;
        return;
    }
    if (selectTeam == selected)
        return;
    if (selectTeam) {
        const TeamCamp camp = selectTeam->GetTeamCamp();
        // A Middle team is a target even for another Middle team, so the camp comparison alone
        // would not do.
        if (camp == TeamCamp::Middle || camp != selected->GetTeamCamp()) {
            selected->SetAttackTarget(selectTeam);
            mSelectTeam.reset();
        } else {
            mSelectTeam = selectTeam;
        }
        return;
    }
    // A tap that met neither team nor ground gives no order and keeps the selection; a move order
    // clears it.
    if (worldPos) {
        selected->CheckShouldMove(*worldPos, true);
        mSelectTeam.reset();
    }
}

void SlgInputModule::Tap(Vector2 screenPos) {
    if (!mCamera)
        return;
    const std::optional<Vector3> point = GetCurWorldPos(screenPos);
    OnSelectTeam(point ? CheckSelectTeam(*point) : nullptr, point);
}

}  // namespace kavo
