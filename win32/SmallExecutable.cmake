# Build options for every target of a Windows build, the core's included, so that the executable
# carries only what it uses.

# Nothing throws across the seam or catches, and nothing asks a type at run time; the standard
# library's own failures end the process (StandardLibraryFailures.cpp).
add_compile_options(-fno-exceptions -fno-rtti)
# The program's code runs on the one thread that owns its windows (the browser's single-threaded
# apartment calls back on it too), so a function's static needs no lock; the lock's code would bring
# the exception machinery back.
add_compile_options(-fno-threadsafe-statics)
# Without exceptions, 32-bit code needs no unwind tables: Windows finds its structured exception
# handlers through a chain on the stack, not through tables. x86-64 Windows does walk the stack by
# its tables, so they stay there.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    add_compile_options(-fno-asynchronous-unwind-tables)
endif()

# The run-time libraries are built a section per function; the linker drops what nothing calls.
# (Our own sources are not: tried, that made the executable a little larger.)
add_link_options(-Wl,--gc-sections)
# The mingw-w64 run-time libraries bring their own debugging data, which a release has no use for.
add_link_options($<$<CONFIG:MinSizeRel,Release>:-s>)
