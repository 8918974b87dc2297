// Preloaded into the window tests of the sanitizer build only: dlclose keeps
// every library loaded. Mesa's software GL driver is unloaded at exit, before
// the leak check runs, which then can neither name it nor leave out what it
// keeps; loaded, its memory is still reachable and nothing is reported.
extern "C" int dlclose(void*) { return 0; }
