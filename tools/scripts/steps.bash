# Sourced by the set-up scripts, from the top of the worktree. Each step says in one line what it does; the tools'
# own output goes to a log under build/logs/, and only a failing step shows the end of it.

# quietly NAME COMMAND...: runs the command with its output in build/logs/NAME.log, and fails as it fails.
quietly() {
    local log="build/logs/$1.log"
    shift
    mkdir -p build/logs
    "$@" >"$log" 2>&1 && return
    local status=$?
    echo "Failed. The end of $log:" >&2
    tail -n 40 "$log" >&2
    exit "$status"
}

# buildPreset PRESET [BUILD ARGUMENTS...]: configures the preset's folder once, then builds it.
buildPreset() {
    { [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING; } && cmake --build --preset "$@"
}
