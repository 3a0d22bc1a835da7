#include "engine/simulation.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/handlers.h"
#include "engine/live_components.h"
#include "engine/physics.h"

namespace tessavel::engine {
namespace {

/// Bullet's margins suit things about a unit across, so it is given centimetres.
constexpr float kUnitsPerMetre = 100;
constexpr float kGravity = 9.81f;
/// So that a falling key cannot pass through a shelf between two looks.
constexpr int kSubsteps = 10;
/// Contact has ended when it has not been seen for this many substeps.
constexpr int kContactMemory = 30;
/// The bodies are at rest when none has moved for this many substeps.
constexpr int kSubstepsToRest = 100;

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position * kUnitsPerMetre));
}

Vec3 CenterOf(const BoxCollider& collider) {
  return Vec3(collider.GetNode().WorldMatrix() * glm::vec4(collider.LocalBounds().Center(), 1));
}

btTransform PlaceOf(const BoxCollider& collider) { return ToBullet(CenterOf(collider), collider.GetNode().Rotation()); }

btVector3 HalfSizeOf(const BoxCollider& collider) {
  constexpr float kThinnest = 0.0005f;
  const Vec3 half = collider.LocalBounds().Extents() * glm::abs(collider.GetNode().WorldScale());
  return ToBullet(glm::max(half, kThinnest) * kUnitsPerMetre);
}

bool Overlap(const BoxCollider& a, const BoxCollider& b) {
  struct AnyPoint : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar) override { found = true; }
    bool found = false;
  } result;
  const btBoxShape box_a(HalfSizeOf(a));
  const btBoxShape box_b(HalfSizeOf(b));
  btDiscreteCollisionDetectorInterface::ClosestPointInput places;
  places.m_transformA = PlaceOf(a);
  places.m_transformB = PlaceOf(b);
  btBoxBoxDetector(&box_a, &box_b).getClosestPoints(places, result, nullptr);
  return result.found;
}

RigidBody* BodyOf(const BoxCollider& collider) { return collider.GetNode().GetComponentInParent<RigidBody>(); }

/// BodyOf for many colliders at once. They share most of their ancestors, and each step of the search asks every
/// component of a node; this asks each node once.
class BodyFinder {
 public:
  const RigidBody* Of(const BoxCollider& collider) { return Of(collider.GetNode()); }

 private:
  const RigidBody* Of(const Node& node) {
    if (const auto known = found_.find(&node); known != found_.end()) return known->second;
    const RigidBody* body = node.GetComponent<RigidBody>();
    if (!body && node.Parent()) body = Of(*node.Parent());
    return found_[&node] = body;
  }

  std::unordered_map<const Node*, const RigidBody*> found_;
};

/// The constraint mask in effect.
int ConstraintsOf(const RigidBody& body) {
  return body.IsLive() && !body.IsKinematic() ? body.Constraints() & RigidBody::kFreezeAll : RigidBody::kFreezeAll;
}

/// 1 for each of the three axes, from the bit `x_bit` up, that the mask leaves free.
Vec3 FreeAxes(int constraints, int x_bit) {
  return Vec3(!(constraints & x_bit), !(constraints & x_bit << 1), !(constraints & x_bit << 2));
}

/// Calls the handlers on the collider's node and on its body's.
template <class Handler, class Call>
void Notify(const BoxCollider& collider, const Call& call) {
  std::vector<const Node*> nodes{&collider.GetNode()};
  if (const RigidBody* body = BodyOf(collider); body && &body->GetNode() != nodes[0]) nodes.push_back(&body->GetNode());
  for (const Node* node : nodes) {
    for (Handler* handler : LiveComponents<Handler>(*node)) RunGuarded([&] { call(*handler); });
  }
}

/// What Bullet is to hold as one object: a free body with its colliders, or one collider that stands still.
struct Solid {
  RigidBody* body = nullptr;
  int constraints = RigidBody::kFreezeAll;
  std::vector<BoxCollider*> colliders;
  std::uint64_t pose_revisions = 0;

