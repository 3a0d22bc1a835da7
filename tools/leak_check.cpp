// Keeps the leak check to our own leaks. Linked into every program that draws, in the sanitizer build alone.

extern "C" {

// The GL driver keeps allocations in its globals, which would count as lost once it was unloaded.
int dlclose(void*) { return 0; }

// D-Bus, which SDL starts along with X11, loses a buffer.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
