#!/usr/bin/env python3
"""Writes the game page's service worker: TEMPLATE with @FILES@ (every file the page
needs, relative to the page's folder) and @VERSION@ (a hash of their contents, so a new
build installs a new cache).

Usage: write_service_worker.py TEMPLATE WEB_DIR
The page's files are those of WEB_DIR itself and of its icons/ folder; the folders of the
bare pages beside them are not the game's.
"""
import hashlib
import json
import os
import sys

SKIPPED = {'service-worker.js'}


def PageFiles(web_dir):
    files = []
    for name in sorted(os.listdir(web_dir)):
        if os.path.isfile(os.path.join(web_dir, name)) and name not in SKIPPED:
            files.append(name)
    icons = os.path.join(web_dir, 'icons')
    if os.path.isdir(icons):
        files += ['icons/' + name for name in sorted(os.listdir(icons))]
    return files


def Version(web_dir, files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        with open(os.path.join(web_dir, name), 'rb') as f:
            for block in iter(lambda: f.read(1 << 20), b''):
                digest.update(block)
    return digest.hexdigest()[:16]


def main():
    template, web_dir = sys.argv[1], sys.argv[2]
    files = PageFiles(web_dir)
    with open(template, encoding='utf-8') as f:
        text = f.read()
    # './' first: the page's address without a file name is the page too.
    text = text.replace('@FILES@', json.dumps(['./'] + files)).replace('@VERSION@', Version(web_dir, files))
    out = os.path.join(web_dir, 'service-worker.js')
    old = open(out, encoding='utf-8').read() if os.path.exists(out) else None
    if old != text:
        with open(out, 'w', encoding='utf-8') as f:
            f.write(text)


if __name__ == '__main__':
    main()
