/*
 * Turns a JSON object into a Recipe, giving absent numbers a default and expanding each layer into
 * a flat list of timed notes. ParseRecipe settles the sound's length first, because the step grid
 * and the default note length are both cut from it. A layer with a pattern goes through
 * SequenceNotes, which reads note names with NoteFrequency; a layer without one is struck at
 * evenly spaced times. A failed check ends the parse at once with an empty result.
 */
#include "app/tools/synth/SynthRecipe.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace synth {

namespace {

// A value of the wrong type counts as absent: a freq written as the string "440" gives the
// fallback, with no error.
double Num(const nlohmann::json& j, const char* key, double fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

std::optional<Wave> ParseWave(const std::string& s) {
  if (s == "sine") return Wave::Sine;
  if (s == "square") return Wave::Square;
  if (s == "pulse") return Wave::Pulse;
  if (s == "triangle") return Wave::Triangle;
  if (s == "saw") return Wave::Saw;
  if (s == "noise") return Wave::Noise;
  return std::nullopt;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    // Any white space splits when the separator is a space, and runs of it count as one because
    // empty pieces are dropped.
    if (c == sep || (sep == ' ' && std::isspace(static_cast<unsigned char>(c)))) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Steps of a pattern as notes: a note name or chord (C3+E3+G3) strikes, "x" strikes the
// layer's own frequency, "-" holds the previous strike one step longer, "." rests.
bool SequenceNotes(Layer& layer, const std::string& pattern, double stepSeconds, double hold, double length,
                   std::string& error) {
  const std::vector<std::string> tokens = Split(pattern, ' ');
  if (tokens.empty()) {
    error = "empty pattern";
    return false;
  }
  // The pattern repeats until the sound is full: 4 s at 0.125 s a step is 32 steps, so 16 tokens
  // play twice. Rounding to the nearest step keeps a tiny division error from losing the last one.
  const auto steps = static_cast<int>(std::llround(length / stepSeconds));
  std::vector<std::size_t> open;  // indexes of the notes the last strike made
  for (int s = 0; s < steps; ++s) {
    const std::string& t = tokens[static_cast<std::size_t>(s) % tokens.size()];
    if (t == ".") {
      open.clear();
    } else if (t == "-") {
      // After a rest or at the very start open is empty, so a hold there does nothing. With hold
      // 0.9, a strike and two holds give a gate of 0.9 + 1 + 1 = 2.9 steps.
      for (std::size_t i : open) layer.notes[i].gate += stepSeconds;
    } else {
      open.clear();
      for (const std::string& part : Split(t, '+')) {
        const double f = part == "x" ? layer.freq : NoteFrequency(part);
        // NoteFrequency gives 0 for text it can't read, and the same test stops an "x" on a layer
        // whose own freq is 0 or less.
        if (f <= 0) {
          error = "not a note: '" + part + "'";
          return false;
        }
        open.push_back(layer.notes.size());
        layer.notes.push_back({s * stepSeconds, stepSeconds * hold, f, s});
      }
    }
  }
  // A held note's gate covers its last step only by the hold fraction.
  return true;
}

}  // namespace

double NoteFrequency(const std::string& name) {
  static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return 0;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return 0;
  int semi = kSemis[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semi;
    ++i;
  } else if (name[i] == 'b') {
    --semi;
    ++i;
  }
  if (i >= name.size()) return 0;
  int octave = 0;
  bool negative = false;
  if (name[i] == '-') {
    negative = true;
    ++i;
  }
  if (i >= name.size()) return 0;
  for (; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    octave = octave * 10 + (name[i] - '0');
  }
  if (negative) octave = -octave;
  // A4 gives (4 + 1) * 12 + 9 = 69, which is 440 Hz, and Eb5 gives 72 + 3 = 75, about 622 Hz. A
  // flat may cross the octave: Cb4 comes out as 59, the same as B3.
  const int midi = (octave + 1) * 12 + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<Recipe> ParseRecipe(const nlohmann::json& j, std::string& error) {
  if (!j.is_object()) {
    error = "a recipe is an object";
    return std::nullopt;
  }
  Recipe r;
  r.sampleRate = static_cast<int>(Num(j, "sampleRate", 44100));
  r.loop = j.value("loop", false);
  r.loudness = Num(j, "loudness", -18);
  r.peak = Num(j, "peak", -1.5);
  const double bpm = Num(j, "bpm", 0);
  if (bpm > 0) {
    // A bar is four beats: 2 bars at 120 bpm last 2 * 4 * 60 / 120 = 4 s. With a tempo set,
    // "seconds" is ignored.
    r.seconds = Num(j, "bars", 1) * 4 * 60.0 / bpm;
  } else {
    r.seconds = Num(j, "seconds", 0);
  }
  if (r.sampleRate < 8000 || r.sampleRate > 192000 || !(r.seconds > 0) || r.seconds > 600) {
    error = "sampleRate 8000..192000 and a length of 0..600 s are needed";
    return std::nullopt;
  }
  auto layers = j.find("layers");
  if (layers == j.end() || !layers->is_array() || layers->empty()) {
    error = "no layers";
    return std::nullopt;
  }
  for (const auto& lj : *layers) {
    Layer l;
    auto wave = ParseWave(lj.value("wave", std::string("sine")));
    if (!wave) {
      error = "unknown wave '" + lj.value("wave", std::string()) + "'";
      return std::nullopt;
    }
    l.wave = *wave;
    l.duty = Num(lj, "duty", 0.25);
    l.freq = Num(lj, "freq", 440);
    l.freqEnd = Num(lj, "freqEnd", 0);
    l.gain = Num(lj, "gain", 1);
    l.attack = Num(lj, "attack", 0.002);
    l.decay = Num(lj, "decay", 0.05);
    l.sustain = Num(lj, "sustain", 1);
    l.release = Num(lj, "release", 0.02);
    l.lowpass = Num(lj, "lowpass", 0);
    l.lowpassEnd = Num(lj, "lowpassEnd", 0);
    l.resonance = Num(lj, "resonance", 0);
    l.highpass = Num(lj, "highpass", 0);
    l.tremoloRate = Num(lj, "tremoloRate", 0);
    l.tremoloDepth = Num(lj, "tremoloDepth", 0);
    l.vibratoRate = Num(lj, "vibratoRate", 0);
    l.vibratoDepth = Num(lj, "vibratoDepth", 0);
    l.crackle = Num(lj, "crackle", 0);
    l.detune = Num(lj, "detune", 0);
    l.accent = Num(lj, "accent", 0);
    l.seed = static_cast<unsigned>(Num(lj, "seed", 1));
    if (lj.contains("pattern")) {
      if (bpm <= 0) {
        error = "a pattern needs bpm";
        return std::nullopt;
      }
      // The step is given in beats, so the default 0.25 at 120 bpm is 0.125 s.
      const double step = Num(lj, "step", 0.25) * 60.0 / bpm;
      if (!(step > 0) ||
          !SequenceNotes(l, lj.value("pattern", std::string()), step, Num(lj, "hold", 0.9), r.seconds, error))
        return std::nullopt;
    } else {
      const double at = Num(lj, "at", 0);
      const double length = Num(lj, "length", r.seconds - at);
      const auto count = static_cast<int>(Num(lj, "repeat", 1));
      const double every = Num(lj, "every", length);
      const double ratio = Num(lj, "ratio", 1);
      double f = l.freq;
      // The ratio multiplies the pitch from strike to strike: 440 Hz with ratio 0.5 and repeat 3
      // gives 440, 220 and 110. No more than 64 strikes are made, and a count of 0 or less leaves
      // the layer without notes.
      for (int k = 0; k < count && k < 64; ++k) {
        l.notes.push_back({at + k * every, length, f, k});
        f *= ratio;
      }
    }
    r.layers.push_back(std::move(l));
  }
  return r;
}

}  // namespace synth
