#include "win32/Sound.h"

#include "win32/WinApi.h"

#include <mmsystem.h>

namespace vesmira::win32 {

// The sound data is built into the program, so it outlives the asynchronous playback. A new
// sound cuts off one still playing, as PlaySound does.
void playSoundFromMemory(SoundData sound) {
    if (sound.empty()) return;
    PlaySoundW(reinterpret_cast<LPCWSTR>(sound.data()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace vesmira::win32
