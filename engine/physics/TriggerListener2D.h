#pragma once
// Receiver of trigger reports. A component of a collider's object that also derives from
// TriggerListener2D hears about every pair that collider is in where one of the two is a
// trigger: an enter when the shapes begin to overlap or touch, an exit when they part or
// either collider leaves the world (disabled, deactivated, destroyed). Reports are made
// after each physics step and delivered right after it, in a fixed order, to the
// components in their order on the object (disabled behaviours included). A report
// whose receiving collider was destroyed (or is being destroyed) meanwhile is dropped,
// as is an enter whose other collider has left the world since.
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class GameObject;

class TriggerEvent2D {
 public:
  TriggerEvent2D(Collider2D& collider, Ref<Collider2D> other, Ref<GameObject> otherObject)
      : collider_(collider), other_(other), otherObject_(otherObject) {}

  // The collider of the receiving object.
  Collider2D& collider() const { return collider_; }
  // The other collider; null in an exit when it has been destroyed.
  Collider2D* other() const { return other_.Get(); }
  const Ref<Collider2D>& otherRef() const { return other_; }
  // The other collider's object; keeps its identity (==) after it is destroyed.
  const Ref<GameObject>& otherObject() const { return otherObject_; }

 private:
  Collider2D& collider_;
  Ref<Collider2D> other_;
  Ref<GameObject> otherObject_;
};

class TriggerListener2D {
 public:
  virtual ~TriggerListener2D() = default;
  virtual void OnTriggerEnter2D(const TriggerEvent2D& /*event*/) {}
  virtual void OnTriggerExit2D(const TriggerEvent2D& /*event*/) {}

 protected:
  TriggerListener2D() = default;
  TriggerListener2D(const TriggerListener2D&) = default;
  TriggerListener2D& operator=(const TriggerListener2D&) = default;
};

}  // namespace engine
