#!/usr/bin/env bash
# Prints how many compilers to run at once: one per CPU, but no more than the free memory
# carries (a sanitizer build takes up to about 1.5 GB per compiler).
cpus="$(nproc 2>/dev/null || echo 2)"
mem_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null)"
jobs=$(( ${mem_kb:-0} / 1500000 ))
[ "$jobs" -ge 1 ] || jobs=1
[ "$jobs" -le "$cpus" ] || jobs="$cpus"
echo "$jobs"
