# Shared by the source checks (cmake/Verifier*.py): the C++ text with its
# comments, literals and preprocessor lines blanked, line breaks kept, so
# that a regular expression sees code only and every offset keeps its line;
# the allowlist files; the per-file scope of the checks; the run of a check
# against its allowlist.
import os
import re
import sys

_JETONS = re.compile(
    r'//[^\n]*'
    r'|/\*.*?\*/'
    r'|(?<!\w)(?:u8|u|U|L)?R"([^()\\\s"]{0,16})\(.*?\)\1"'
    r'|"(?:[^"\\\n]|\\.)*"'
    # A digit separator is no character literal: 1'000.
    r"|(?<!\w)\d(?:[\w.]|'(?=\w))*"
    r"|'(?:[^'\\\n]|\\.)*'",
    re.S)
_PREPROCESSEUR = re.compile(r'^[ \t]*#(?:[^\n\\]|\\.)*', re.M | re.S)


def _blanc(t, remplissage=' '):
    return ''.join(c if c == '\n' else remplissage for c in t)


def _vide(m, commentaire):
    t = m.group(0)
    if t.startswith('//') or t.startswith('/*'):
        return _blanc(t, commentaire)
    if t[0].isdigit():
        return t
    # A literal keeps its quotes, so that code around it stays well formed.
    q = "'" if t.endswith("'") else '"'
    return q + _blanc(t[1:-1]) + q


def code_seul(texte, commentaire=' '):
    """TEXT without comments (each character filled with COMMENTAIRE), literals
    or preprocessor lines; every offset, line break included, stays put."""
    texte = _JETONS.sub(lambda m: _vide(m, commentaire), texte)
    return _PREPROCESSEUR.sub(lambda m: _blanc(m.group(0)), texte)


def ligne_de(texte, position):
    return texte.count('\n', 0, position) + 1


def espaces_reduits(texte):
    return ' '.join(texte.split())


# Test code, benchmarks and tools are held to no such rule; the fixtures
# under tests/ break it on purpose.
def hors_portee(chemin):
    nom = os.path.basename(chemin)
    return (chemin.startswith(('tests/', 'bench/', 'tools/'))
            or re.search(r'_(test|fuzz)\.(cpp|h)$', nom) is not None)


def lire_admises(fichier):
    """The allowlist: 'path<TAB>text' lines, '#' comments; a pair listed
    twice is allowed twice. Returns {(path, text): count}."""
    admises = {}
    if not fichier or not os.path.exists(fichier):
        return admises
    with open(fichier, encoding='utf-8') as f:
        for ligne in f:
            ligne = ligne.rstrip('\n')
            if not ligne.strip() or ligne.startswith('#'):
                continue
            chemin, _, texte = ligne.partition('\t')
            cle = (chemin, texte)
            admises[cle] = admises.get(cle, 0) + 1
    return admises


def ecrire_admises(fichier, entete, trouvees):
    """Writes the allowlist of TROUVEES, [(path, line, text)], sorted."""
    with open(fichier, 'w', encoding='utf-8') as f:
        f.write(entete)
        for chemin, _, texte in sorted(trouvees, key=lambda t: (t[0], t[2])):
            f.write(f'{chemin}\t{texte}\n')


def comparer(trouvees, admises):
    """The findings beyond their allowance, in file order, and the allowed
    pairs no longer found (with how many are missing)."""
    restantes = dict(admises)
    nouvelles = []
    for t in sorted(trouvees, key=lambda t: (t[0], t[1])):
        cle = (t[0], t[2])
        if restantes.get(cle, 0) > 0:
            restantes[cle] -= 1
        else:
            nouvelles.append(t)
    perimees = sorted((cle, n) for cle, n in restantes.items() if n > 0)
    return nouvelles, perimees


def hors_liste(admises, chemin, texte, fichier):
    """Why a finding is not allowed, for its message."""
    n = admises.get((chemin, texte), 0)
    if n:
        return f'{os.path.basename(fichier)} lists it {n} time(s) in this file, fewer than found'
    return f'not in {os.path.basename(fichier)}'


def lire_liste(fichier, racine):
    """The files to check, one path relative to RACINE (or absolute) a line."""
    chemins = []
    with open(fichier, encoding='utf-8') as f:
        for ligne in f:
            ligne = ligne.strip()
            if ligne:
                chemins.append(os.path.relpath(ligne, racine) if os.path.isabs(ligne) else ligne)
    return sorted(set(chemins))


def lire_source(racine, chemin):
    with open(os.path.join(racine, chemin), encoding='utf-8', errors='replace') as f:
        return f.read()


def chercher(racine, chemins, mots, trouver):
    """[(path, line, text)] of what TROUVER, [(line, text)] of a file's text,
    finds in CHEMINS; a file that holds none of MOTS is not parsed."""
    trouvees = []
    for chemin in chemins:
        texte = lire_source(racine, chemin)
        if any(m in texte for m in mots):
            trouvees.extend((chemin, ligne, t) for ligne, t in trouver(texte))
    return trouvees


def verifier_admises(args, *, script, dans_portee, mots, trouver, entete,
                     faute, remede, bilan, ecrites, exclus=False):
    """The command line of a check against its allowlist:
      [--ecrire] RACINE LISTE ADMISES [TEMOIN]
    prints each finding beyond ADMISES as "path:line: FAUTE 'text' (REMEDE;
    why not allowed)" and fails, notes the allowed ones no longer found, and
    touches TEMOIN on success. --ecrire writes ADMISES from the findings
    instead; with EXCLUS, the arguments after ADMISES are prefixes of the
    paths it leaves out."""
    ecrire = args[:1] == ['--ecrire']
    if ecrire:
        args = args[1:]
    if len(args) < 3:
        sys.exit(f'usage: {script} [--ecrire] RACINE LISTE ADMISES [TEMOIN{"|EXCLU..." if exclus else ""}]')
    racine, liste, admises = args[0], args[1], args[2]
    chemins = [c for c in lire_liste(liste, racine) if dans_portee(c)]
    trouvees = chercher(racine, chemins, mots, trouver)
    if ecrire:
        prefixes = tuple(args[3:]) if exclus else ()
        trouvees = [t for t in trouvees if not (prefixes and t[0].startswith(prefixes))]
        ecrire_admises(admises, entete, trouvees)
        print(f'{len(trouvees)} {ecrites} written to {admises}')
        return 0
    listees = lire_admises(admises)
    nouvelles, perimees = comparer(trouvees, listees)
    for chemin, ligne, t in nouvelles:
        print(f"{chemin}:{ligne}: {faute} '{t}' ({remede}; {hors_liste(listees, chemin, t, admises)})")
    for (chemin, t), n in perimees:
        print(f"note: {chemin}: '{t}' is listed in {os.path.basename(admises)} but no longer there"
              f"{'' if n == 1 else f' ({n} times)'}; remove its line")
    if nouvelles:
        print(f'{len(nouvelles)} new {faute}(s)')
        return 1
    if len(args) > 3:
        with open(args[3], 'a'):
            os.utime(args[3])
    print(f'-- {bilan}: {len(trouvees)} found, all allowed, in {len(chemins)} files')
    return 0
