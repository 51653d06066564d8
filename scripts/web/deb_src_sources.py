#!/usr/bin/python3
"""Writes the deb-src twin of this machine's apt sources, for a private apt that fetches
source packages from the same archives and suites the installed binaries came from.

usage: deb_src_sources.py OUT_FILE [APT_ETC_DIR]

Reads APT_ETC_DIR/sources.list, sources.list.d/*.list (one-line style) and
sources.list.d/*.sources (deb822, Debian 12's default) and writes one deb822 file with a
"Types: deb-src" stanza for every enabled "deb" entry, keeping its URIs, suites, components
and options (Signed-By above all, so the sources are checked with the same keys). Entries
that already are deb-src are kept as they are. Fails when no entry is found.
"""
import glob
import os
import sys


def Deb822Stanzas(text):
    """Yields each stanza of a deb822 file as an ordered list of (field, value)."""
    fields = []
    for raw in text.splitlines():
        if raw.startswith('#'):
            continue
        if not raw.strip():
            if fields:
                yield fields
            fields = []
        elif raw[0] in ' \t' and fields:
            # A continuation line: multi-line values (an inline Signed-By key) keep their lines.
            name, value = fields[-1]
            fields[-1] = (name, value + '\n' + raw.rstrip())
        elif ':' in raw:
            name, value = raw.split(':', 1)
            fields.append((name.strip(), value.strip()))
    if fields:
        yield fields


def OneLineEntries(text):
    """Yields (type, options, uri, suite, components) of each one-line style entry."""
    for raw in text.splitlines():
        line = raw.split('#', 1)[0].strip()
        if not line:
            continue
        words = line.split()
        kind, words = words[0], words[1:]
        options = []
        if words and words[0].startswith('['):
            joined = ' '.join(words)
            inside, rest = joined[1:].split(']', 1)
            options = inside.split()
            words = rest.split()
        # A CD has no source packages (and its label has spaces that split no other way).
        if len(words) < 2 or words[0].startswith('cdrom:'):
            continue
        yield kind, options, words[0], words[1], words[2:]


# One-line option names and their deb822 spellings.
OPTION_FIELDS = {'signed-by': 'Signed-By', 'lang': 'Languages',
                 'target': 'Targets', 'trusted': 'Trusted', 'check-valid-until': 'Check-Valid-Until',
                 'allow-insecure': 'Allow-Insecure', 'allow-weak': 'Allow-Weak'}


def FromOneLine(kind, options, uri, suite, components):
    fields = [('Types', 'deb-src' if kind in ('deb', 'deb-src') else kind), ('URIs', uri),
              ('Suites', suite)]
    if components:
        fields.append(('Components', ' '.join(components)))
    for option in options:
        if '=' in option:
            name, value = option.split('=', 1)
            if name == 'arch':
                continue  # binary-only: source indexes have no architecture
            fields.append((OPTION_FIELDS.get(name, name), value.replace(',', ' ')))
    return fields


def FromDeb822(stanza):
    values = dict(stanza)
    if values.get('Enabled', 'yes').lower() == 'no':
        return None
    types = values.get('Types', '').split()
    if 'deb' not in types and 'deb-src' not in types:
        return None
    # Binary-only options do not apply to source indexes.
    return [('Types', 'deb-src')] + [(n, v) for n, v in stanza if n not in ('Types', 'Architectures')]


def Collect(etc):
    stanzas = []
    one_line = [os.path.join(etc, 'sources.list')] + sorted(glob.glob(os.path.join(etc, 'sources.list.d', '*.list')))
    for path in one_line:
        if os.path.isfile(path):
            with open(path, encoding='utf-8') as f:
                for kind, options, uri, suite, components in OneLineEntries(f.read()):
                    if kind in ('deb', 'deb-src'):
                        stanzas.append(FromOneLine(kind, options, uri, suite, components))
    for path in sorted(glob.glob(os.path.join(etc, 'sources.list.d', '*.sources'))):
        with open(path, encoding='utf-8') as f:
            for stanza in Deb822Stanzas(f.read()):
                converted = FromDeb822(stanza)
                if converted:
                    stanzas.append(converted)
    # The same archive and suite listed twice (deb and deb-src) needs one stanza.
    unique, seen = [], set()
    for stanza in stanzas:
        key = tuple(stanza)
        if key not in seen:
            seen.add(key)
            unique.append(stanza)
    return unique


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    etc = sys.argv[2] if len(sys.argv) == 3 else '/etc/apt'
    stanzas = Collect(etc)
    if not stanzas:
        sys.exit(f'deb_src_sources: no enabled deb entry under {etc}')
    text = '# Written by scripts/web/deb_src_sources.py from this machine\'s apt sources.\n'
    text += '\n'.join(''.join(f'{n}: {v}\n' for n, v in stanza) for stanza in stanzas)
    tmp = out + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(tmp, out)


if __name__ == '__main__':
    main()
