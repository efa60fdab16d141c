#pragma once
// SDL's audio output feeding an AudioRenderer from SDL's audio thread.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioRenderer;

class DeviceOutput {
 public:
  // Nothing (with the reason in error) when SDL has no usable output. The renderer's rate
  // is set to the device's before playback starts.
  static std::unique_ptr<DeviceOutput> Open(AudioRenderer& renderer, int sampleRate, std::string& error);
  ~DeviceOutput();
  DeviceOutput(const DeviceOutput&) = delete;
  DeviceOutput& operator=(const DeviceOutput&) = delete;

 private:
  explicit DeviceOutput(std::uint32_t device) : device_(device) {}
  std::uint32_t device_;
};

}  // namespace engine
