#!/usr/bin/python3
"""Makes the web build's fonts: subsets of the Noto faces the desktop finds through fontconfig.

usage: subset_fonts.py OUT_DIR [SOURCE_DIR]

A browser has no fontconfig, so the page carries its fonts. Each of the six faces the
desktop uses (Noto Sans, Noto Sans CJK JP and Noto Sans Thai, regular and bold) is cut down
to what the game shows and what a player is likely to type into a bubble:
  - every character of the term tables (content/terms/Terms_*.txt) and of the per-language
    screen labels (game/localization/*Labels*.cpp);
  - all faces: printable ASCII, Latin-1, Latin Extended-A and common punctuation;
  - Japanese: all kana, CJK punctuation, full-width forms and the 2,136 common-use (joyo)
    kanji, which KANJIDIC2 (Debian's kanjidic-xml) marks with school grades 1-6 and 8;
  - Thai: the whole Thai block.
Writes OUT_DIR/<face file>, OUT_DIR/Fonts.json (which file is which family, language and
weight, with its size) and the fonts' copyright files, and fails when a character that the
texts or the sets above need and that the original face has is missing from a subset.
"""
import concurrent.futures
import glob
import gzip
import json
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.ttLib import TTFont

KANJIDIC2 = '/usr/share/edict/kanjidic2.xml.gz'
JOYO_GRADES = {'1', '2', '3', '4', '5', '6', '8'}  # 9 and 10 are the name-only (jinmeiyo) kanji
COPYRIGHTS = {'fonts-noto-core': '/usr/share/doc/fonts-noto-core/copyright',
              'fonts-noto-cjk': '/usr/share/doc/fonts-noto-cjk/copyright'}

# (key, fontconfig family, language, bold, script): the desktop's queries (SdlFontBackend).
FACES = [
    ('latin-regular', 'Noto Sans', 'en', False, 'latin'),
    ('latin-bold', 'Noto Sans', 'en', True, 'latin'),
    ('japanese-regular', 'Noto Sans CJK JP', 'ja', False, 'japanese'),
    ('japanese-bold', 'Noto Sans CJK JP', 'ja', True, 'japanese'),
    ('thai-regular', 'Noto Sans Thai', 'th', False, 'thai'),
    ('thai-bold', 'Noto Sans Thai', 'th', True, 'thai'),
]


def Span(first, last):
    return set(range(first, last + 1))


COMMON = (Span(0x20, 0x7E) | Span(0xA0, 0xFF) | Span(0x100, 0x17F) | Span(0x2010, 0x2027) |
          Span(0x2030, 0x203A) | {0x20AC, 0x2122, 0x2190, 0x2192, 0x2605, 0x2606, 0x2661, 0x2665, 0xFFFD})
KANA = (Span(0x3040, 0x309F) | Span(0x30A0, 0x30FF) | Span(0x31F0, 0x31FF) | Span(0xFF65, 0xFF9F))
CJK_PUNCTUATION = Span(0x3000, 0x303F) | Span(0xFF01, 0xFF64) | Span(0xFFE0, 0xFFEE)
THAI = Span(0x0E00, 0x0E7F)


def ScriptOf(cp):
    """The engine's split of text into runs (engine/backend/sdl/SdlFontBackend.cpp, ScriptOf)."""
    if 0x0E00 <= cp <= 0x0E7F:
        return 'thai'
    if (0x3000 <= cp <= 0x30FF or 0x31F0 <= cp <= 0x31FF or 0x3400 <= cp <= 0x4DBF or 0x4E00 <= cp <= 0x9FFF or
            0xF900 <= cp <= 0xFAFF or 0xFF00 <= cp <= 0xFFEF or 0x20000 <= cp <= 0x2FFFF):
        return 'japanese'
    return 'latin'


def TextCharacters(source_dir):
    """Every character of the term tables and the screen labels, by script."""
    files = sorted(glob.glob(os.path.join(source_dir, 'content', 'terms', 'Terms_*.txt')))
    files += sorted(glob.glob(os.path.join(source_dir, 'game', 'localization', '*Labels*.cpp')))
    if not files:
        sys.exit(f'subset_fonts: no term tables under {source_dir}/content/terms')
    by_script = {'latin': set(), 'japanese': set(), 'thai': set()}
    for path in files:
        with open(path, encoding='utf-8') as f:
            text = f.read()
        if path.endswith('.cpp'):
            # Only what is inside string literals; the comments around them are English.
            text = ''.join(re.findall(r'"((?:[^"\\\n]|\\.)*)"', text))
        for ch in text:
            cp = ord(ch)
            if cp >= 0x20:
                by_script[ScriptOf(cp)].add(cp)
    return by_script, files


def JoyoKanji():
    if not os.path.exists(KANJIDIC2):
        sys.exit(f'subset_fonts: {KANJIDIC2} is missing (Debian package kanjidic-xml; '
                 'scripts/web/setup-web-deps.sh installs it)')
    root = ET.parse(gzip.open(KANJIDIC2)).getroot()
    kanji = set()
    for character in root.iter('character'):
        grade = character.find('misc/grade')
        if grade is not None and grade.text in JOYO_GRADES:
            kanji.add(ord(character.find('literal').text))
    # The list is fixed by the 2010 cabinet notice; a different count means a different list.
    if len(kanji) != 2136:
        sys.exit(f'subset_fonts: KANJIDIC2 names {len(kanji)} joyo kanji, not 2,136')
    return kanji


