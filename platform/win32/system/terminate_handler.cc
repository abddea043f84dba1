// What ends the program when an exception escapes or a noexcept function throws: an immediate
// abort. The runtime's own handler of that name would first print the exception's type to the
// standard error stream, which a windowed program does not have, and brings its name demangler
// into the executable (some 45 KB). Defined here, in the program's own objects, this one takes
// its place, and the runtime's definition and everything it needs stay out of the link.
#include <cstdlib>
#include <exception>

void __gnu_cxx::__verbose_terminate_handler() {
  std::abort();
}
