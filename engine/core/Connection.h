#pragma once
// A listener registration held as a value: it removes the listener when it goes out of
// scope or on Disconnect(). The source it was registered with may go first; the
// connection then does nothing. Main thread only, like the sources.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Connection {
 public:
  Connection() = default;
  // remove runs at most once, and only while source is still alive.
  Connection(std::weak_ptr<const void> source, std::function<void()> remove)
      : source_(std::move(source)), remove_(std::move(remove)) {}
  ~Connection() { Disconnect(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept
      : source_(std::move(other.source_)), remove_(std::exchange(other.remove_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      source_ = std::move(other.source_);
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }

  void Disconnect() {
    auto remove = std::exchange(remove_, nullptr);
    if (remove && !source_.expired()) remove();
    source_.reset();
  }
  // The listener stays registered for good; the connection lets go of it.
  void Release() {
    remove_ = nullptr;
    source_.reset();
  }
  bool connected() const { return remove_ != nullptr && !source_.expired(); }

 private:
  std::weak_ptr<const void> source_;
  std::function<void()> remove_;
};

}  // namespace engine
