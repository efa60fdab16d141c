#pragma once
// Fills a scroll rect with the usual vertical list: a masked "Viewport", smaller than the
// scroll rect by viewportInset (both sides together), and a "Content" column pinned to its top that stacks
// its children downwards `spacing` apart and grows to fit them. Returns the column; add rows to it.
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

RectTransform& AddScrollColumn(ScrollRect& scroll, Vector2 viewportInset, float spacing);

}  // namespace engine
