/*
 * Builds and changes the object tree, and decides when component hooks run. Parents own their
 * children and scenes own the roots, so reparenting moves a unique_ptr from one list to another.
 * Activation queues components in a shared pending state and wakes them when the outermost batch
 * closes; deactivation runs its hooks at once. Destruction marks its targets immediately but
 * leaves hooks and freeing to a flush that the frame loop calls near its end. The per-frame passes
 * walk a snapshot of the active components, so hooks may change the tree while a pass runs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {

// The work shared by batches and destruction. The wake queue holds Refs because a queued component
// can die before its turn; the destroy queues hold raw pointers, which the destructors of
// Component and GameObject take out again.
struct Pending {
    int batchDepth = 0;
    std::vector<Ref<Component>> wakeQueue;
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
};

Pending& P() {
    static Pending pending;
    return pending;
}

// Awake (once), then OnEnable if the component is enabled and its object active.
void Wake(Component& c);

}  // namespace

ActivationBatch::ActivationBatch() { ++P().batchDepth; }

ActivationBatch::~ActivationBatch() {
    Pending& p = P();
    // An inner batch only lowers the depth; its queued components wait for the outermost one.
    if (p.batchDepth > 1) {
        --p.batchDepth;
        return;
    }
    // Wakes may add components and start batches of their own; those only queue, and this loop
    // reaches them.
    for (size_t i = 0; i < p.wakeQueue.size(); ++i) {
        // An earlier wake may have destroyed this component or deactivated its object, so both are
        // checked at its turn rather than when it was queued.
        Component* c = p.wakeQueue[i].Get();
        if (c != nullptr && c->gameObject->ActiveInHierarchy()) Wake(*c);
    }
    p.wakeQueue.clear();
    // The depth stays at 1 throughout the loop above. Dropping it sooner would make a batch opened
    // by a hook the outermost one, and it would run this same queue from the start.
    p.batchDepth = 0;
}

}  // namespace engine

namespace engine {

// Component hooks are private to GameObject's friends; this keeps them in one place.
class ComponentAccess {
public:
    static void Wake(Component& c) {
        if (!c.IsAlive()) return;
        if (!c.awoken_) {
            // Set before the call, so a wake that re-enters from Awake does not run it again.
            c.awoken_ = true;
            c.Awake();
        }
        // Everything is tested afresh because Awake may have destroyed or disabled the component,
        // deactivated its object, or already caused OnEnable through SetEnabled.
        if (c.IsAlive() && c.enabled_ && !c.enabledCalled_ && c.gameObject->ActiveInHierarchy()) {
            c.enabledCalled_ = true;
            c.OnEnable();
        }
    }
    static void Sleep(Component& c) {
        // OnDisable runs only to match an earlier OnEnable, so a component that was never enabled
        // gets none. Its routines stop either way.
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.OnDisable();
        }
        Lifecycle::Routines().StopAll(&c);
    }
    static void RunDestroyHooks(Component& c) {
        Sleep(c);
        // A component that never woke gets no OnDestroy. Clearing the flag first keeps a second
        // pass from repeating it.
        if (c.awoken_) {
            c.awoken_ = false;
            c.OnDestroy();
        }
    }
    // Stops the routines now, while OnDisable and OnDestroy wait for FlushDestroyed.
    static void MarkDestroyed(Component& c) {
        c.destroyQueued_ = true;
        Lifecycle::Routines().StopAll(&c);
        c.MarkDestroyed();
    }
    static bool Started(const Component& c) { return c.started_; }
    static void SetStarted(Component& c) { c.started_ = true; }
    static bool EnabledCalled(const Component& c) { return c.enabledCalled_; }
    static bool DestroyQueued(const Component& c) { return c.destroyQueued_; }
};

namespace {
void Wake(Component& c) { ComponentAccess::Wake(c); }
}  // namespace

Component::~Component() {
    // The component may be freed by its owner while still queued; taking it out keeps
    // FlushDestroyed from reaching a dead pointer.
    if (destroyQueued_) std::erase(P().destroyComponents, this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The new flag is stored even when no hook can run yet; Wake reads it once the object becomes
    // active.
    if (!awoken_ || destroyQueued_ || !gameObject->ActiveInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        // Disabling leaves the component's routines running; only Sleep, destruction or an
        // explicit stop ends them here.
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyQueued_ && gameObject->ActiveInHierarchy();
}

uint64_t Component::StartRoutine(Routine routine) {
    if (destroyQueued_ || !gameObject->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + gameObject->name + "' is inactive");
        return 0;
    }
    return Lifecycle::Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(uint64_t id) { Lifecycle::Routines().Stop(id); }

void Component::StopAllRoutines() { Lifecycle::Routines().StopAll(this); }

GameObject::GameObject(std::string objectName) { name = std::move(objectName); }

GameObject::~GameObject() {
    // Children and components go first, while this object still exists for them.
    children_.clear();
    components_.clear();
    if (destroyQueued_) std::erase(P().destroyObjects, this);
}

GameObject* GameObject::Create(const std::string& objectName, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(objectName));
    GameObject* raw = object.get();
    // The RectTransform goes in first, so that Attach can hand it to every component added later.
    raw->AddComponent<RectTransform>();
    if (parent != nullptr) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        // The parent or the scene now owns the object; the returned pointer is only borrowed.
        parent->children_.push_back(std::move(object));
    } else {
        Scene& scene = SceneManager::ActiveScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject = this;
    // On the first attach the object has no transform yet, so the component itself becomes it if
    // it is a RectTransform. Later components share that one.
    c->transform = transform != nullptr ? transform : dynamic_cast<RectTransform*>(c);
    if (transform == nullptr) transform = c->transform;
    components_.push_back(std::move(component));
    // On an inactive object the component just waits: PropagateActivation queues it when the
    // object becomes active.
    if (!ActiveInHierarchy() || destroyQueued_) return;
    if (P().batchDepth > 0) {
        // The component is already in components_ here, so its Awake can be reached whether it
        // wakes now or when the batch closes.
        P().wakeQueue.emplace_back(c);
    } else {
        ComponentAccess::Wake(*c);
    }
}

// Visits depth first, an object's own components before its children. Without includeInactive, an
// inactive object hides its whole subtree, but the ancestors of the starting object are not looked
// at. The visitor must not add to or remove from the lists being walked, as range loops hold
// iterators into them.
void GameObject::VisitComponents(bool includeInactive, const std::function<void(Component*)>& visit) const {
    if (destroyQueued_ || (!includeInactive && !activeSelf_)) return;
    for (const auto& c : components_) {
        if (c->IsAlive()) visit(c.get());
    }
    for (const auto& child : children_) child->VisitComponents(includeInactive, visit);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Under an inactive parent the effective state does not change, so only the flag is stored and
    // the hooks wait for the parent.
    const bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    // Must precede the propagation, because waking tests ActiveInHierarchy, which reads this flag.
    activeSelf_ = active;
    if (parentActive && !destroyQueued_) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (nowActive) {
        // Keeps the queue closed until the whole subtree has been added, so components wake parent
        // first and no Awake runs while the tree is still being walked.
        ActivationBatch batch;
        for (const auto& c : components_) {
            if (c->IsAlive()) P().wakeQueue.emplace_back(c.get());
        }
        for (size_t i = 0; i < children_.size(); ++i) {
            GameObject* child = children_[i].get();
            if (child->activeSelf_ && !child->destroyQueued_) child->PropagateActivation(true);
        }
    } else {
        // Hooks run directly here and may add components or children, so the loops go by index and
        // read the size each time.
        for (size_t i = 0; i < components_.size(); ++i) ComponentAccess::Sleep(*components_[i]);
        for (size_t i = 0; i < children_.size(); ++i) {
            GameObject* child = children_[i].get();
            // A child that is inactive by itself was already asleep, and its subtree with it.
            if (child->activeSelf_) child->PropagateActivation(false);
        }
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    // A root has no parent, so its scene's list owns it.
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

// The caller takes ownership and must store the result, or the object is freed. The object must be
// in its sibling list, since the search result is used unchecked. parent_ and scene_ keep their
// old values for the caller to update.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, Scene* scene) {
    child->parent_ = this;
    child->SetSceneRecursive(scene);
    children_.push_back(std::move(child));
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walking up from the new parent finds this object if the move would close a loop, which would
    // also leave the subtree owning itself.
    for (GameObject* o = newParent; o != nullptr; o = o->parent_) {
        if (o == this) {
            Log::Error("SetParent: an object cannot become a child of itself or of its descendants");
            return;
        }
    }
    // Activity and world placement both depend on the old parent, so they are read before the
    // object is detached.
    const bool wasActive = ActiveInHierarchy();
    const Affine world = transform->LocalToWorld();
    std::unique_ptr<GameObject> self = Detach();
    if (newParent != nullptr) {
        newParent->Adopt(std::move(self), newParent->scene_);
    } else {
        parent_ = nullptr;
        // An object that becomes a root stays in its current scene and goes last among the roots.
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        // Solves parent * local = world. Under a parent at x = 100 with scale 2, a world x of 300
        // gives a local x of (300 - 100) / 2 = 100. Only position, rotation and scale are stored,
        // so a shear from an unevenly scaled, rotated parent is not kept.
        const Affine parentInverse =
            parent_ != nullptr ? parent_->transform->LocalToWorld().Inverse() : Affine{};
        const Affine local = parentInverse * world;
        transform->SetLocalPosition(Vector2{local.tx, local.ty});
        transform->localRotationZ = local.RotationDegrees();
        transform->localScale = {local.ScaleX(), local.ScaleY()};
    }
    const bool nowActive = ActiveInHierarchy();
    // Moving between two active or two inactive parents runs no activation hooks.
    if (wasActive != nowActive && !destroyQueued_) PropagateActivation(nowActive);
}

GameObject* GameObject::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name != head || child->destroyQueued_) continue;
        // The first child with a matching name settles the search. For "A/B" with two children
        // named A, only the first is searched for B. Inactive children count too.
        return slash == std::string::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    // The const_cast only lets this call share Siblings; the list is not changed.
    const auto& siblings = const_cast<GameObject*>(this)->Siblings();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::unique_ptr<GameObject> self = Detach();
    // The index counts the siblings without this object, as it has been taken out already. Of four
    // siblings three remain, so 3 or 10 both put it last and -1 puts it first.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, std::move(self));
}

// The size is one past the last place once the object is out, and the clamp brings it to the end.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

namespace {
void CollectTagged(GameObject* o, const std::string& tag, std::vector<GameObject*>& out, bool firstOnly) {
    // The walk starts at roots, so stopping at an inactive object leaves only objects active in
    // the hierarchy. With firstOnly, a filled result ends the remaining branches early.
    if (!o->ActiveSelf() || o->IsDestroyQueued() || (firstOnly && !out.empty())) return;
    if (o->tag == tag) out.push_back(o);
    for (const auto& child : o->Children()) CollectTagged(child.get(), tag, out, firstOnly);
}
}  // namespace

GameObject* GameObject::FindWithTag(const std::string& tagName) {
    std::vector<GameObject*> out;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) CollectTagged(root.get(), tagName, out, true);
    }
    return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tagName) {
    std::vector<GameObject*> out;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) CollectTagged(root.get(), tagName, out, false);
    }
    return out;
}

void GameObject::MarkDestroyedRecursive() {
    // Marks the whole subtree at once, so a later Destroy of an object or component inside it
    // returns early and is not queued twice.
    destroyQueued_ = true;
    for (const auto& c : components_) ComponentAccess::MarkDestroyed(*c);
    for (const auto& child : children_) child->MarkDestroyedRecursive();
    MarkDestroyed();
}

void GameObject::RunDestroyHooks() {
    // An object's own hooks run before its children's. Indexes are used because a hook may add to
    // either list.
    for (size_t i = 0; i < components_.size(); ++i) ComponentAccess::RunDestroyHooks(*components_[i]);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
}

void Destroy(GameObject* object) {
    if (object == nullptr || object->destroyQueued_) return;
    object->MarkDestroyedRecursive();
    // Only the top object is queued; its descendants are freed along with it.
    P().destroyObjects.push_back(object);
}

void Destroy(Component* component) {
    if (component == nullptr || ComponentAccess::DestroyQueued(*component)) return;
    // The object's other components hold a pointer to this transform, so it lives as long as the
    // object.
    if (component == component->transform) {
        Log::Error("Destroy: a RectTransform cannot be removed from its object");
        return;
    }
    ComponentAccess::MarkDestroyed(*component);
    P().destroyComponents.push_back(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    if (object->parent_ != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects");
        return;
    }
    Scene& persistent = SceneManager::PersistentScene();
    if (object->scene_ == &persistent) return;
    // The subtree moves from one root list to the other without hooks, since its active state is
    // unchanged.
    std::unique_ptr<GameObject> self = object->Detach();
    self->SetSceneRecursive(&persistent);
    persistent.roots_.push_back(std::move(self));
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent, bool keepLocalLayout) {
    if (!prefab) return nullptr;
    // Holds back the wakes until the builder is done, so Awake sees the finished hierarchy. They
    // run as this function returns, or later if an outer batch is open.
    ActivationBatch batch;
    GameObject* root = GameObject::Create(prefab.Name(), parent);
    prefab.builder_(*root);
    // Has to follow the builder, which may set anchoredPosition.
    if (!keepLocalLayout) root->transform->SetPosition(root->transform->anchoredPosition);
    return root;
}

// ---- Lifecycle -------------------------------------------------------------------------------

RoutineScheduler& Lifecycle::Routines() {
    static RoutineScheduler scheduler;
    return scheduler;
}

namespace {

// The enabled components of the active objects of every loaded scene, in hierarchy order.
std::vector<Ref<Component>> ActiveSnapshot() {
    std::vector<Ref<Component>> snapshot;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        if (!o->ActiveSelf() || o->IsDestroyQueued()) return;
        for (const auto& c : o->Components()) {
            // Tests for a completed OnEnable pairing rather than the enabled flag, so a component
            // still waiting to wake is left out.
            if (ComponentAccess::EnabledCalled(*c)) snapshot.emplace_back(c.get());
        }
        for (const auto& child : o->Children()) collect(child.get());
    };
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) collect(root.get());
    }
    return snapshot;
}

// Calls each component of the snapshot that is still alive, enabled and active.
void CallEach(const std::vector<Ref<Component>>& snapshot, const std::function<void(Component&)>& call) {
    for (const Ref<Component>& ref : snapshot) {
        Component* c = ref.Get();
        // An earlier call in the same pass may have destroyed, disabled or deactivated this one.
        // Components enabled during the pass are not in the snapshot and wait for the next.
        if (c != nullptr && ComponentAccess::EnabledCalled(*c) && c->gameObject->ActiveInHierarchy()) call(*c);
    }
}

}  // namespace

void Lifecycle::ForEachActive(const std::function<void(Component&)>& call) { CallEach(ActiveSnapshot(), call); }

void Lifecycle::StartPending() {
    ForEachActive([](Component& c) {
        if (!ComponentAccess::Started(c)) {
            // Marked first, so Start cannot run twice. A component created inside another's Start
            // misses this snapshot and gets its own Start, and so its first Update, in the next
            // frame.
            ComponentAccess::SetStarted(c);
            c.Start();
        }
    });
}

void Lifecycle::FixedUpdateAll(int steps) {
    if (steps <= 0) return;
    // Only started components take fixed steps, and none starts between them: one snapshot
    // serves every step of the frame.
    const std::vector<Ref<Component>> snapshot = ActiveSnapshot();
    for (int i = 0; i < steps; ++i) {
        CallEach(snapshot, [](Component& c) {
            // A component can be enabled after StartPending took its snapshot; it is skipped until
            // its Start has run.
            if (ComponentAccess::Started(c)) c.FixedUpdate();
        });
    }
}

void Lifecycle::UpdateAll() {
    ForEachActive([](Component& c) {
        // Components woken by an earlier step of this frame have not started, so they get no
        // Update yet.
        if (ComponentAccess::Started(c)) c.Update();
    });
}

void Lifecycle::LateUpdateAll() {
    ForEachActive([](Component& c) {
        if (ComponentAccess::Started(c)) c.LateUpdate();
    });
}

void Lifecycle::FlushDestroyed() {
    Pending& p = P();
    // Hooks may destroy more; loop until both queues are empty.
    while (!p.destroyComponents.empty() || !p.destroyObjects.empty()) {
        while (!p.destroyComponents.empty()) {
            Component* c = p.destroyComponents.front();
            // Taken off the queue before its hooks run, so that hooks can queue more components
            // behind it.
            p.destroyComponents.erase(p.destroyComponents.begin());
            ComponentAccess::RunDestroyHooks(*c);
            // Erasing the owning pointer frees the component, so c must not be used after this.
            std::erase_if(c->gameObject->components_, [c](const auto& owned) { return owned.get() == c; });
        }
        if (!p.destroyObjects.empty()) {
            GameObject* o = p.destroyObjects.front();
            // Unlike a component, the object stays queued during its hooks: if one of them frees
            // it, its destructor removes the entry and the search below finds nothing.
            o->RunDestroyHooks();
            // Hooks may have queued or unqueued; find it again before freeing.
            auto it = std::find(p.destroyObjects.begin(), p.destroyObjects.end(), o);
            if (it == p.destroyObjects.end()) continue;
            p.destroyObjects.erase(it);
            // Unlinked from its siblings before it is freed, so destructors that walk the tree no
            // longer find it in that list.
            std::unique_ptr<GameObject> doomed = o->Detach();
            doomed.reset();
        }
    }
}

}  // namespace engine
