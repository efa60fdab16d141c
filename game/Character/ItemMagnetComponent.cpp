/*
 * Pulls pickups in by combining timed checks with motion on every unpaused frame. DetectionCheck
 * starts flights, CollectionCheck ends those inside the collection circle, and MotionUpdate
 * advances the records in jobs_, places the transforms and collects arrivals. A pickup's slot in
 * attracted_, its motion record and its magnetSlot share one index, and freed indices are reused,
 * so StartAttraction and Collect must change them together.
 */
#include "game/Character/ItemMagnetComponent.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/ObjectCalls.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/Character/DropItemPool.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/RunReport/CombatRun.h"

void ItemMagnetComponent::OnAwake() { jobs_.Initialize(256, pushCurve, pullCurve); }

void ItemMagnetComponent::OnStart() {
  if (!detectionTrigger2D) {
    engine::Log::Error("ItemMagnetComponent: detectionTrigger2D가 설정되지 않았습니다!");
    return;
  }
  if (!collectionTrigger2D) {
    engine::Log::Error("ItemMagnetComponent: collectionTrigger2D가 설정되지 않았습니다!");
    return;
  }
  targetLayerIndex_ = targetLayer.empty() ? -1 : engine::LayerMask::NameToLayer(targetLayer);
  filter_ = engine::ContactFilter2D::Layers(engine::LayerMask::Bit(targetLayerIndex_));
  // Reached only with both triggers set; until then OnUpdate does no more than refresh the
  // detection radius.
  ready_ = true;
}

void ItemMagnetComponent::SetMagnetDisabled() {
  if (engine::CircleCollider2D* c = collectionTrigger2D.Get()) c->SetEnabled(false);
}

DropItemBehaviour* ItemMagnetComponent::ValidPickup(engine::Collider2D& c) {
  if (engine::LayerOf(c.gameObject()) != targetLayerIndex_) return nullptr;
  DropItemBehaviour* item = c.GetComponent<DropItemBehaviour>();
  return item && item->CanBeCollected() ? item : nullptr;
}

void ItemMagnetComponent::OnUpdate(float deltaTime) {
  // Refreshed even while paused, so the next check uses the current range.
  if (engine::CircleCollider2D* d = detectionTrigger2D.Get())
    d->SetRadius(PlayerCharacterBehaviour::status().resource_collect_range.Value().ToFloat() +
                 additionalRadius);
  if (TimeScaleHelper::instance()->IsPaused() || !ready_) return;
  // OnOnDisable disposes the records, so they are built again here before the next flight.
  if (!jobs_.IsInitialized()) jobs_.Initialize(256, pushCurve, pullCurve);
  checkTimer_ += deltaTime;
  if (checkTimer_ >= checkInterval) {
    // At most one check runs per frame, and the rest is carried over: 0.35 with an interval of 0.1
    // leaves 0.25 for the following frames.
    checkTimer_ -= checkInterval;
    // Detection goes first because collection accepts only pickups with a slot; one that starts
    // its flight inside the collection circle can then be collected in the same round.
    DetectionCheck();
    CollectionCheck();
  }
  MotionUpdate(deltaTime);
}

int ItemMagnetComponent::SlotOf(const DropItemBehaviour& item) const {
  const int slot = item.magnetSlot;
  if (slot < 0 || slot >= static_cast<int>(attracted_.size())) return -1;
  // The number stored on the pickup may be stale, for instance after OnOnDisable cleared the
  // slots, so it counts only if the slot points back at the same pickup.
  return attracted_[static_cast<std::size_t>(slot)].item.Get() == &item ? slot : -1;
}

void ItemMagnetComponent::DetectionCheck() {
  engine::CircleCollider2D* trigger = detectionTrigger2D.Get();
  if (!trigger) return;
  buffer_.clear();
  // With the counter at 5, previous is 5 and this check stamps 6. A pickup stamped 5 was in the
  // circle last time; one stamped 0 or 3 is new.
  const std::uint32_t previous = detectionCheck_++;
  const engine::Vector3 c =
      trigger->transform().TransformPoint({trigger->offset().x, trigger->offset().y, 0});
  engine::Physics2D::OverlapCircle({c.x, c.y}, trigger->radius(), filter_, buffer_);
  for (const auto& ref : buffer_) {
    engine::Collider2D* col = ref.Get();
    DropItemBehaviour* item = col ? ValidPickup(*col) : nullptr;
    if (!item) continue;
    // Seen by the previous check too: it stayed in the circle, and starts no new flight.
    const bool seenBefore = item->magnetCheck == previous;
    item->magnetCheck = detectionCheck_;
    // The slot test covers a pickup that left the circle in flight and came back: it must not take
    // a second slot.
    if (!seenBefore && SlotOf(*item) < 0) StartAttraction(*item, *col);
  }
}

