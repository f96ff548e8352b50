// Built into the sanitized desktop program only, so that it gives the same verdict run by hand
// as in the tests. Only leaks inside system libraries belong here, matched by library name,
// never a function or file of the program: a leak with the program's own code on its stack
// must still fail.
//
// SDL starts D-Bus (screen saver and input method services) and libdbus keeps a buffer it never
// frees at exit; SDL 2.26 cannot release it (dbus_shutdown is not called).
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer asks for
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// A suppressed system leak is no news: the report of suppressions used would otherwise follow
// the program's own last words on standard error at every exit.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer asks for
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
