# Cross-compiles for 32-bit Windows with Debian's mingw-w64 toolchain (g++-mingw-w64-i686).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(toolchain_prefix i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/mingw.cmake")