  bool operator==(const Solid&) const = default;

  void NotePose() {
    pose_revisions = 0;
    for (const BoxCollider* collider : colliders) pose_revisions += collider->GetNode().PoseRevision();
  }
};

std::vector<Solid> SolidsOf(const Scene& scene) {
  std::vector<Solid> solids;
  for (BoxCollider* collider : scene.FindLive<BoxCollider>()) {
    if (!collider->IsSolid()) continue;
    RigidBody* body = BodyOf(*collider);
    if (!body || ConstraintsOf(*body) == RigidBody::kFreezeAll) {
      solids.push_back({.colliders = {collider}});
    } else if (const auto same = std::ranges::find(solids, body, &Solid::body); same != solids.end()) {
      same->colliders.push_back(collider);
    } else {
      solids.push_back({body, ConstraintsOf(*body), {collider}});
    }
  }
  for (Solid& solid : solids) solid.NotePose();
  return solids;
}

/// A solid in Bullet's world, for as long as this lives.
class Proxy {
 public:
  Proxy(btDynamicsWorld& world, Solid solid) : world_(world), solid_(std::move(solid)) {
    Bounds centers;
    for (const BoxCollider* collider : solid_.colliders) centers.Add(CenterOf(*collider));
    const Node& node = solid_.body ? solid_.body->GetNode() : solid_.colliders.front()->GetNode();
    const btTransform place = ToBullet(centers.Center(), node.Rotation());
    node_offset_ = glm::inverse(node.Rotation()) * (node.Position() - centers.Center());
    for (const BoxCollider* collider : solid_.colliders) {
      boxes_.push_back(std::make_unique<btBoxShape>(HalfSizeOf(*collider)));
      shape_.addChildShape(place.inverseTimes(PlaceOf(*collider)), boxes_.back().get());
    }

    const float mass = solid_.body ? 1 : 0;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape_);
    shape_.calculateLocalInertia(mass, info.m_localInertia);
    info.m_startWorldTransform = place;
    object_ = std::make_unique<btRigidBody>(info);
    object_->setUserPointer(this);
    object_->setLinearFactor(ToBullet(FreeAxes(solid_.constraints, RigidBody::kFreezePositionX)));
    object_->setAngularFactor(ToBullet(FreeAxes(solid_.constraints, RigidBody::kFreezeRotationX)));
    if (solid_.body) object_->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(object_.get());
  }

  ~Proxy() { world_.removeRigidBody(object_.get()); }

  static Proxy& Of(const btCollisionObject* object) { return *static_cast<Proxy*>(object->getUserPointer()); }

  const Solid& GetSolid() const { return solid_; }
  BoxCollider& ColliderAt(int index) const {
    return *solid_.colliders[std::clamp(index, 0, static_cast<int>(solid_.colliders.size()) - 1)];
  }

  /// One that has fallen out of the world for good counts as still.
  bool IsMoving() const {
    constexpr float kStill = 0.005f, kStillSpin = 0.05f, kLost = 50;
    const float speed = object_->getLinearVelocity().length() / kUnitsPerMetre;
    return speed < kLost && (speed > kStill || object_->getAngularVelocity().length() > kStillSpin);
  }

  /// Asks for a push out of something that the body has sunk into; the longest one asked for is made.
  void PushOut(const btVector3& push) {
    if (push.length2() > push_.length2()) push_ = push;
  }

  /// Gives the node the body's pose, leaving what is frozen exactly as it is.
  void MoveNode() {
    if (!solid_.body) return;
    object_->translate(std::exchange(push_, {0, 0, 0}) * object_->getLinearFactor());
    Node& node = solid_.body->GetNode();
    const btQuaternion turned = object_->getOrientation();
    const bool turns = !object_->getAngularFactor().isZero();
    const Quat rotation = turns ? Quat(turned.w(), turned.x(), turned.y(), turned.z()) : node.Rotation();
    const Vec3 position = FromBullet(object_->getCenterOfMassPosition()) / kUnitsPerMetre + rotation * node_offset_;
    const Vec3 free = turns ? Vec3(1) : FromBullet(object_->getLinearFactor());
    node.SetPositionAndRotation(glm::mix(node.Position(), position, free), rotation);
    solid_.NotePose();
  }

 private:
  btDynamicsWorld& world_;
  Solid solid_;
  Vec3 node_offset_{0};  // from the centre of mass, in the body's frame
  btVector3 push_{0, 0, 0};
  std::vector<std::unique_ptr<btBoxShape>> boxes_;
  btCompoundShape shape_{false};
  std::unique_ptr<btRigidBody> object_;
};

