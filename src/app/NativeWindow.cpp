/*
 * Asks the X server directly, through the display and window handles that SDL holds, whether a
 * window manager runs and how large a window really is, and gives fixed fallback answers in builds
 * without X11 support.
 */
#include "app/NativeWindow.h"

#if defined(ROOMESCAPE_X11)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace app::native {

#if defined(ROOMESCAPE_X11)
namespace {
bool x11Of(SDL_Window* window, Display*& display, Window& handle) {
  SDL_SysWMinfo info;
  // SDL checks the version field before it fills the struct, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  handle = info.info.x11.window;
  return display != nullptr;
}
}  // namespace

// A window manager that follows the desktop conventions names itself on the root window.
bool hasWindowManager(SDL_Window* window) {
  Display* display = nullptr;
  Window handle = 0;
  if (!x11Of(window, display, handle)) return true;
  // With only-if-exists set, an atom that nobody has interned comes back as None, so no window
  // manager can have set the property.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &data);
  const bool found = status == Success && type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return found;
}

// w and h are written only on success; on false the caller's values stand.
bool windowSize(SDL_Window* window, int& w, int& h) {
  Display* display = nullptr;
  Window handle = 0;
  if (!x11Of(window, display, handle)) return false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, handle, &attributes)) return false;
  w = attributes.width;
  h = attributes.height;
  return true;
}
#else
bool hasWindowManager(SDL_Window*) { return true; }
bool windowSize(SDL_Window*, int&, int&) { return false; }
#endif

}  // namespace app::native
