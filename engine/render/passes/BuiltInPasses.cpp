/*
 * Builds the full-screen effects that rework the finished frame in place. Passes that need to read
 * the frame first copy it into a scratch target they own, since a texture can't be sampled while
 * it is being drawn to, and then blend the copy back. Scanlines needs no copy and only draws
 * shapes over the frame. Glitch alone carries state from frame to frame: whether a burst is
 * running and whether its flash was allowed.
 */
#include "engine/render/passes/BuiltInPasses.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Photosensitivity.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Mixes the bits so neighbouring inputs give unrelated results. The steps are reversible, so
// different inputs never collide, and 0 stays 0.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// A scratch target the size asked for, made again only when the size changes.
SDL_Texture* Scratch(RenderDevice& device, std::unique_ptr<RenderTexture>& rt, int w, int h) {
  if (!rt) rt = std::make_unique<RenderTexture>(w, h);
  else if (rt->width() != w || rt->height() != h) rt->SetSize(w, h);
  return device.NativeTexture(rt->handle());
}

// Copies the frame into a scratch target (whole or scaled) and leaves the frame as target.
SDL_Texture* CopyFrame(RenderDevice& device, std::unique_ptr<RenderTexture>& rt, int w, int h) {
  SDL_Texture* scratch = Scratch(device, rt, w, h);
  if (scratch == nullptr) return nullptr;
  SDL_Renderer* r = device.renderer();
  SDL_SetRenderTarget(r, scratch);
  // No blending: the copy overwrites the old scratch pixels, so no clear is needed first.
  SDL_SetTextureBlendMode(device.frameTexture(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r, device.frameTexture(), nullptr, nullptr);
  // Without this, what the pass draws next would land in the scratch target instead of the frame.
  SDL_SetRenderTarget(r, device.frameTexture());
  return scratch;
}

class ScanlinesPass : public ScreenPass {
 public:
  ScanlinesPass() : ScreenPass("Scanlines") {}
  void Apply(PassContext& c) override {
    const int w = c.device.width(), h = c.device.height();
    // Alpha runs from 40 at intensity 0 to 130 at intensity 1, so the lines stay visible even at
    // zero.
    const auto dark = static_cast<std::uint8_t>(std::clamp(40.0f + 90.0f * intensity(), 0.0f, 255.0f));
    // Every third row darkened: readable, yet the CRT look.
    c.list.SetTexture({}, BlendMode::Alpha);
    // Draws rows 1, 4, 7 and so on, one pixel high.
    for (int y = 1; y < h; y += 3)
      c.list.AddRect(Rect(0, static_cast<float>(y), static_cast<float>(w), 1.0f), Color32(0, 0, 0, dark));
    // Vignette: edges fade to darker.
    const auto edge = static_cast<std::uint8_t>(std::clamp(60.0f + 120.0f * intensity(), 0.0f, 255.0f));
    const float bw = static_cast<float>(w) * 0.18f, bh = static_cast<float>(h) * 0.2f;
    const Color32 e(0, 0, 0, edge), clear(0, 0, 0, 0);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Left, right, top and bottom strips, each fading from the edge colour to clear. They overlap
    // in the corners, which come out darker than the sides.
    c.list.AddQuad({0, 0, e, 0, 0}, {bw, 0, clear, 0, 0}, {bw, fh, clear, 0, 0}, {0, fh, e, 0, 0});
    c.list.AddQuad({fw - bw, 0, clear, 0, 0}, {fw, 0, e, 0, 0}, {fw, fh, e, 0, 0},
                   {fw - bw, fh, clear, 0, 0});
    c.list.AddQuad({0, 0, e, 0, 0}, {fw, 0, e, 0, 0}, {fw, bh, clear, 0, 0}, {0, bh, clear, 0, 0});
    c.list.AddQuad({0, fh - bh, clear, 0, 0}, {fw, fh - bh, clear, 0, 0}, {fw, fh, e, 0, 0},
                   {0, fh, e, 0, 0});
    c.device.Draw(c.list);
  }
};

class GlowPass : public ScreenPass {
 public:
  GlowPass() : ScreenPass("Glow") {}
  void Apply(PassContext& c) override {
    const int w = c.device.width(), h = c.device.height();
    // A sixth of the size in each direction, 213 x 120 for a 1280 x 720 frame; the floor of 1
    // keeps tiny frames from asking for an empty target.
    SDL_Texture* small = CopyFrame(c.device, small_, std::max(1, w / 6), std::max(1, h / 6));
    if (small == nullptr) return;
    SDL_Renderer* r = c.device.renderer();
    SDL_SetTextureScaleMode(small, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(small, SDL_BLENDMODE_ADD);
    // At intensity 1 each copy adds 90/255 of its light, so the four together add about 1.4 times
    // the blurred image, cut off at white.
    const auto a = static_cast<std::uint8_t>(std::clamp(70.0f * intensity() + 20.0f, 0.0f, 255.0f));
    SDL_SetTextureAlphaMod(small, a);
    // Upscaled copies with small offsets: a soft blur that adds light around bright shapes.
    const int d = std::max(2, h / 180);
    // Four diagonal offsets spread the light evenly around a shape; a 720-row frame uses 4 pixels.
    const SDL_Rect spots[4] = {{-d, -d, w, h}, {d, -d, w, h}, {-d, d, w, h}, {d, d, w, h}};
    for (const SDL_Rect& dst : spots) SDL_RenderCopy(r, small, nullptr, &dst);
    SDL_SetTextureAlphaMod(small, 255);
  }

 private:
  std::unique_ptr<RenderTexture> small_;
};

class GlitchPass : public ScreenPass {
 public:
  GlitchPass() : ScreenPass("Glitch") {}
  void Apply(PassContext& c) override {
    // Bursts of a few frames at pseudo-random moments; each burst start is a flash.
    const auto slot = static_cast<std::uint32_t>(c.time * 4.0);
    // Two low bits being zero picks about one slot in four. Slot 0 hashes to 0, so a clock
    // starting at zero opens with a burst.
    const bool burst = (Hash(slot * 2654435761U) & 3U) == 0 || forceBurst_;
    if (!burst) {
      inBurst_ = false;
      return;
    }
    if (!inBurst_) {
      inBurst_ = true;
      // Asked once, at the start, and kept for the whole burst: a refused burst stays hidden to
      // its end. Adjacent burst slots run together as one. The limiter is consulted only in
      // reduced mode.
      burstAllowed_ = !Photosensitivity::reduced() || Photosensitivity::limiter().TryFlash(c.time);
    }
    if (!burstAllowed_) return;
    const int w = c.device.width(), h = c.device.height();
    SDL_Texture* copy = CopyFrame(c.device, copy_, w, h);
    if (copy == nullptr) return;
    SDL_Renderer* r = c.device.renderer();
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    const float strength = intensity() * Photosensitivity::flashScale();
    // Strength 0 gives 3 slices and strength 1 gives 9.
    const int slices = 3 + static_cast<int>(strength * 6.0f);
    for (int i = 0; i < slices; ++i) {
      // Seeded by frame and slice, so the pattern changes each frame yet repeats for the same
      // frame number.
      const std::uint32_t hsh =
          Hash(static_cast<std::uint32_t>(c.frame) * 31U + static_cast<std::uint32_t>(i));
      const int y = static_cast<int>(hsh % static_cast<std::uint32_t>(std::max(1, h)));
      // On a 720-row frame h / 40 is 18, so slices are 2 to 19 rows high.
      const int sh = 2 + static_cast<int>((hsh >> 8) % static_cast<std::uint32_t>(std::max(1, h / 40)));
      const int dx = static_cast<int>((hsh >> 16) % 25U) - 12;
      // The offset of -12 to 12 is scaled by 0.5 to 1.5 as strength goes from 0 to 1, so at full
      // strength a slice moves up to 18 pixels.
      const int shift = static_cast<int>(static_cast<float>(dx) * (0.5f + strength));
      const SDL_Rect src{0, y, w, sh}, dst{shift, y, w, sh};
      // Slices are read from the untouched copy, so an overlapping slice doesn't pick up an
      // earlier shift.
      SDL_RenderCopy(r, copy, &src, &dst);
    }
    // Colour split: a red-shifted copy added faintly.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(copy, 255, 40, 90);
    SDL_SetTextureAlphaMod(copy, static_cast<std::uint8_t>(40.0f * strength + 10.0f));
    const SDL_Rect split{3, 0, w, h};
    SDL_RenderCopy(r, copy, nullptr, &split);
    // The mods stay on the texture, which is kept for later frames; left set, they would tint and
    // fade the next burst's slices.
    SDL_SetTextureColorMod(copy, 255, 255, 255);
    SDL_SetTextureAlphaMod(copy, 255);
  }
  // Tests: every frame is a burst.
  void SetForceBurst(bool v) { forceBurst_ = v; }

 private:
  std::unique_ptr<RenderTexture> copy_;
  bool inBurst_ = false;
  bool burstAllowed_ = true;
  bool forceBurst_ = false;
};

class VhsPass : public ScreenPass {
 public:
  VhsPass() : ScreenPass("VHS") {}
  void Apply(PassContext& c) override {
    const int w = c.device.width(), h = c.device.height();
    SDL_Texture* copy = CopyFrame(c.device, copy_, w, h);
    if (copy == nullptr) return;
    SDL_Renderer* r = c.device.renderer();
    // Colour bleed: a copy shifted right, tinted towards blue, added faintly.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(copy, 60, 90, 255);
    SDL_SetTextureAlphaMod(copy, static_cast<std::uint8_t>(30.0f + 40.0f * intensity()));
    const SDL_Rect bleed{2, 0, w, h};
    // Goes straight to the frame, ahead of the list drawn at the end, so the band and noise lie
    // over the bleed.
    SDL_RenderCopy(r, copy, nullptr, &bleed);
    SDL_SetTextureColorMod(copy, 255, 255, 255);
    SDL_SetTextureAlphaMod(copy, 255);
    // A tracking band rolling slowly down the screen, and sparse noise lines.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Runs from -0.1 to 1.1 of the height in 10 seconds. The band is 0.06 high, so it starts above
    // the top, ends below the bottom, and its jump back is not seen.
    const float bandY = std::fmod(static_cast<float>(c.time) * 0.12f, 1.2f) * fh - 0.1f * fh;
    const float bandH = fh * 0.06f;
    const auto a = static_cast<std::uint8_t>(14.0f + 24.0f * intensity());
    const Color32 edge(255, 255, 255, 0), mid(200, 220, 255, a);
    c.list.SetTexture({}, BlendMode::Alpha);
    // Two quads, clear to tinted and back to clear, because one quad can't peak in the middle.
    c.list.AddQuad({0, bandY, edge, 0, 0}, {fw, bandY, edge, 0, 0}, {fw, bandY + bandH * 0.5f, mid, 0, 0},
                   {0, bandY + bandH * 0.5f, mid, 0, 0});
    c.list.AddQuad({0, bandY + bandH * 0.5f, mid, 0, 0}, {fw, bandY + bandH * 0.5f, mid, 0, 0},
                   {fw, bandY + bandH, edge, 0, 0}, {0, bandY + bandH, edge, 0, 0});
    for (int i = 0; i < 6; ++i) {
      // The factor 17 exceeds the line count, so neighbouring frames don't share seeds: frame 10
      // uses 170 to 175, frame 11 starts at 187.
      const std::uint32_t hsh =
          Hash(static_cast<std::uint32_t>(c.frame) * 17U + static_cast<std::uint32_t>(i));
      const float y = static_cast<float>(hsh % static_cast<std::uint32_t>(std::max(1, h)));
      const float x = static_cast<float>((hsh >> 10) % static_cast<std::uint32_t>(std::max(1, w)));
      // Twice the band's alpha, 76 at intensity 1; a line starting near the right edge runs off
      // the frame.
      c.list.AddRect(Rect(x, y, fw * 0.15f, 1.0f), Color32(255, 255, 255, static_cast<std::uint8_t>(a * 2)));
    }
    c.device.Draw(c.list);
  }

 private:
  std::unique_ptr<RenderTexture> copy_;
};

}  // namespace

std::vector<std::unique_ptr<ScreenPass>> MakeBuiltInPasses() {
  // Applied in this order, Glow copies the frame before the scanlines are on it, so the dark lines
  // are not blurred into the halo.
  std::vector<std::unique_ptr<ScreenPass>> passes;
  passes.push_back(std::make_unique<GlowPass>());
  passes.push_back(std::make_unique<GlitchPass>());
  passes.push_back(std::make_unique<VhsPass>());
  passes.push_back(std::make_unique<ScanlinesPass>());
  return passes;
}

}  // namespace engine