/// One side of a contact that has begun.
struct Touching {
  BoxCollider* own;
  BoxCollider* other;
  std::vector<Vec3> points;
};

void Report(Touching touching) {
  // Handlers compare a contact's height with their node's, which rounding must not decide for a node that stands on its
  // origin.
  constexpr float kLevel = 0.0002f;
  const RigidBody* body = BodyOf(*touching.own);
  const float height = (body ? body->GetNode() : touching.own->GetNode()).Position().y;
  for (Vec3& point : touching.points) {
    if (std::abs(point.y - height) < kLevel) point.y = height;
  }
  const Collision collision{*touching.other, std::move(touching.points)};
  Notify<CollisionHandler>(*touching.own, [&](CollisionHandler& handler) { handler.OnCollision(collision); });
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

}  // namespace

class Simulation::World {
 public:
  World() {
    world_.setGravity({0, -kGravity * kUnitsPerMetre, 0});
    world_.setForceUpdateAllAabbs(false);
  }

  bool IsAtRest() const { return still_substeps_ >= kSubstepsToRest; }

  /// Makes anew whatever differs from what it holds; a body that code has moved starts from a standstill.
  void Hold(std::vector<Solid> solids) {
    std::unordered_map<const BoxCollider*, std::size_t> held;
    for (std::size_t i = 0; i < proxies_.size(); ++i) held[proxies_[i]->GetSolid().colliders.front()] = i;
    if (solids.size() != proxies_.size()) still_substeps_ = 0;

    std::vector<std::unique_ptr<Proxy>> proxies;
    for (Solid& solid : solids) {
      const auto old = held.find(solid.colliders.front());
      if (old != held.end() && proxies_[old->second]->GetSolid() == solid) {
        proxies.push_back(std::move(proxies_[old->second]));
      } else {
        proxies.push_back(std::make_unique<Proxy>(world_, std::move(solid)));
        still_substeps_ = 0;
      }
    }
    proxies_ = std::move(proxies);
  }

  /// Moves the bodies and their nodes on, and gives the contacts that began.
  std::vector<Touching> Substep() {
    world_.stepSimulation(Engine::kFixedDeltaTime / kSubsteps, 0);
    ++substep_;
    std::vector<Touching> begun;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) Examine(*dispatcher_.getManifoldByIndexInternal(i), begun);
    std::erase_if(last_seen_, [&](const auto& contact) { return substep_ - contact.second > kContactMemory; });

