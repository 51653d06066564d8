#!/usr/bin/python3
"""Rewrites the pkg-config files of a prefix that holds static libraries only.

usage: static_pkgconfig.py PKGCONFIG_DIR

What a library keeps private (Requires.private, Libs.private: needed only to link it
statically) is needed by every program linking it from here, so it moves into Requires and
Libs; then a plain `pkg-config --libs` (and CMake's pkg_check_modules) names everything a
static link needs. -pthread is dropped: the web libraries are built without threads, and
the flag would turn them on in the program that links them. Idempotent.
"""
import os
import re
import sys

MERGED = ('Requires', 'Libs')


def Rewrite(text):
    values = {field: [] for field in MERGED}
    lines = []
    for line in text.splitlines():
        match = re.match(r'^(Requires|Libs)(\.private)?:\s*(.*)$', line)
        if not match:
            lines.append(line)
            continue
        field = match.group(1)
        if not any(isinstance(kept, tuple) and kept[0] == field for kept in lines):
            lines.append((field,))  # the merged field takes the place of the first of its lines
        values[field].append(match.group(3))
    out = []
    for line in lines:
        if isinstance(line, tuple):
            words = [w for w in ' '.join(values[line[0]]).split() if w != '-pthread']
            out.append(f'{line[0]}: {" ".join(words)}'.rstrip())
        else:
            out.append(line)
    return '\n'.join(out) + '\n'


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not name.endswith('.pc') or os.path.islink(path):
            continue
        with open(path, encoding='utf-8') as f:
            text = f.read()
        rewritten = Rewrite(text)
        if rewritten != text:
            with open(path + '.tmp', 'w', encoding='utf-8') as f:
                f.write(rewritten)
            os.replace(path + '.tmp', path)


if __name__ == '__main__':
    main()
