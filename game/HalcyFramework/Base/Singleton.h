#pragma once
// One plain service object per type, made on first read under a per-type lock and
// kept for the whole process. Use: class SoundManager : public Singleton<SoundManager>.
#include <memory>
#include <mutex>
#include <vector>

template <class T>
class Singleton {
 public:
  // The process-wide T, made with its parameterless constructor on first read. Every
  // read takes the lock (re-entrant, like a monitor); a throwing constructor leaves
  // nothing stored and the exception reaches the caller.
  static T* instance() {
    std::lock_guard lock(_lock);
    if (!_instance) _instance.reset(new T());
    return _instance.get();
  }

  // Makes a new T and stores it in place of the current one, without the lock. The
  // old instance is kept alive, so pointers already handed out never dangle.
  static T* NewInstance() {
    if (_instance) Retired().push_back(std::move(_instance));
    _instance.reset(new T());
    return _instance.get();
  }

 protected:
  Singleton() = default;

 private:
  static std::vector<std::unique_ptr<T>>& Retired() {
    static std::vector<std::unique_ptr<T>> retired;
    return retired;
  }
  inline static std::recursive_mutex _lock;
  inline static std::unique_ptr<T> _instance;
};