    ++still_substeps_;
    for (const auto& proxy : proxies_) {
      if (proxy->IsMoving()) still_substeps_ = 0;
      proxy->MoveNode();
    }
    return begun;
  }

 private:
  void Examine(btPersistentManifold& manifold, std::vector<Touching>& begun) {
    manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(), manifold.getBody1()->getWorldTransform());
    if (manifold.getNumContacts() == 0) return;
    Proxy& a = Proxy::Of(manifold.getBody0());
    Proxy& b = Proxy::Of(manifold.getBody1());
    Touching on_a{&a.ColliderAt(manifold.getContactPoint(0).m_index0),
                  &b.ColliderAt(manifold.getContactPoint(0).m_index1)};
    Touching on_b{on_a.other, on_a.own};
    if (!last_seen_.insert_or_assign(std::minmax(on_a.own, on_a.other, std::less<>()), substep_).second) return;

    // A handler may freeze the body where it is, so it must not be left sunk in.
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      const btVector3 push = point.m_normalWorldOnB * std::max(-point.getDistance(), 0.0f);
      const bool a_yields = a.GetSolid().body && (!b.GetSolid().body || push.y() > 0);
      a_yields ? a.PushOut(push) : b.PushOut(-push);
      on_a.points.push_back(FromBullet(a_yields ? point.m_positionWorldOnB : point.m_positionWorldOnA) /
                            kUnitsPerMetre);
    }
    on_b.points = on_a.points;
    begun.push_back(std::move(on_a));
    begun.push_back(std::move(on_b));
  }

  btDefaultCollisionConfiguration configuration_{SmallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<Proxy>> proxies_;
  std::map<std::pair<BoxCollider*, BoxCollider*>, std::int64_t> last_seen_;
  std::int64_t substep_ = 0;
  int still_substeps_ = 0;
};

Simulation::Simulation() = default;
Simulation::~Simulation() = default;

void Simulation::Step(Scene& scene) {
  FollowScene(scene);
  for (int i = 0; i < kSubsteps && world_ && !world_->IsAtRest(); ++i) {
    const std::vector<Touching> begun = world_->Substep();
    for (const Touching& touching : begun) Report(touching);
    if (!begun.empty()) FollowScene(scene);
  }
  ReportTriggers(scene);
}

void Simulation::FollowScene(Scene& scene) {
  // Whatever moves, shows or hides a collider also changes the engine's revision.
  const std::uint64_t revision = scene.GetEngine().Revision();
  std::vector<int> constraints;
  for (const RigidBody* body : scene.FindAll<RigidBody>()) constraints.push_back(ConstraintsOf(*body));
  if (revision == followed_revision_ && constraints == followed_constraints_) return;
  followed_revision_ = revision;
  followed_constraints_ = constraints;

  if (std::ranges::count(constraints, RigidBody::kFreezeAll) == std::ssize(constraints)) return world_.reset();
  if (!world_) world_ = std::make_unique<World>();
  world_->Hold(SolidsOf(scene));
}

void Simulation::ReportTriggers(const Scene& scene) {
  const std::uint64_t revision = scene.GetEngine().Revision();
  if (std::exchange(triggers_revision_, revision) == revision) return;

  std::vector<BoxCollider*> candidates = scene.FindLive<BoxCollider>();
  const auto trigger_count =
      std::ranges::stable_partition(candidates, &BoxCollider::IsTrigger).begin() - candidates.begin();
  if (trigger_count == 0) return overlaps_.clear();
  BodyFinder bodies;
  std::erase_if(candidates, [&](const BoxCollider* each) { return !each->IsTrigger() && !bodies.Of(*each); });

  const auto before = std::exchange(overlaps_, {});
  for (auto trigger = candidates.begin(); trigger != candidates.begin() + trigger_count; ++trigger) {
    for (auto other = trigger + 1; other != candidates.end(); ++other) {
      const RigidBody* body = bodies.Of(**trigger);
      const bool one_thing = &(*trigger)->GetNode() == &(*other)->GetNode() || (body && body == bodies.Of(**other));
      if (!one_thing && Overlap(**trigger, **other)) overlaps_.emplace_back(*trigger, *other);
    }
  }
  for (const auto& pair : overlaps_) {
    if (std::ranges::find(before, pair) != before.end()) continue;
    Notify<TriggerHandler>(*pair.first, [&](TriggerHandler& handler) { handler.OnTrigger(*pair.second); });
    Notify<TriggerHandler>(*pair.second, [&](TriggerHandler& handler) { handler.OnTrigger(*pair.first); });
  }
}

}  // namespace tessavel::engine
