// Chromium inside Qt WebEngine (the news view) deletes some objects through a base of another
// size, which AddressSanitizer reports as a new-delete type mismatch on every page that closes.
// The report is about the system library, not this program, so this test binary leaves that one
// check out; every other check stays on and the preset's ASAN_OPTIONS still apply on top.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif
