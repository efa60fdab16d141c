#pragma once
// A view that shows values derived from the saved progress; RefreshManager asks it to
// re-read them after an action changed saved state. Implemented by components.
class IRefreshable {
 public:
  virtual ~IRefreshable() = default;
  // Re-read the state this view shows.
  virtual void Refresh() = 0;

 protected:
  IRefreshable() = default;
  IRefreshable(const IRefreshable&) = default;
  IRefreshable& operator=(const IRefreshable&) = default;
};
