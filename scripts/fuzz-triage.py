#!/usr/bin/env python3
"""Checks what a fuzz run of scripts/fuzz.sh found.

    fuzz-triage.py FUZZDIR RUNDIR COMPILER...

FUZZDIR is <build>/fuzz (its afl/ and afl-asan/ builds are used), RUNDIR
the run's directory with one AFL++ output tree per compiler. Every saved
crash and hang is replayed on both builds; every queue entry is replayed on
the plain build. Each replay must keep the contract of a compile:

  * within 1 second and 64 MiB of address space (the plain build);
  * exit 0 with "Compiled successfully.", or exit 1 with an "Error: "
    report, or exit 2 with a message of the generated scanner;
  * no signal, no sanitizer or leak report (the sanitizer build);
  * after exit 0 or 1 the report file exists (with the error after exit 1)
    and the working copy prog.ba~ is gone.

Findings are printed grouped by their first line of report and written to
RUNDIR/findings.txt; the exit status is 1 when there is any."""
import concurrent.futures
import glob
import os
import re
import resource
import subprocess
import sys
import tempfile

TIME_LIMIT = 1.0
MEM_LIMIT = 64 << 20
SAN_ENV = {
    "ASAN_OPTIONS": "abort_on_error=1:symbolize=1:detect_leaks=1:max_allocation_size_mb=64",
    "UBSAN_OPTIONS": "halt_on_error=1:abort_on_error=1:print_stacktrace=1:symbolize=1",
}
SCANNER_FATAL = re.compile(r"flex scanner|input buffer overflow|out of dynamic memory|end of buffer missed")
SAN_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: \w+Sanitizer")


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEM_LIMIT, MEM_LIMIT))
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def run(binary, switches, data, sanitized):
    """One compile of data as prog.bas; returns a problem text or None."""
    with tempfile.TemporaryDirectory(dir="/dev/shm" if os.path.isdir("/dev/shm") else None) as tmp:
        with open(os.path.join(tmp, "prog.bas"), "wb") as f:
            f.write(data)
        env = dict(os.environ)
        if sanitized:
            env.update(SAN_ENV)
        try:
            p = subprocess.run([binary] + switches + ["prog.bas"], cwd=tmp, env=env,
                               stdin=subprocess.DEVNULL, capture_output=True,
                               timeout=TIME_LIMIT * (10 if sanitized else 1),
                               preexec_fn=None if sanitized else limit_memory)
        except subprocess.TimeoutExpired:
            return "hang: runs longer than %g s" % (TIME_LIMIT * (10 if sanitized else 1))
        left_copy = os.path.exists(os.path.join(tmp, "prog.ba~"))
        try:
            with open(os.path.join(tmp, "prog.err"), "rb") as f:
                report = f.read().decode("latin-1")
        except OSError:
            report = None
    out = p.stdout.decode("latin-1")
    err = p.stderr.decode("latin-1")
    m = SAN_REPORT.search(err)
    if m:
        lines = err.splitlines()
        first = next((l for l in lines if SAN_REPORT.search(l)), m.group(0))
        frames = [l.strip() for l in lines if re.match(r"\s+#\d+ ", l)][:6]
        return "sanitizer: " + first.strip() + "".join("\n      " + f for f in frames)
    if p.returncode < 0:
        return "crash: signal %d" % -p.returncode + ("\n      " + err.strip()[-400:] if err.strip() else "")
    if p.returncode in (0, 1):
        # `die` removes the working copy once the scanner has it, and the
        # report file exists from before the preprocessor on.
        if left_copy:
            return "exit %d leaves the working copy prog.ba~ behind" % p.returncode
        if report is None:
            return "exit %d without a report file" % p.returncode
        if p.returncode == 1 and "Error: " not in report:
            return "exit 1 without an error in the report file"
    if p.returncode == 0:
        if "Compiled successfully." not in out:
            return "exit 0 without 'Compiled successfully.'"
    elif p.returncode == 1:
        if "Can't malloc any more memory" in err:
            return "memory: more than %d MiB" % (MEM_LIMIT >> 20)
        if "Error: " not in err:
            return "exit 1 without an error report: " + (err.strip() or out.strip()[-200:])
    elif p.returncode == 2:
        if not SCANNER_FATAL.search(err):
            return "exit 2 without a scanner message: " + err.strip()[:200]
    else:
        return "exit %d: %s" % (p.returncode, err.strip()[:200])
    return None


def main():
    fz, rundir, compilers = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    jobs = []  # (compiler, path, build, switches)
    for c in compilers:
        plain = os.path.join(fz, "afl", "bin", c)
        asan = os.path.join(fz, "afl-asan", "bin", c)
        for kind in ("crashes", "hangs"):
            for path in sorted(glob.glob(os.path.join(rundir, c, "*", kind, "id:*"))):
                jobs.append((c, path, plain, ["-s"], False))
                jobs.append((c, path, asan, ["-s", "-a", "-l", "-o"], True))
        for path in sorted(glob.glob(os.path.join(rundir, c, "*", "queue", "id:*"))):
            jobs.append((c, path, plain, ["-s"], False))

    def check(job):
        c, path, binary, switches, sanitized = job
        with open(path, "rb") as f:
            data = f.read()
        return job, run(binary, switches, data, sanitized)

    findings = {}
    workers = int(os.environ.get("FUZZ_TRIAGE_JOBS", "0")) or max(1, min(4, (os.cpu_count() or 1) // 3))
    with concurrent.futures.ThreadPoolExecutor(workers) as ex:
        for job, problem in ex.map(check, jobs):
            if problem:
                c, path, binary, _, sanitized = job
                key = (c, problem.splitlines()[0])
                findings.setdefault(key, []).append((path, problem, sanitized))

    report = []
    for (c, first), items in sorted(findings.items()):
        path, problem, sanitized = min(items, key=lambda it: os.path.getsize(it[0]))
        report.append("%s: %s (%d input%s; smallest %s, %d bytes, %s build)\n      %s" % (
            c, first, len(items), "" if len(items) == 1 else "s", path, os.path.getsize(path),
            "sanitizer" if sanitized else "plain", "\n".join(problem.splitlines()[1:]).strip()))
    text = "\n".join(report)
    with open(os.path.join(rundir, "findings.txt"), "w") as f:
        f.write(text + "\n" if text else "nothing found\n")
    print("replayed %d runs of %d compilers: %s" % (len(jobs), len(compilers),
          "%d finding(s)" % len(findings) if findings else "nothing found"))
    if text:
        print(text)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
