/*
 * Runs the program's message loops on Win32. runUntil dispatches everything until a flag turns
 * true, and pause waits out a time on the performance counter while dispatching everything except
 * input and close requests. A hidden message-only window receives two posted messages of its own:
 * one only wakes a GetMessage loop, the other destroys a window later. The constructor registers
 * the classes of windows, buttons and browser hosts, so it comes before any window is made.
 */
#include "win32/Win32Toolkit.h"

#include "win32/ImageButton.h"
#include "win32/PauseDeadline.h"
#include "win32/Sound.h"
#include "win32/WebBrowserHost.h"
#include "win32/Win32Window.h"

namespace vesmira::win32 {
namespace {

constexpr wchar_t messageWindowClass[] = L"VesmiraMessages";
constexpr UINT destroyWindowMessage = WM_APP + 1;
constexpr UINT wakeMessage = WM_APP + 2;

// Messages that a pause dispatches: everything but keyboard and mouse input and the system's close
// requests, which stay queued until the handler that paused has ended. Painting, timers and the
// other posted messages go on.
constexpr UINT nonInputRanges[][2] = {
    {0x0000, WM_NCMOUSEMOVE - 1},  // up to the non-client mouse messages
    {WM_NCXBUTTONDBLCLK + 1, WM_KEYFIRST - 1},
    {WM_KEYLAST + 1, WM_MOUSEFIRST - 1},  // WM_TIMER among them
    {WM_MOUSELAST + 1, Win32Toolkit::closeRequestMessage - 1},
    {Win32Toolkit::closeRequestMessage + 1, 0xFFFF},
};

// TranslateMessage adds the character messages for key presses before the message is dispatched.
void dispatch(MSG& message) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

std::int64_t performanceCount() {
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

std::int64_t performanceFrequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

}  // namespace

Win32Toolkit::Win32Toolkit(HINSTANCE instance)
    : instance_(instance), random_(static_cast<unsigned>(GetTickCount()) ^ GetCurrentProcessId()) {
    WNDCLASSEXW messages{};
    messages.cbSize = sizeof messages;
    messages.lpfnWndProc = messageWindowProc;
    messages.hInstance = instance;
    messages.lpszClassName = messageWindowClass;
    RegisterClassExW(&messages);
    messageWindow_ =
        CreateWindowExW(0, messageWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);

    Win32Window::registerClass(instance);
    ImageButton::registerClass(instance);
    WebBrowserHost::registerClass(instance);
}

Win32Toolkit::~Win32Toolkit() {
    if (messageWindow_) DestroyWindow(messageWindow_);
}

std::unique_ptr<NativeWindow> Win32Toolkit::makeWindow(const WindowEntry& entry, std::uint32_t instance,
                                                       ToolkitEvents& events) {
    return std::make_unique<Win32Window>(*this, entry, instance, events);
}

void Win32Toolkit::runUntil(const bool& finished) {
    MSG message;
    while (!finished) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {  // WM_QUIT: leave it for the outer loops as well
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // GetMessage returns -1 on an error, which also ends this loop.
        if (got < 0) return;
        dispatch(message);
    }
}

void Win32Toolkit::wake() { PostMessageW(messageWindow_, wakeMessage, 0, 0); }

void Win32Toolkit::pause(std::int32_t milliseconds) {
    const PauseDeadline deadline(performanceCount(), milliseconds, performanceFrequency());
    // Example: at 10,000,000 ticks a second with 5,000 ticks still to go, millisecondsLeft gives
    // 1, so the wait covers the last half millisecond rather than returning at once; a wait cut
    // short by a message just goes round again.
    for (std::int64_t now = performanceCount(); !deadline.over(now); now = performanceCount()) {
        MsgWaitForMultipleObjectsEx(0, nullptr, deadline.millisecondsLeft(now),
                                    QS_PAINT | QS_TIMER | QS_POSTMESSAGE | QS_SENDMESSAGE, 0);
        MSG message;
        bool more = true;
        // Passes over all ranges repeat until one pass finds nothing, so messages posted by
        // handlers within a pass are drained too; WM_QUIT lies in the first range, so it is seen
        // here and reposted for the outer loops.
        while (more) {
            more = false;
            for (const auto& range : nonInputRanges) {
                if (!PeekMessageW(&message, nullptr, range[0], range[1], PM_REMOVE)) continue;
                if (message.message == WM_QUIT) {
                    PostQuitMessage(static_cast<int>(message.wParam));
                    return;
                }
                dispatch(message);
                more = true;
            }
        }
    }
}

void Win32Toolkit::playSound(SoundData sound) { playSoundFromMemory(sound); }

// Whole numbers from 0 to 32767, like the C library's rand().
std::int32_t Win32Toolkit::randomInteger() { return random_.next(); }

// Ends the process without returning to any loop.
void Win32Toolkit::exitProgram() { ExitProcess(0); }

void Win32Toolkit::destroyLater(HWND window) {
    // This message is not among those a pause holds back, so a pause dispatches it as well.
    PostMessageW(messageWindow_, destroyWindowMessage, 0, reinterpret_cast<LPARAM>(window));
}

LRESULT CALLBACK Win32Toolkit::messageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == destroyWindowMessage) {
        DestroyWindow(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    // Nothing to do: its arrival alone makes a waiting GetMessage return, so runUntil checks its
    // flag again.
    if (message == wakeMessage) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vesmira::win32
