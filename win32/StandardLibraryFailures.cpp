// What the standard library does on a failure that this program never catches: it ends the
// process. These take the place of libstdc++'s own, which build an exception object with a message
// string (and so bring in the library's old string and exception classes, and the unwinder) and,
// once nothing catches it, print its type through the C++ demangler and printf to a console that a
// GUI program does not have. Together those came to more than half of the executable's code.
//
// The linker takes a member of the static library only for a symbol that is still undefined, so
// defining every function of one member keeps that member out; were it pulled in all the same, the
// link would fail on a second definition, never pass with the library's version.
#include <bits/functexcept.h>

#include <cstdlib>
#include <exception>
#include <new>

// The default terminate handler: no message, since there is no console to show it.
void __gnu_cxx::__verbose_terminate_handler() { std::abort(); }

// Every function of libstdc++'s functexcept.o. Nothing in the program catches, so each ends where
// the uncaught exception would have ended, in abort().
namespace std {
void __throw_bad_exception() { std::abort(); }
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_bad_cast() { std::abort(); }
void __throw_bad_typeid() { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_domain_error(const char*) { std::abort(); }
void __throw_invalid_argument(const char*) { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_runtime_error(const char*) { std::abort(); }
void __throw_range_error(const char*) { std::abort(); }
void __throw_overflow_error(const char*) { std::abort(); }
void __throw_underflow_error(const char*) { std::abort(); }
}  // namespace std

// The replaceable allocation functions, as libstdc++ writes them (malloc, then the new-handler
// until it gives up) except that running out of memory aborts rather than throwing bad_alloc.
void* operator new(std::size_t size) {
    if (size == 0) size = 1;
    while (true) {
        if (void* memory = std::malloc(size)) return memory;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) std::abort();
        handler();
    }
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
