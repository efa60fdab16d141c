#pragma once
// The one native window of the process, once the renderer has opened it (null in a run
// without a window). The renderer registers it; the display, cursor and input code reach
// the window through here, so none of them owns it. Main thread only.
struct SDL_Window;

namespace engine {

SDL_Window* NativeWindow();
void SetNativeWindow(SDL_Window* window);

}  // namespace engine