void ItemMagnetComponent::StartAttraction(DropItemBehaviour& item, engine::Collider2D& c) {
  Slot slot;
  slot.item = &item;
  float boxReach = 0;
  // A plain box on the pickup itself stops being seen by queries while it flies; the
  // collection check then tests the remembered box by hand.
  if (typeid(c) == typeid(engine::BoxCollider2D) && &c.gameObject() == &item.gameObject()) {
    auto& box = static_cast<engine::BoxCollider2D&>(c);
    // BoxOverlapsCircle tests the plain size without a rounded edge, so a box with one stays
    // enabled and is left to the physics query.
    if (box.edgeRadius() == 0.0f) {
      slot.box = &box;
      boxReach = BoxReach(box);
      box.SetEnabled(false);
    }
  }
  int index = 0;
  if (!freeIndices_.empty()) {
    index = freeIndices_.back();
    freeIndices_.pop_back();
    attracted_[static_cast<std::size_t>(index)] = slot;
  } else {
    index = static_cast<int>(attracted_.size());
    attracted_.push_back(slot);
    // Growing can move the records in memory, so the reference to this flight's record is taken
    // only afterwards.
    jobs_.EnsureCapacity(static_cast<int>(attracted_.size()));
  }
  item.magnetSlot = index;
  const engine::Vector3 p = item.transform().position();
  const engine::Vector3 me = transform().position();
  engine::Vector3 away = p - me;
  const float len = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
  // A pickup exactly on the magnet has no direction to hop in; its target is then its own
  // position.
  away = len <= 1e-5f ? engine::Vector3{} : away * (1.0f / len);
  ItemMotionData& m = jobs_.MotionData()[static_cast<std::size_t>(index)];
  m.currentPosition = m.startPosition = p;
  // With the pickup at x = 3, the magnet at x = 1 and a distance of 0.5, the hop ends at x = 3.5.
  m.targetPosition = p + away * pushDistance;
  m.elapsedTime = 0;
  m.duration = pushDuration;
  m.state = ItemMotionState::Pushing;
  m.moved = false;
  m.waitTimer = 0;
  m.waitDuration = pullDelay;
  m.transform = &item.transform();
  m.boxReach = boxReach;
}

float ItemMagnetComponent::BoxReach(const engine::BoxCollider2D& box) {
  const engine::Vector3 s = box.transform().lossyScale();
  const engine::Vector2 half{box.size().x / 2, box.size().y / 2};
  // An upper bound at any rotation: offset length plus half diagonal, times the larger scale. A
  // 0.6 by 0.8 box without offset at scale 2 gives 0.5 * 2 = 1.
  return std::max(std::fabs(s.x), std::fabs(s.y)) *
         (std::hypot(box.offset().x, box.offset().y) + std::hypot(half.x, half.y));
}

bool ItemMagnetComponent::BoxOverlapsCircle(const engine::BoxCollider2D& box, engine::Vector2 centre,
                                            float radius) {
  const engine::Transform& t = box.transform();
  const engine::Vector3 p = t.position();
  const engine::Vector2 half{box.size().x / 2, box.size().y / 2};
  const float reach = BoxReach(box) + radius;
  const float dx = p.x - centre.x, dy = p.y - centre.y;
  if (dx * dx + dy * dy > reach * reach) return false;
  // Clamping the centre in the box's own space finds the nearest point of a rotated box; the
  // distance is then measured in world space, where the radius applies. A centre inside the box
  // clamps to itself, at distance 0.
  const engine::Vector3 local = t.InverseTransformPoint({centre.x, centre.y, p.z});
  const engine::Vector3 clamped{std::clamp(local.x, box.offset().x - half.x, box.offset().x + half.x),
                                std::clamp(local.y, box.offset().y - half.y, box.offset().y + half.y),
                                local.z};
  const engine::Vector3 w = t.TransformPoint(clamped);
  const float ex = w.x - centre.x, ey = w.y - centre.y;
  return ex * ex + ey * ey <= radius * radius;
}

