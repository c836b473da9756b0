#!/usr/bin/env bash
# Prints how many jobs to run at once: the CPUs shared with the other builds and test runs on the
# machine, but no more than the free memory carries. A sanitizer build takes up to about 1.5 GB
# per compiler; with "test" the count is for test programs, which take up to about 0.7 GB each
# under the sanitizers.
per_job_kb=1500000
[ "${1:-}" = "test" ] && per_job_kb=700000
cpus="$(nproc 2>/dev/null || echo 2)"
others="$(pgrep -c -x 'ninja|ctest' 2>/dev/null)" || true
share=$(( cpus / (${others:-0} + 1) ))
[ "$share" -ge 2 ] || share=2
mem_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null)"
jobs=$(( ${mem_kb:-0} / per_job_kb ))
[ "$jobs" -le "$share" ] || jobs="$share"
[ "$jobs" -ge 1 ] || jobs=1
echo "$jobs"
