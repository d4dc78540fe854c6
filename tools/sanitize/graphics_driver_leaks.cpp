// Part of every program of the sanitizer build: the graphics driver's leaks are not the game's.

extern "C" {

/// What the driver allocates once and keeps to the end of the process. Every pattern names one of its libraries, so a
/// leak of the game's own, which is allocated from the game's code, is still reported.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libLLVM\n";
}

/// Leaves each library loaded to the end: a leak from a library that was unloaded cannot be traced to it.
int dlclose(void*) {
    return 0;
}
}