void ItemMagnetComponent::CollectionCheck() {
  engine::CircleCollider2D* trigger = collectionTrigger2D.Get();
  // SetMagnetDisabled ends this check only; flights under way still finish in MotionUpdate.
  if (!trigger || !trigger->enabled()) return;
  buffer_.clear();
  const engine::Vector3 c3 =
      trigger->transform().TransformPoint({trigger->offset().x, trigger->offset().y, 0});
  const engine::Vector2 c{c3.x, c3.y};
  const float r = trigger->radius();
  engine::Physics2D::OverlapCircle(c, r, filter_, buffer_);
  toCollect_.clear();
  for (const auto& ref : buffer_) {
    engine::Collider2D* col = ref.Get();
    DropItemBehaviour* item = col ? ValidPickup(*col) : nullptr;
    if (item && SlotOf(*item) >= 0) toCollect_.push_back(item);
  }
  const std::vector<ItemMotionData>& motion = jobs_.MotionData();
  for (std::size_t i = 0; i < attracted_.size(); ++i) {
    // The record holds where the pickup was last placed: one far from the circle is passed
    // over without reading it (a margin covers rounding); the rest get the exact test.
    const engine::Vector3 at = motion[i].currentPosition;
    // A reach of 0.5 and a radius of 1 give 1.5 * 1.01 + 0.01 = 1.525.
    const float dx = at.x - c.x, dy = at.y - c.y, near = (motion[i].boxReach + r) * 1.01f + 0.01f;
    if (dx * dx + dy * dy > near * near) continue;
    const Slot& slot = attracted_[i];
    DropItemBehaviour* item = slot.item.Get();
    engine::BoxCollider2D* box = slot.box.Get();
    // A freed slot has no item, and a pickup whose collider stayed enabled has no box here because
    // the query above finds it.
    if (!item || !box || !engine::ActiveInHierarchy(item->gameObject()) || !item->CanBeCollected()) continue;
    if (engine::LayerOf(item->gameObject()) != targetLayerIndex_) continue;
    if (BoxOverlapsCircle(*box, c, r)) toCollect_.push_back(item);
  }
  // Collecting waits until both scans are done, since it changes the slots they read. A pickup
  // listed twice is credited once: the first Collect clears its slot.
  for (DropItemBehaviour* item : toCollect_) Collect(*item);
}

void ItemMagnetComponent::MotionUpdate(float deltaTime) {
  const int count = static_cast<int>(attracted_.size());
  if (count - static_cast<int>(freeIndices_.size()) <= 0) return;
  // The order lets one record pass through several steps in a frame: a hop that ends here already
  // has this frame's time counted towards its wait.
  jobs_.RunPush(deltaTime, count);
  jobs_.RunWait(deltaTime, pullDuration, count);
  // Half the trigger's radius, so 0.8 gives 0.4, passed on squared as 0.16. Without a trigger the
  // last value stays.
  if (engine::CircleCollider2D* t = collectionTrigger2D.Get()) collectionDistance = t->radius() * 0.5f;
  jobs_.RunPull(deltaTime, transform().position(), collectionDistance * collectionDistance, count);
  std::vector<ItemMotionData>& motion = jobs_.MotionData();
  // Only pickups whose record moved are placed; one waiting between hop and pull stays put.
  for (int i = 0; i < count; ++i) {
    ItemMotionData& m = motion[static_cast<std::size_t>(i)];
    if (!m.moved) continue;
    m.moved = false;
    engine::Transform* t = m.transform.Get();
    if (!t) continue;
    t->SetPosition(m.currentPosition);
    // Moved and Idle together mean that the pull ended in this frame. Collect frees the slot
    // without erasing it, so the loop's indices stay valid.
    if (m.state != ItemMotionState::Idle) continue;
    if (DropItemBehaviour* item = attracted_[static_cast<std::size_t>(i)].item.Get()) Collect(*item);
  }
}

void ItemMagnetComponent::Collect(DropItemBehaviour& item) {
  const int slot = SlotOf(item);
  if (slot < 0) return;
  const auto index = static_cast<std::size_t>(slot);
  attracted_[index] = Slot{};
  // The freed record stops moving until a new flight takes it.
  ItemMotionData& m = jobs_.MotionData()[index];
  m.state = ItemMotionState::Idle;
  m.moved = false;
  m.transform = {};
  freeIndices_.push_back(slot);
  item.magnetSlot = -1;
  item.magnetCheck = 0;  // seen by no check: back in the circle later, it flies again
  item.PlayGetSound();
  // A pickup from a different run gives nothing, but is still handed back below.
  if (CombatRun* run = CombatRun::Current(); run && item.runId == run->RunId()) {
    if (item.ItemType() == DropItemType::Module) run->AddModuleToInventory(item.ItemId(), item.Amount());
    else run->AddCurrency(item.currencyType, item.Amount());
  }
  if (DropItemPool* pool = DropItemPool::existing()) pool->Return(&item);
  else engine::Destroy(&item.gameObject());
}

void ItemMagnetComponent::OnOnDisable() {
  // Boxes switched off for a flight would otherwise stay hidden from physics queries.
  for (const Slot& slot : attracted_)
    if (engine::BoxCollider2D* box = slot.box.Get()) box->SetEnabled(true);
  attracted_.clear();
  freeIndices_.clear();
  // No pickup counts as seen by the previous check any more.
  detectionCheck_ += 2;
  jobs_.Dispose();
}
