# Build options for every target of a Windows build, the core's included, so that the executable
# carries only what it uses.

# Nothing throws across the seam or catches, and nothing asks a type at run time; the standard
# library's own failures end the process (StandardLibraryFailures.cpp).
add_compile_options(-fno-exceptions -fno-rtti)
# Without exceptions, 32-bit code needs no unwind tables: Windows finds its structured exception
# handlers through a chain on the stack, not through tables. x86-64 Windows does walk the stack by
# its tables, so they stay there.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    add_compile_options(-fno-asynchronous-unwind-tables)
endif()

# The run-time libraries are built a section per function; the linker drops what nothing calls.
# (Our own sources are not: it made the code a little larger, since the unwind tables hold on to
# every function anyway.)
add_link_options(-Wl,--gc-sections)
# The mingw-w64 run-time libraries bring their own debugging data, which a release has no use for.
add_link_options($<$<CONFIG:MinSizeRel,Release>:-s>)
