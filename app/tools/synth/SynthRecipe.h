#pragma once
// A sound recipe as the synthesiser reads it from JSON: the sound's length (seconds, or
// bars at a tempo for music), its loudness targets, and layers of oscillators or noise,
// each shaped by an envelope and a filter and either struck once or sequenced on a step grid.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace synth {

enum class Wave { Sine, Square, Pulse, Triangle, Saw, Noise };

struct Note {
  double start = 0;   // seconds
  double gate = 0;    // seconds held before the release
  double freq = 0;    // Hz; unused for noise
  int stepIndex = 0;  // position in the pattern, for accents
};

struct Layer {
  Wave wave = Wave::Sine;
  double duty = 0.25;
  double freq = 440, freqEnd = 0;  // freqEnd > 0: exponential glide across the note
  double gain = 1;
  double attack = 0.002, decay = 0.05, sustain = 1, release = 0.02;
  double lowpass = 0, lowpassEnd = 0, resonance = 0;  // 0: off
  double highpass = 0;
  double tremoloRate = 0, tremoloDepth = 0;
  double vibratoRate = 0, vibratoDepth = 0;  // depth as a frequency ratio
  double crackle = 0;                        // > 0: noise only as sparse spikes of this density per sample
  double detune = 0;                         // > 0: a second oscillator this ratio above
  double accent = 0;                         // extra gain on the first step of each beat
  unsigned seed = 1;
  std::vector<Note> notes;
};

struct Recipe {
  int sampleRate = 44100;
  double seconds = 0;
  bool loop = false;
  double loudness = -18;  // target RMS in dBFS
  double peak = -1.5;     // ceiling in dBFS
  std::vector<Layer> layers;
};

// Nothing, with the reason in error, for a recipe that can't be rendered.
std::optional<Recipe> ParseRecipe(const nlohmann::json& json, std::string& error);
// "A4" 440 Hz, "C#3", "Eb5"; 0 for text that is not a note.
double NoteFrequency(const std::string& name);

}  // namespace synth
