# Shared by the source checks (cmake/Verifier*.py): the C++ text with its
# comments, literals and preprocessor lines blanked, line breaks kept, so
# that a regular expression sees code only and every offset keeps its line;
# the allowlist files; the per-file scope of the checks.
import os
import re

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
