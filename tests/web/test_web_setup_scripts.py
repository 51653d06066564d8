#!/usr/bin/python3
"""Tests of the web build's set-up helpers in scripts/web/.

Run: /usr/bin/python3 -m unittest discover -s tests/web
"""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(os.path.dirname(os.path.dirname(HERE)), 'scripts', 'web')
sys.path.insert(0, SCRIPTS)

import deb_src_sources  # noqa: E402
import static_pkgconfig  # noqa: E402
import subset_fonts  # noqa: E402
import write_service_worker  # noqa: E402


def WriteTree(root, files):
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(textwrap.dedent(text))


class DebSrcSourcesTest(unittest.TestCase):
    def Collect(self, files):
        with tempfile.TemporaryDirectory() as etc:
            WriteTree(etc, files)
            return [dict(s) for s in deb_src_sources.Collect(etc)]

    def test_entries_become_source_entries(self):
        cases = [
            ('deb822 keeps archive, suites, components and key; drops architectures',
             {'sources.list.d/debian.sources': '''\
                Types: deb
                # a comment inside the stanza
                URIs: http://deb.example/debian
                Suites: bookworm bookworm-updates
                Components: main contrib
                Architectures: amd64
                Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
                '''},
             [{'Types': 'deb-src', 'URIs': 'http://deb.example/debian', 'Suites': 'bookworm bookworm-updates',
               'Components': 'main contrib', 'Signed-By': '/usr/share/keyrings/debian-archive-keyring.gpg'}]),
            ('deb822 with both types gives one source stanza',
             {'sources.list.d/a.sources': 'Types: deb deb-src\nURIs: http://a/\nSuites: s\nComponents: main\n'},
             [{'Types': 'deb-src', 'URIs': 'http://a/', 'Suites': 's', 'Components': 'main'}]),
            ('a disabled stanza is skipped, the next one kept',
             {'sources.list.d/a.sources': '''\
                Types: deb
                URIs: http://off/
                Suites: s
                Components: main
                Enabled: no

                Types: deb
                URIs: http://on/
                Suites: s
                Components: main
                '''},
             [{'Types': 'deb-src', 'URIs': 'http://on/', 'Suites': 's', 'Components': 'main'}]),
            ('one-line entry with options and a trailing comment',
             {'sources.list': 'deb [arch=amd64 signed-by=/k.gpg] http://b/debian bookworm main non-free # x\n'},
             [{'Types': 'deb-src', 'URIs': 'http://b/debian', 'Suites': 'bookworm', 'Components': 'main non-free',
               'Signed-By': '/k.gpg'}]),
            ('a CD and binary-less lines are skipped',
             {'sources.list': 'deb cdrom:[Debian GNU/Linux 12]/ bookworm main\n# deb http://c/ x main\n\n'},
             []),
            ('the same entry in two files is written once',
             {'sources.list': 'deb http://d/ s main\n', 'sources.list.d/d.list': 'deb-src http://d/ s main\n'},
             [{'Types': 'deb-src', 'URIs': 'http://d/', 'Suites': 's', 'Components': 'main'}]),
            ('files that are neither .list nor .sources are not read',
             {'sources.list.d/old.list.disabled': 'deb http://e/ s main\n'},
             []),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.Collect(files), expected)

    def test_inline_key_keeps_its_lines(self):
        stanzas = self.Collect({'sources.list.d/k.sources': (
            'Types: deb\nURIs: http://k/\nSuites: s\nComponents: main\n'
            'Signed-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n abc\n -----END PGP PUBLIC KEY BLOCK-----\n')})
        self.assertEqual(stanzas[0]['Signed-By'].splitlines(),
                         ['', ' -----BEGIN PGP PUBLIC KEY BLOCK-----', ' .', ' abc', ' -----END PGP PUBLIC KEY BLOCK-----'])

    def test_written_file_is_read_back_by_apt_style_parsing(self):
        with tempfile.TemporaryDirectory() as etc:
            WriteTree(etc, {'sources.list.d/a.sources': 'Types: deb\nURIs: http://a/\nSuites: s t\nComponents: main\n',
                            'sources.list': 'deb http://b/ u main\n'})
            out = os.path.join(etc, 'out.sources')
            subprocess.run([sys.executable, os.path.join(SCRIPTS, 'deb_src_sources.py'), out, etc], check=True)
            with open(out, encoding='utf-8') as f:
                back = [dict(s) for s in deb_src_sources.Deb822Stanzas(f.read())]
        self.assertEqual([s['URIs'] for s in back], ['http://b/', 'http://a/'])
        self.assertTrue(all(s['Types'] == 'deb-src' for s in back))

    def test_no_entry_is_an_error(self):
        with tempfile.TemporaryDirectory() as etc:
            result = subprocess.run([sys.executable, os.path.join(SCRIPTS, 'deb_src_sources.py'),
                                     os.path.join(etc, 'out'), etc], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('no enabled deb entry', result.stderr)


class StaticPkgConfigTest(unittest.TestCase):
    def test_private_fields_become_public(self):
        cases = [
            ('both private fields merge into the public ones, in place',
             'prefix=/p\nName: h\nLibs: -L${prefix}/lib -lharfbuzz\nLibs.private: -lm -pthread\n'
             'Requires.private: freetype2 >= 12\nCflags: -I/p\n',
             'prefix=/p\nName: h\nLibs: -L${prefix}/lib -lharfbuzz -lm\nRequires: freetype2 >= 12\nCflags: -I/p\n'),
            ('empty fields on both sides',
             'Name: f\nRequires:  zlib\nRequires.private: \nLibs: -lfreetype \nLibs.private: \n',
             'Name: f\nRequires: zlib\nLibs: -lfreetype\n'),
            ('nothing private: unchanged',
             'Name: z\nRequires:\nLibs: -L/p -lz\nCflags: -I/p\n',
             'Name: z\nRequires:\nLibs: -L/p -lz\nCflags: -I/p\n'),
            ('-pthread goes wherever it stands',
             'Name: t\nLibs: -pthread -lt\n',
             'Name: t\nLibs: -lt\n'),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                rewritten = static_pkgconfig.Rewrite(text)
                self.assertEqual(rewritten, expected)
                self.assertEqual(static_pkgconfig.Rewrite(rewritten), rewritten, 'a second pass changes nothing')

    def test_folder_rewrite_leaves_links_and_other_files(self):
        with tempfile.TemporaryDirectory() as folder:
            WriteTree(folder, {'libpng16.pc': 'Name: p\nLibs: -lpng16\nLibs.private: -lz\n', 'notes.txt': 'Libs.private: x\n'})
            os.symlink('libpng16.pc', os.path.join(folder, 'libpng.pc'))
            subprocess.run([sys.executable, os.path.join(SCRIPTS, 'static_pkgconfig.py'), folder], check=True)
            with open(os.path.join(folder, 'libpng16.pc'), encoding='utf-8') as f:
                self.assertEqual(f.read(), 'Name: p\nLibs: -lpng16 -lz\n')
            with open(os.path.join(folder, 'notes.txt'), encoding='utf-8') as f:
                self.assertEqual(f.read(), 'Libs.private: x\n')
            self.assertTrue(os.path.islink(os.path.join(folder, 'libpng.pc')))


class SubsetFontsTest(unittest.TestCase):
    def test_texts_are_split_by_the_engines_scripts(self):
        with tempfile.TemporaryDirectory() as root:
            WriteTree(root, {
                'content/terms/Terms_jp.txt': '# コメント\nok\tはい！\n',
                'content/terms/Terms_th.txt': 'ok\tตกลง 5\n',
                # Only string literals count: the comment's ß and the identifiers stay out.
                'game/localization/ShopScreenLabels.cpp': '// Straße\n{"Buy", "買う", "ซื้อ", "say \\"é\\""},\n',
                'game/localization/Other.cpp': '{"Ω"}\n',
            })
            texts, files = subset_fonts.TextCharacters(root)
        self.assertEqual([os.path.basename(f) for f in files], ['Terms_jp.txt', 'Terms_th.txt', 'ShopScreenLabels.cpp'])
        self.assertEqual(texts['japanese'], {ord(c) for c in 'コメントはい！買う'})
        self.assertEqual(texts['thai'], {ord(c) for c in 'ตกลงซื้อ'})
        self.assertIn(ord('é'), texts['latin'])
        self.assertNotIn(ord('ß'), texts['latin'])
        self.assertNotIn(ord('Ω'), texts['latin'])
        self.assertNotIn(ord('\t'), texts['latin'])

    def test_script_boundaries_match_the_engine(self):
        cases = [(0x0E00, 'thai'), (0x0E7F, 'thai'), (0x0E80, 'latin'), (0x3000, 'japanese'), (0x30FF, 'japanese'),
                 (0x3100, 'latin'), (0x4E00, 'japanese'), (0xFF01, 'japanese'), (0xFFEF, 'japanese'),
                 (0x20B9F, 'japanese'), (ord('a'), 'latin'), (0x2026, 'latin')]
        for cp, script in cases:
            with self.subTest(f'U+{cp:04X}'):
                self.assertEqual(subset_fonts.ScriptOf(cp), script)

    def test_output_names(self):
        cases = [
            ('/f/NotoSans-Regular.ttf', 0, 'Noto Sans', 'NotoSans-Regular.ttf'),
            ('/f/NotoSansCJK-Bold.ttc', 0, 'Noto Sans CJK JP', 'NotoSansCJKjp-Bold.otf'),
            ('/f/Other.ttc', 2, 'Other', 'Other-2.otf'),
        ]
        for path, index, family, expected in cases:
            with self.subTest(expected):
                self.assertEqual(subset_fonts.OutputName(path, index, family), expected)



class ServiceWorkerTest(unittest.TestCase):
    """The offline copy's list of files and its version, written from the page's folder."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.web = self.folder.name
        for name, text in [('index.html', 'page'), ('frillora.data', 'assets'), ('service-worker.js', 'old'),
                           ('icons/icon-256.png', 'icon'), ('bare-page/bare-page.html', 'bare')]:
            os.makedirs(os.path.dirname(os.path.join(self.web, name)), exist_ok=True)
            with open(os.path.join(self.web, name), 'w') as f:
                f.write(text)
        self.template = os.path.join(self.web, 'template.js')
        with open(self.template, 'w') as f:
            f.write("const VERSION = '@VERSION@';\nconst FILES = @FILES@;\n")

    def tearDown(self):
        self.folder.cleanup()

    def Written(self):
        argv = sys.argv
        sys.argv = ['write_service_worker.py', self.template, self.web]
        try:
            write_service_worker.main()
        finally:
            sys.argv = argv
        with open(os.path.join(self.web, 'service-worker.js')) as f:
            return f.read()

    def testListsThePagesFilesAndIconsButNotTheWorkerOrOtherPages(self):
        files = write_service_worker.PageFiles(self.web)
        self.assertIn('index.html', files)
        self.assertIn('frillora.data', files)
        self.assertIn('icons/icon-256.png', files)
        self.assertNotIn('service-worker.js', files)
        self.assertFalse(any(name.startswith('bare-page') for name in files), files)

    def testTheVersionFollowsTheContents(self):
        first = self.Written()
        self.assertIn('"./"', first)
        self.assertNotIn('@FILES@', first)
        self.assertEqual(self.Written(), first, 'the same files, the same worker')
        with open(os.path.join(self.web, 'frillora.data'), 'w') as f:
            f.write('other assets')
        self.assertNotEqual(self.Written(), first, 'a changed file makes a new version')


if __name__ == '__main__':
    unittest.main()