def MatchFace(family, language, bold):
    """The file and index fontconfig gives the desktop; it must be the family itself."""
    pattern = f'{family}:lang={language}:weight={200 if bold else 80}:slant=0'
    out = subprocess.run(['fc-match', '-f', '%{family[0]}\t%{file}\t%{index}\t%{weight}', pattern],
                         check=True, capture_output=True, text=True).stdout
    found_family, path, index, weight = out.split('\t')
    if found_family != family:
        sys.exit(f'subset_fonts: fontconfig has no "{family}" (it offers {found_family}); '
                 'install fonts-noto-core and fonts-noto-cjk')
    if bold and int(weight) < 180:
        sys.exit(f'subset_fonts: no bold face of "{family}"')
    return path, int(index)


def OutputName(path, index, family):
    base = os.path.splitext(os.path.basename(path))[0]
    if path.endswith('.ttc'):
        # One face of a collection: named after that face, in the format it holds.
        base = base.replace('NotoSansCJK', 'NotoSansCJKjp') if family.endswith(' JP') else f'{base}-{index}'
        return base + '.otf'
    return base + os.path.splitext(path)[1]


# Text is laid out horizontally only.
VERTICAL_FEATURES = {'vert', 'vrt2', 'vkrn', 'vpal', 'valt', 'vhal'}


def KeepLanguageSystems(font, languages):
    """Drops the OpenType language systems other than the default and LANGUAGES, with the
    glyphs only they reach: a CJK face's Korean and Chinese forms (SDL_ttf shapes with the
    default language system)."""
    for tag in ('GSUB', 'GPOS'):
        if tag in font:
            for record in font[tag].table.ScriptList.ScriptRecord:
                kept = [r for r in record.Script.LangSysRecord if r.LangSysTag.strip() in languages]
                record.Script.LangSysRecord = kept
                record.Script.LangSysCount = len(kept)


def Subset(job):
    path, index, wanted, languages, out_path = job
    options = subset.Options()
    options.font_number = index
    options.layout_features = [f for f in options.layout_features if f not in VERTICAL_FEATURES]
    options.name_IDs = ['*']       # keep the names a font viewer and the licence notice show
    options.name_languages = ['*']
    options.notdef_outline = True  # a character that is still missing shows a box, not nothing
    font = subset.load_font(path, options)
    source_cmap = set(font.getBestCmap())
    if languages is not None:
        KeepLanguageSystems(font, languages)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(wanted))
    subsetter.subset(font)
    subset.save_font(font, out_path, options)
    with TTFont(out_path) as check:
        kept = set(check.getBestCmap())
        glyphs = check['maxp'].numGlyphs
    return source_cmap, kept, glyphs


def main():
    args = sys.argv[1:]
    if not 1 <= len(args) <= 2:
        sys.exit(__doc__)
    out_dir = args[0]
    source_dir = args[1] if len(args) == 2 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    texts, files = TextCharacters(source_dir)
    sets = {
        'latin': COMMON | texts['latin'],
        'japanese': COMMON | texts['latin'] | texts['japanese'] | KANA | CJK_PUNCTUATION | JoyoKanji(),
        'thai': COMMON | texts['latin'] | texts['thai'] | THAI,
    }
    # What the texts need is a fault when missing; the rest of a set only where the face has it.
    needed = {'latin': texts['latin'], 'japanese': texts['japanese'], 'thai': texts['thai']}

    os.makedirs(out_dir, exist_ok=True)
    jobs, described = [], []
    for key, family, language, bold, script in FACES:
        path, index = MatchFace(family, language, bold)
        name = OutputName(path, index, family)
        languages = {'JAN'} if script == 'japanese' else None
        jobs.append((path, index, sets[script], languages, os.path.join(out_dir, name)))
        described.append({'face': key, 'family': family, 'language': language, 'bold': bold,
                          'file': name, 'from': os.path.basename(path), 'index': index})
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(len(jobs), os.cpu_count() or 1)) as pool:
        results = list(pool.map(Subset, jobs))

    failed = False
    for face, job, (source_cmap, kept, glyphs) in zip(described, jobs, results):
        script = next(f[4] for f in FACES if f[0] == face['face'])
        lost = sorted((job[2] & source_cmap) - kept)
        absent = sorted(needed[script] - source_cmap)
        if lost:
            failed = True
            print(f'subset_fonts: {face["file"]} lost {len(lost)} characters it should keep: '
                  + ''.join(chr(c) for c in lost[:40]), file=sys.stderr)
        if absent:
            print(f'subset_fonts: warning: {face["family"]} has no glyph for '
                  + ' '.join(f'U+{c:04X}' for c in absent) + ' (the desktop falls back the same way)', file=sys.stderr)
        face['characters'] = len(kept)
        face['glyphs'] = glyphs
        face['bytes'] = os.path.getsize(job[4])
    if failed:
        sys.exit(1)
    for package, path in COPYRIGHTS.items():
        if os.path.exists(path):
            shutil.copyfile(path, os.path.join(out_dir, f'COPYRIGHT-{package}.txt'))
    manifest = {'made_from': [os.path.relpath(f, source_dir) for f in files] + [os.path.basename(KANJIDIC2)],
                'faces': described}
    with open(os.path.join(out_dir, 'Fonts.json'), 'w', encoding='utf-8') as f:
        json.dump(manifest, f, ensure_ascii=False, indent=1)
        f.write('\n')
    for face in described:
        print(f'subset_fonts: {face["file"]:28} {face["characters"]:5} characters {face["glyphs"]:5} glyphs '
              f'{face["bytes"] / 1024:8.1f} KiB')


if __name__ == '__main__':
    main()
