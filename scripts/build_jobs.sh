#!/usr/bin/env bash
# Prints how many jobs to run at once: one per CPU, but no more than the free memory carries.
# A sanitizer build takes up to about 1.5 GB per compiler; with "test" the count is for test
# programs, which take up to about 0.7 GB each under the sanitizers.
per_job_kb=1500000
[ "${1:-}" = "test" ] && per_job_kb=700000
cpus="$(nproc 2>/dev/null || echo 2)"
# Other builds and test runs on the machine take their share first.
busy="$(pgrep -c -x 'cc1plus|ld|test_.*|doodlewit' 2>/dev/null)" || true
busy="${busy:-0}"
cpus=$(( cpus - busy ))
mem_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null)"
jobs=$(( ${mem_kb:-0} / per_job_kb ))
[ "$jobs" -ge 1 ] || jobs=1
[ "$jobs" -le "$cpus" ] || jobs="$cpus"
[ "$jobs" -ge 1 ] || jobs=1
echo "$jobs"
