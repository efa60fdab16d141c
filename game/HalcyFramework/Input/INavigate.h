#pragma once
// A cell that keyboard and gamepad focus moves between by explicit four-way links
// (the node-tree cells), with its group and place in the group.
#include <cstdint>

class INavigate {
 public:
  virtual ~INavigate() = default;

  virtual INavigate* Right() const = 0;
  virtual void SetRight(INavigate* value) = 0;
  virtual INavigate* Left() const = 0;
  virtual void SetLeft(INavigate* value) = 0;
  virtual INavigate* Up() const = 0;
  virtual void SetUp(INavigate* value) = 0;
  virtual INavigate* Down() const = 0;
  virtual void SetDown(INavigate* value) = 0;
  virtual std::int32_t NavigateGroupIndex() const = 0;
  virtual void SetNavigateGroupIndex(std::int32_t value) = 0;
  virtual std::int32_t NavigateIndex() const = 0;
  virtual void SetNavigateIndex(std::int32_t value) = 0;

  virtual INavigate* GetNavigateParent() = 0;
  virtual INavigate* GetNavigatePrevious() = 0;
  virtual INavigate* GetNavigateNext() = 0;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;

 protected:
  INavigate() = default;
  INavigate(const INavigate&) = default;
  INavigate& operator=(const INavigate&) = default;
};
