// What a call to a pure virtual function does, defined by the program and
// hidden: the pure slots of the vtables then point inside the program, which
// is linked at a fixed address (CMakeLists.txt), so that the loader has no
// relocation to make in them and their pages stay shared between processes.
// The C++ runtime's own handler is exported, which costs one relocation per
// slot, some 70,000 of them.
#include <unistd.h>

#include <exception>

extern "C" __attribute__((visibility("hidden"))) void __cxa_pure_virtual() {
  static const char kMessage[] = "pure virtual method called\n";
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  std::terminate();
}
