/*
 * Opens SDL's default output and lets its audio thread pull blocks from the renderer through
 * Callback. The renderer is held by raw pointer, so it must outlive the DeviceOutput.
 */
#include "engine/audio/DeviceOutput.h"

#include <SDL.h>

#include "engine/audio/AudioRenderer.h"

namespace engine {

namespace {
void Callback(void* userdata, Uint8* stream, int bytes) {
  auto* renderer = static_cast<AudioRenderer*>(userdata);
  // SDL counts bytes; a stereo float frame takes 8, so 8192 bytes are 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float) * AudioRenderer::kChannels);
  renderer->Render(reinterpret_cast<float*>(stream), frames);
}
}  // namespace

std::unique_ptr<DeviceOutput> DeviceOutput::Open(AudioRenderer& renderer, int sampleRate,
                                                 std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioRenderer::kChannels;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = &renderer;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    error = SDL_GetError();
    // Balances the successful SDL_InitSubSystem above, as no object exists whose destructor would.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL may grant another rate than asked. The device opens paused, so the rate is set before the
  // first callback reads it.
  renderer.SetOutputRate(have.freq);
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<DeviceOutput>(new DeviceOutput(device));
}

DeviceOutput::~DeviceOutput() {
  // Returns once the callback has finished, so the renderer may go after this.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
