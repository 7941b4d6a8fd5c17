// Linked into every program of the sanitizer build, so that no run needs settings of its own.
// NOLINTBEGIN(bugprone-reserved-identifier)

/// Fontconfig links its cached patterns by offsets, which the leak check cannot follow, and
/// D-Bus keeps its connection tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// NOLINTEND(bugprone-reserved-identifier)
