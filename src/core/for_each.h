// FOR_EACH(macro, a, b, c) expands to macro(a) macro(b) macro(c), for up to 40 arguments.
#pragma once

#define FOR_EACH(macro, ...) __VA_OPT__(FOR_EACH_SCAN_32(FOR_EACH_STEP(macro, __VA_ARGS__)))

// A macro cannot call itself, so each step leaves the next one for a further scan of the text.
#define FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(FOR_EACH_AGAIN FOR_EACH_PARENTHESES(macro, __VA_ARGS__))
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define FOR_EACH_PARENTHESES ()
#define FOR_EACH_SCAN_32(...) FOR_EACH_SCAN_16(FOR_EACH_SCAN_16(__VA_ARGS__))
#define FOR_EACH_SCAN_16(...) \
    FOR_EACH_SCAN_4(FOR_EACH_SCAN_4(FOR_EACH_SCAN_4(FOR_EACH_SCAN_4(__VA_ARGS__))))
#define FOR_EACH_SCAN_4(...) \
    FOR_EACH_SCAN_1(FOR_EACH_SCAN_1(FOR_EACH_SCAN_1(FOR_EACH_SCAN_1(__VA_ARGS__))))
#define FOR_EACH_SCAN_1(...) __VA_ARGS__
