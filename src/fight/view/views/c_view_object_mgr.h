#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "fight/view/views/c_view_object.h"

namespace kavo {

/// Every live view of the fight, in registration order. It updates each once a render frame and, in that same
/// update, destroys the ones that report that they are finished.
class CViewObjectMgr final : public ServerSingleton<CViewObjectMgr> {
public:
    /// A new view, registered at once.
    template <class T>
    static std::shared_ptr<T> Create() {
        auto view = std::make_shared<T>();
        CreateInstance(true)->Add(view);
        return view;
    }

    /// A view already registered stays where it is.
    void Add(std::shared_ptr<CViewBase> mt);
    void Remove(const std::shared_ptr<CViewBase>& mt);
    const std::vector<std::shared_ptr<CViewBase>>& GetList() const { return m_listObject; }

    /// Views registered during the pass are updated in it too; the finished ones are destroyed after it, last found
    /// first.
    void Update(float fTime, float fDTime) override;
    /// Destroys every view in order and forgets them.
    void Destroy() override;

    /// The listing of the developer panel.
    static std::string GetMtInfo();

private:
    std::vector<std::shared_ptr<CViewBase>> m_listObject;
    std::vector<std::shared_ptr<CViewBase>> m_listDestory;
};

}  // namespace kavo
