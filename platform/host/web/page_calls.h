// What the web host asks of the page: the functions of the host's script
// library (web_host.js), which hands most of them on to the page's own
// script (web/page.js). Built with Emscripten only.
#pragma once

#include <cstdint>

extern "C" {

// Windows: elements of the page. Places are CSS pixels from the desk's origin.
void zarvo_page_create_window(std::uint32_t window, const char* titleUtf8, int left, int top,
                              int width, int height, int titled, int menu, int anchor);
void zarvo_page_destroy_window(std::uint32_t window);
void zarvo_page_set_title(std::uint32_t window, const char* titleUtf8);
void zarvo_page_set_icon(std::uint32_t window, const std::uint32_t* rgba, int width, int height);
void zarvo_page_place_window(std::uint32_t window, int left, int top, int width, int height,
                             int titled);
void zarvo_page_show_window(std::uint32_t window, int shown);
void zarvo_page_raise_window(std::uint32_t window);
// `rects` holds x, y, width, height for each of `count` rectangles; `rgba`
// their pixels one after the other, row by row, as the canvas takes them.
void zarvo_page_present(std::uint32_t window, int frameWidth, int frameHeight,
                        const std::uint32_t* rgba, const std::int32_t* rects, int count);
// Screen pixels across (and down) for each CSS pixel of a window's canvas.
void zarvo_page_set_scale(int scale);
int zarvo_page_room_above();
int zarvo_page_screen_width();
int zarvo_page_screen_height();

// Input. Fills the record with the next event of the page: 1, else 0.
int zarvo_page_next_event(void* record);
// Returns when an event came, Wake was called or timeoutMs passed (-1: no
// limit). Suspends the program meanwhile.
void zarvo_page_wait(int timeoutMs);
void zarvo_page_wake();

// Sound: planes of float samples, channel after channel.
int zarvo_page_play_sound(const float* planes, int channels, int frames, int rate, int loop);
void zarvo_page_stop_sound();

// Gamepads. `axes` takes three values, `buttons` two (the pressed mask and
// the count), `name` up to `nameSize` bytes of UTF-8 with its end. 1 when
// plugged in.
int zarvo_page_gamepad_slots();
int zarvo_page_read_gamepad(int index, double* axes, int* axisCount, std::uint32_t* buttons,
                            int* buttonCount, char* name, int nameSize);

void zarvo_page_set_cursor(int cursor);
int zarvo_page_open_address(const char* targetUtf8);
std::uint32_t zarvo_page_tab_id();
void zarvo_page_program_ended(int status);

// Storage. The lock holds across the browser's tabs: 0 taken, 1 held by
// another (only without `wait`), -1 refused. Suspends the program while it waits.
int zarvo_page_lock_file(int descriptor, int wait);
int zarvo_page_unlock_file(int descriptor);
// Writes the files in memory to the browser's storage: 1 done, 0 refused
// (and the files are then as the storage has them).
int zarvo_page_keep_files();
}
