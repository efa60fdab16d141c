/*
 * Renders a recipe of layered notes to float samples. RenderNote adds each note to a shared buffer
 * of doubles, passing an oscillator or noise through optional filters and an envelope. Render then
 * fades the ends of a one-shot sound and scales the mix towards its target loudness. Noise, phase
 * and filter state start afresh for each note, so notes meet only in the buffer.
 */
#include "app/tools/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Noise {
  std::uint32_t state;
  // The + 1 starts seed 0 at state 1; from state 0 xorshift would yield nothing but 0.
  explicit Noise(unsigned seed) : state(seed * 2654435761u + 1u) {}
  double Next() {  // xorshift32 in [-1, 1]
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483647.5 - 1.0;
  }
};

// Band-limited enough for game blips: the harsh waves are rounded by the layer filter.
double Oscillator(Wave w, double phase, double duty) {
  // Phase counts cycles, not radians, and may grow freely: 2.75 is read as 0.75.
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case Wave::Pulse: return p < duty ? 1.0 : -1.0;
    case Wave::Triangle: return 4.0 * std::fabs(p - 0.5) - 1.0;
    case Wave::Saw: return 2.0 * p - 1.0;
    case Wave::Noise: return 0.0;
  }
  return 0.0;
}

double Envelope(const Layer& l, double t, double gate) {
  auto held = [&](double u) {
    if (u < l.attack) return l.attack > 0 ? u / l.attack : 1.0;
    u -= l.attack;
    if (u < l.decay) return 1.0 - (1.0 - l.sustain) * (u / l.decay);
    return l.sustain;
  };
  if (t < gate) return held(t);
  const double r = t - gate;
  if (r >= l.release) return 0.0;
  // Release fades from the level reached at the gate, not from sustain. With an attack of 0.1 and
  // a gate of 0.05 it starts at 0.5, so a short note does not jump.
  return held(gate) * (1.0 - r / std::max(l.release, 1e-9));
}

// Chamberlin state-variable filter, one per note.
struct Svf {
  double low = 0, band = 0;
  double Low(double in, double cutoff, double rate, double resonance) {
    // The cap keeps f below 1, where this filter stays stable; at a rate of 44100 it is about 6785
    // Hz.
    const double fc = std::min(cutoff, rate / 6.5);
    const double f = 2.0 * std::sin(std::numbers::pi * fc / rate);
    const double q = 2.0 * (1.0 - std::clamp(resonance, 0.0, 0.95));
    low += f * band;
    const double high = in - low - q * band;
    band += f * high;
    return low;
  }
};

void RenderNote(const Layer& l, const Note& n, int rate, bool loop, std::vector<double>& out) {
  const double total = n.gate + l.release;
  const auto frames = static_cast<std::int64_t>(std::ceil(total * rate));
  const auto first = static_cast<std::int64_t>(std::llround(n.start * rate));
  const auto size = static_cast<std::int64_t>(out.size());
  // A ratio, so pitch glides evenly in musical steps: 400 to 800 gives 2, and halfway through the
  // gate the note's frequency is multiplied by about 1.41.
  const double glide = l.freqEnd > 0 && l.freq > 0 ? l.freqEnd / l.freq : 1.0;
  Noise noise(l.seed + static_cast<unsigned>(n.stepIndex) * 7919u);
  Svf lp;
  double hpState = 0, hpPrev = 0;
  double phase = 0, phase2 = 0;
  const double accent = (n.stepIndex % 4 == 0) ? 1.0 + l.accent : 1.0;
  for (std::int64_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = total > 0 ? std::min(t / std::max(n.gate, 1e-6), 1.0) : 1.0;
    double f = n.freq * std::pow(glide, u);
    if (l.vibratoRate > 0) f *= 1.0 + l.vibratoDepth * std::sin(kTwoPi * l.vibratoRate * t);
    double s;
    if (l.wave == Wave::Noise) {
      const double v = noise.Next();
      // A second draw decides whether the sample sounds: a crackle of 0.01 lets about 1 in 100
      // through.
      s = l.crackle > 0 ? (std::fabs(noise.Next()) < l.crackle ? v : 0.0) : v;
    } else {
      s = Oscillator(l.wave, phase, l.duty);
      if (l.detune > 0) s = 0.5 * (s + Oscillator(l.wave, phase2, l.duty));
    }
    // Phase is accumulated sample by sample, so glide and vibrato change the pitch without a jump
    // in the wave.
    phase += f / rate;
    phase2 += f * (1.0 + l.detune) / rate;
    if (l.lowpass > 0) {
      const double cutoff = l.lowpassEnd > 0 ? l.lowpass * std::pow(l.lowpassEnd / l.lowpass, u) : l.lowpass;
      s = lp.Low(s, cutoff, rate, l.resonance);
    }
    if (l.highpass > 0) {  // one-pole high-pass
      const double a = 1.0 / (1.0 + kTwoPi * l.highpass / rate);
      hpState = a * (hpState + s - hpPrev);
      hpPrev = s;
      s = hpState;
    }
    double g = l.gain * accent * Envelope(l, t, n.gate);
    if (l.tremoloRate > 0) g *= 1.0 - l.tremoloDepth * 0.5 * (1.0 + std::sin(kTwoPi * l.tremoloRate * t));
    std::int64_t at = first + i;
    if (loop) {
      // Tails wrap round to the start, keeping the loop seam continuous: in a buffer of 100,
      // position 105 lands on 5.
      at %= size;
    } else if (at >= size) {
      break;
    }
    out[static_cast<std::size_t>(at)] += s * g;
  }
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
  const auto frames = static_cast<std::size_t>(std::llround(recipe.seconds * recipe.sampleRate));
  std::vector<double> mix(frames, 0.0);
  for (const Layer& l : recipe.layers)
    for (const Note& n : l.notes) RenderNote(l, n, recipe.sampleRate, recipe.loop, mix);

  // A clean start and end for one-shot sounds: 2 ms fades.
  if (!recipe.loop) {
    // Limited to half the buffer so the two fades cannot overlap; at 48000 a fade is 96 samples.
    const std::size_t fade = std::min(frames / 2, static_cast<std::size_t>(recipe.sampleRate / 500));
    for (std::size_t i = 0; i < fade; ++i) {
      const double g = static_cast<double>(i) / static_cast<double>(fade);
      mix[i] *= g;
      mix[frames - 1 - i] *= g;
    }
  }
  double peak = 0, sum = 0;
  for (double s : mix) {
    peak = std::max(peak, std::fabs(s));
    sum += s * s;
  }
  std::vector<float> out(frames, 0.0f);
  // A silent mix returns as zeros before the divisions by rms and peak.
  if (peak <= 0 || frames == 0) return out;
  const double rms = std::sqrt(sum / static_cast<double>(frames));
  double gain = std::pow(10.0, recipe.loudness / 20.0) / rms;
  const double ceiling = std::pow(10.0, recipe.peak / 20.0);
  // The peak limit wins over loudness. A target of -20 dB is 0.1, so an rms of 0.05 asks for gain
  // 2; with a peak of 0.8 and a ceiling of 1.0 the gain becomes 1.25.
  gain = std::min(gain, ceiling / peak);
  for (std::size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(mix[i] * gain);
  return out;
}

}  // namespace synth
