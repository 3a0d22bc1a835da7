// Keeps the leak check to our own leaks. Linked into every program that draws, in the sanitizer build alone.

extern "C" {

// The GL driver keeps allocations in its globals, which would count as lost once it was unloaded.
int dlclose(void*) { return 0; }

// The sanitizer's record of the storage that each thread keeps for a library loaded later goes wrong for the GL
// driver's, and the leak check at exit then crashes now and then on a range that is no memory. Unrecorded, that storage
// is no root of the check: what only it held would be reported as lost, never hidden.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// D-Bus, which SDL starts along with X11, loses a buffer.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
