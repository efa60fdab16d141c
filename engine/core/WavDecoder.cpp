/*
 * Parses WAV bytes held in memory with SDL, then pushes the PCM through an SDL audio stream to get
 * interleaved native-endian floats. Any failing step leaves the result empty.
 */
#include "engine/core/WavDecoder.h"

#include <climits>

#include <SDL.h>

namespace engine {

std::optional<AudioClip> WavDecoder::Decode(const void* data, std::size_t size, const std::string& name) {
  // SDL takes the length as an int, so a larger size would not survive the cast below.
  if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return std::nullopt;
  SDL_AudioSpec spec{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // The 1 makes SDL close rw, on failure too, so no path here frees it.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return std::nullopt;
  std::optional<AudioClip> out;
  if (spec.channels > 0 && spec.freq > 0) {
    // Same channels and rate, only the sample format changes to 32-bit float.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
    if (stream) {
      // Without the flush, the stream may hold back its tail and the available count would miss
      // it.
      if (SDL_AudioStreamPut(stream, buf, static_cast<int>(len)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        AudioClip clip;
        clip.name = name;
        clip.channels = spec.channels;
        clip.frequency = spec.freq;
        const int avail = SDL_AudioStreamAvailable(stream);
        clip.samples.resize(static_cast<std::size_t>(avail > 0 ? avail : 0) / sizeof(float));
        const int got = clip.samples.empty()
                            ? 0
                            : SDL_AudioStreamGet(stream, clip.samples.data(),
                                                 static_cast<int>(clip.samples.size() * sizeof(float)));
        if (got >= 0) {
          // For stereo, got = 20 bytes gives 5 floats, which the next step cuts to 4.
          clip.samples.resize(static_cast<std::size_t>(got) / sizeof(float));
          // Whole frames only, so a torn last frame never shifts the channels.
          clip.samples.resize(clip.samples.size() -
                              clip.samples.size() % static_cast<std::size_t>(clip.channels));
          out = std::move(clip);
        }
      }
      SDL_FreeAudioStream(stream);
    }
  }
  // Nothing returns between the load and here, so buf is freed even when conversion fails.
  SDL_FreeWAV(buf);
  return out;
}

}  // namespace engine
