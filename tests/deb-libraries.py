#!/usr/bin/env python3
"""Usage: deb-libraries.py DEPENDS LOADED_LIST [SKIP_PREFIX...]

Every shared object a running program had mapped (LOADED_LIST: one path a
line, as /proc/PID/maps names it) has to come from a package that the
package's Depends field (DEPENDS) brings onto a machine: named there, or
pulled in by those, among the installed packages. Paths under a SKIP_PREFIX
(the package's own files, a preloaded helper of the test) are left out.
Prints each library that no such package holds, and its package; exit 1 then.
"""
import os
import re
import subprocess
import sys


def alternatives(field):
    """The package names of a Depends-style field, one list a comma group."""
    groups = []
    for group in field.split(","):
        names = []
        for alternative in group.split("|"):
            # "name:any (>= 1) [amd64] <!nocheck>" -> "name"
            name = re.split(r"[\s(\[<]", alternative.strip(), maxsplit=1)[0]
            name = name.split(":", 1)[0]
            if name:
                names.append(name)
        if names:
            groups.append(names)
    return groups


def installed_packages():
    """name -> its dependency fields, and virtual name -> providers."""
    out = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${db:Status-Status}\t${Provides}\t"
         "${Pre-Depends}\t${Depends}\n"],
        check=True, capture_output=True, text=True).stdout
    depends = {}
    providers = {}
    for line in out.splitlines():
        name, status, provides, pre_depends, plain_depends = line.split("\t")
        if status != "installed":
            continue
        depends.setdefault(name, []).append(pre_depends + "," + plain_depends)
        for group in alternatives(provides):
            providers.setdefault(group[0], set()).add(name)
    return depends, providers


def brought_in(field, depends, providers):
    """The installed packages that FIELD names or pulls in, all the way down."""
    reached = set()
    pending = [name for group in alternatives(field) for name in group]
    while pending:
        name = pending.pop()
        for package in {name} | providers.get(name, set()):
            if package in reached or package not in depends:
                continue
            reached.add(package)
            for field_of_package in depends[package]:
                pending.extend(n for group in alternatives(field_of_package) for n in group)
    return reached


def owners(paths):
    """path -> the packages holding it. dpkg lists a library under /lib where
    the running program names /usr/lib (a merged /usr): both are asked."""
    asked = set(paths)
    for path in paths:
        if path.startswith("/usr/"):
            asked.add(path[len("/usr"):])
    result = subprocess.run(["dpkg-query", "-S"] + sorted(asked),
                            capture_output=True, text=True)
    found = {}
    for line in result.stdout.splitlines():
        if line.startswith("diversion by "):
            continue
        packages, _, path = line.rpartition(": ")
        found[path] = {p.strip().split(":", 1)[0] for p in packages.split(",")}

    def holders(path):
        merged = path[len("/usr"):] if path.startswith("/usr/") else path
        return found.get(path) or found.get(merged) or set()

    return {path: holders(path) for path in paths}


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    field, listing, skipped = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(listing, encoding="utf-8", errors="surrogateescape") as f:
        paths = sorted({line.strip() for line in f if line.strip()})
    paths = [p for p in paths if not any(p.startswith(s) for s in skipped)]
    if not paths:
        print("no library was seen loaded", file=sys.stderr)
        return 1
    depends, providers = installed_packages()
    reached = brought_in(field, depends, providers)
    missing = 0
    for path, packages in owners(paths).items():
        if not packages:
            print(f"{path}: in no installed package")
            missing += 1
        elif not packages & reached:
            print(f"{path}: from {', '.join(sorted(packages))}, which Depends does not bring")
            missing += 1
    print(f"{len(paths)} libraries loaded, {missing} not brought by Depends", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
