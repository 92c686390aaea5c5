# Build options for every target of a Windows build, the core's included, so that the executable
# carries only what it uses.

# The run-time libraries are built a section per function; the linker drops what nothing calls.
# (Our own sources are not: it made the code a little larger, since the unwind tables hold on to
# every function anyway.)
add_link_options(-Wl,--gc-sections)
# The mingw-w64 run-time libraries bring their own debugging data, which a release has no use for.
add_link_options($<$<CONFIG:MinSizeRel,Release>:-s>)
