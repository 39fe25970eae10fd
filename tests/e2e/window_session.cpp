/// The D-Bus library, which SDL opens on X11, never frees one of its buffers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
