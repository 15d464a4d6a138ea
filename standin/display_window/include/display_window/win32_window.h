/*
 * The two window calls of the display window feed, as the feed calls them on Windows: find a window
 * by its title, send it a WM_COPYDATA message. Here a window is a Unix-domain socket named after its
 * title in a private folder (see socket_window.h); the declarations are our own, with the Win32 names
 * and meanings that the feed relies on.
 */
#ifndef ZOQ_DISPLAY_WINDOW_WIN32_WINDOW_H
#define ZOQ_DISPLAY_WINDOW_WIN32_WINDOW_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zoq_window* HWND;
typedef uint32_t UINT;
typedef uint32_t DWORD;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t ULONG_PTR;

enum { WM_COPYDATA = 0x004A };

typedef struct COPYDATASTRUCT {
  ULONG_PTR dwData;
  DWORD cbData;
  void* lpData;
} COPYDATASTRUCT;

/* The window with this title, or NULL when none is there. The class name is not used (pass NULL). */
HWND FindWindowA(const char* className, const char* windowName);

/* Sends the message and waits until the window has handled it or the send timed out; the window's
 * answer, 0 when the window could not be reached. For WM_COPYDATA, lParam is a COPYDATASTRUCT*. */
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif

#endif
