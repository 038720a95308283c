// Linked into the tests that show web pages only. Qt WebEngine has faults of
// its own under AddressSanitizer: it frees some objects through a base of
// another size, and it keeps allocations until the process ends. Neither is
// ours; leaks are set aside by the engine's library name, so a leak of our own
// code is still reported here, as everywhere else.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6WebEngineCore.so\n"; }
