#!/usr/bin/env bash
# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build folder.
# Slow (about twice the plain build and a slower run), so CI does not call it; run it before
# landing work that changes who owns what or how a coroutine ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export POS_BUILD_DIR="${POS_BUILD_DIR:-$root/build-sanitized}"
build="$POS_BUILD_DIR"
bash "$root/scripts/setup.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
flags="-O0 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
POS_BUILD_TYPE=Debug bash "$root/scripts/build.sh" "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS_DEBUG="$flags" -DCMAKE_C_FLAGS_DEBUG="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/runtime" "$scratch/home" && chmod 700 "$scratch/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" XDG_CACHE_HOME="$scratch/home/.cache"
export QT_QUICK_CONTROLS_STYLE=Basic
# Every step runs several times slower under the sanitizers: the tests' waits get longer limits.
export POS_TEST_TIMEOUT_SCALE="${POS_TEST_TIMEOUT_SCALE:-6}"
# Leaks that belong to Qt or a system library are listed, each with its reason, in the
# suppression file; everything else fails the test that shows it.
# Qt's libraries have no frame pointers: the slow unwinder gives a leak its whole stack, so an
# entry of the suppression file can name the Qt function the leak comes from.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/sanitizer/ubsan.supp"
cd "$build"
jobs="${POS_TEST_JOBS:-$(nproc)}"
# Qt WebEngine (the Chromium inside it) frees some of its own objects with a delete of another
# size when a web view closes: the allocation and the free are both inside libQt6WebEngineCore,
# and AddressSanitizer has no suppression for that check. So the cases that open a web view run
# on their own with that one check off; every other case runs with all checks.
web='^(ReportScreenTest|InvoiceScreens)\.|PrinterSetupScreenTest\.DeviceNameProfilesTerminalsAndPayoutAgainstTheDemo/'
# speech-dispatcher's client library splits the voice list of a running dispatcher (espeak-ng's
# thousands of voices and variants) with strstr from each line to the end of the reply, and the
# sanitizer's strstr measures the whole rest of the reply at every call: the list takes longer
# than the 20 minutes a test may run instead of milliseconds. The cases that talk to a real
# dispatcher run on their own with that one interception off.
speech='^(ShellVoiceSpeechDispatcher\.VietnameseSpanishAndEnglishHaveVoices|ShellMediaLoading\.)'
status=0
ctest --output-on-failure -j "$jobs" --timeout 1200 -E "$web|$speech" || status=$?
ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
  ctest --output-on-failure -j "$jobs" --timeout 1200 -R "$web" || status=$?
ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strstr=0" \
  ctest --output-on-failure -j "$jobs" --timeout 1200 -R "$speech" || status=$?
exit "$status"
