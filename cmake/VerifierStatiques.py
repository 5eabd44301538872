#!/usr/bin/env python3
# The function-local statics check: a `static` or `thread_local` variable
# declared in a function body (a lambda's included) is process state that a
# test cannot put back, so outside platform/ it goes through
# platform::EtatProcessus or platform::EnregistrementEtat
# (platform/ContexteProcessus.h), which reset it with the process context.
# Prints "file:line: mutable function-local static 'decl'" for each other one
# and fails.
#
# Not counted: a `const` or `constexpr` one (nothing to put back); one whose
# function registers its reset with an EnregistrementEtat that names it; a
# member of a class (a local class's included); a variable of a namespace or
# of the file; test code (*_test.*, *_fuzz.cpp), tests/, bench/ and tools/;
# and the start-up registries, whose entries are made once at start and
# never reset (platform/ContexteProcessus.h): the files REGISTRES names, by
# path, so that a new one is a reviewed change to this list:
#   - core/DescriptionTypes*, core/MetaInfo*: the type descriptions and the
#     meta-information of the classes;
#   - core/DictionnaireExtensions*: the extension factories;
#   - services/shared/RegistreServices*, services/product/RegistresServicesVlq*,
#     formats/product/NetRegistreVlq*: the registries of the services and of
#     the product's tables.
#
# The statics found today are listed in ADMISES ("path<TAB>declaration", the
# declaration up to its initialiser, blanks reduced): keyed by the text, not
# the line, an edit elsewhere in the file leaves it listed; the same text
# twice in a file needs two lines.
#   python3 VerifierStatiques.py RACINE LISTE ADMISES [TEMOIN]
#   python3 VerifierStatiques.py --ecrire RACINE LISTE ADMISES [EXCLU...]
# LISTE names the files to check, one a line. --ecrire writes ADMISES from
# what is found, leaving out the paths that start with an EXCLU.
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import SourcesCpp as S  # noqa: E402

REGISTRES = re.compile(
    r'^(core/(DescriptionTypes|MetaInfo|DictionnaireExtensions)[^/]*'
    r'|services/shared/RegistreServices[^/]*|services/product/RegistresServicesVlq[^/]*'
    r'|formats/product/NetRegistreVlq[^/]*)\.(cpp|h)$')


def dans_portee(chemin):
    return not (chemin.startswith('platform/') or S.hors_portee(chemin) or REGISTRES.match(chemin))


_STRUCTURE = re.compile(r'[{};()]|\b(?:static|thread_local)\b')
_ACCES = re.compile(r'^\s*(?:(?:public|protected|private)\s*:\s*)+')
_CLASSE = re.compile(r'^\s*(?:\[\[[^\]]*\]\]\s*)*(?:typedef\s+|export\s+)?(?:class|struct|union|enum)\b')
_LAMBDA = re.compile(
    r'\[[^\[\]]*\]\s*(?:\((?:[^()]|\([^()]*\))*\))?\s*(?:(?:mutable|constexpr|consteval|noexcept|static)\s*)*'
    r'(?:->[^{};=]*)?$')
_APRES_PARAMETRES = re.compile(
    r'^\s*(?:(?:const|volatile|&&|&|noexcept|override|final|mutable|try|\[\[[^\]]*\]\])\s*)*'
    r'(?:->[^{};=]*|requires[^{};]*)?$')
_LISTE_INIT = re.compile(r'\)\s*(?:noexcept\s*)?(?<!:):(?!:)')


def sans_gabarit(tete):
    """TETE without its template parameter clauses, angle brackets balanced."""
    while True:
        m = re.search(r'\btemplate\s*<', tete)
        if not m:
            return tete
        i, n = m.end(), 1
        while i < len(tete) and n:
            n += {'<': 1, '>': -1}.get(tete[i], 0)
            i += 1
        tete = tete[:m.start()] + ' ' + tete[i:]


def genre_accolade(tete, parentheses):
    """What a brace opens outside any function body: 'ns', 'classe',
    'fonction' (a lambda's too) or 'init' (an initialiser, an enumeration's
    list, anything else)."""
    if parentheses == 0:
        t = _ACCES.sub('', sans_gabarit(tete))
        if re.search(r'\bnamespace\b', t) or re.fullmatch(r'\s*extern\s*"\s*"\s*', t):
            return 'ns'
        if _CLASSE.match(t):
            return 'classe'
    else:
        t = tete
    if _LAMBDA.search(t):
        return 'fonction'
    if parentheses:
        return 'init'
    t = re.sub(r'\boperator\s*(?:\(\)|[^\s(]+)', 'operator@', t)
    ouvrante = t.find('(')
    if ouvrante < 0 or '=' in t[:ouvrante]:
        return 'init'
    # A constructor's initialisers: a member's braces ("a{1}") are an
    # initialiser, the braces after the last one the body.
    if _LISTE_INIT.search(t):
        return 'fonction' if re.search(r'[)}]\s*$', t) else 'init'
    fermante = t.rfind(')')
    return 'fonction' if _APRES_PARAMETRES.match(t[fermante + 1:]) else 'init'


_PREFIXE = re.compile(r'\s*(?:\[\[|\balignas\s*\()')


def declaration(code, debut):
    """The declaration that starts at DEBUT, without its attributes and
    alignment, up to its initialiser or its end, blanks reduced."""
    while True:
        m = _PREFIXE.match(code, debut)
        if not m:
            break
        debut = fin_groupe(code, m.end() - 1)
    angles, crochets, i = 0, 0, debut
    while i < len(code):
        c = code[i]
        if c == '<':
            angles += 1
        elif c == '>' and angles:
            angles -= 1
        elif c == '[':
            crochets += 1
        elif c == ']' and crochets:
            crochets -= 1
        elif angles == 0 and crochets == 0 and c in '=({;':
            break
        i += 1
    return S.espaces_reduits(code[debut:i])


def fin_groupe(code, i):
    """Past the bracket group that opens at I."""
    n = 0
    while i < len(code):
        n += {'(': 1, '[': 1, ')': -1, ']': -1}.get(code[i], 0)
        i += 1
        if n == 0:
            break
    return i


def constante(decl):
    # `const` or `constexpr` outside template arguments: the object itself
    # (or what a `static const T*` names) cannot change.
    angles, mots = 0, []
    for m in re.finditer(r'<|>|\b\w+\b', decl):
        t = m.group(0)
        if t == '<':
            angles += 1
        elif t == '>':
            angles = max(0, angles - 1)
        elif angles == 0:
            mots.append(t)
    return 'const' in mots or 'constexpr' in mots


def nom_de(decl):
    m = re.search(r'(\w+)\s*(?:\[[^\]]*\]\s*)*$', decl)
    return m.group(1) if m else ''


_ENREGISTREMENT = re.compile(r'\bEnregistrementEtat\b')


def remise_enregistree(code, debut, fin, nom):
    """Whether the function body code[debut:fin] registers a reset naming NOM
    (platform::EnregistrementEtat's second argument)."""
    for m in _ENREGISTREMENT.finditer(code, debut, fin):
        i, n = m.end(), 0
        while i < fin and not (n == 0 and code[i] == ';'):
            n += {'(': 1, '{': 1, '[': 1, ')': -1, '}': -1, ']': -1}.get(code[i], 0)
            i += 1
        if re.search(r'\b' + re.escape(nom) + r'\b', code[m.end():i]):
            return True
    return False


def statiques(code):
    """[(line, declaration)] of the mutable function-local statics of CODE
    (comments and literals already blanked)."""
    # Per open brace: its kind, where its outermost function body starts (None
    # outside any), the statement start and the parenthesis depth of the
    # level it interrupts.
    pile = [('ns', None, 0, 0)]
    debut, parentheses = 0, 0
    candidates, fins = [], {}
    for m in _STRUCTURE.finditer(code):
        t, p = m.group(0), m.start()
        if t == '(':
            parentheses += 1
        elif t == ')':
            parentheses = max(0, parentheses - 1)
        elif t == ';':
            if parentheses == 0:
                debut = p + 1
        elif t == '{':
            genre, fonction = pile[-1][0], pile[-1][1]
            tete = code[debut:p]
            if fonction is not None and genre != 'classe':
                nouveau = 'classe' if parentheses == 0 and _CLASSE.match(tete) else 'bloc'
            else:
                nouveau = genre_accolade(tete, parentheses)
            if fonction is None and nouveau == 'fonction':
                fonction = p
            pile.append((nouveau, fonction, debut, parentheses))
            debut, parentheses = p + 1, 0
        elif t == '}':
            if len(pile) == 1:
                continue  # unbalanced: the preprocessor chose between braces
            genre, fonction, debut_avant, parentheses = pile.pop()
            if fonction is not None and pile[-1][1] is None:
                fins[fonction] = p
            # An initialiser or a class body continues its statement ("= {...};",
            # "} x;"); after a body or a block the next one starts.
            debut = debut_avant if genre in ('init', 'classe') and pile[-1][1] is None else p + 1
        else:  # static, thread_local
            genre, fonction = pile[-1][0], pile[-1][1]
            if fonction is None or genre == 'classe' or parentheses:
                continue
            decl = declaration(code, debut)
            if constante(decl) or re.search(r'\b(EtatProcessus|EnregistrementEtat)\b', decl):
                continue
            if not re.search(r'\w\s*(?:\[[^\]]*\]\s*)*$', decl) or re.search(r'\b(static|thread_local)\s*$', decl):
                continue
            candidates.append((S.ligne_de(code, p), decl, fonction))
    trouvees = []
    for ligne, decl, fonction in candidates:
        if (ligne, decl) in trouvees:
            continue  # both keywords on one declaration
        if remise_enregistree(code, fonction, fins.get(fonction, len(code)), nom_de(decl)):
            continue
        trouvees.append((ligne, decl))
    return trouvees


ENTETE = """# The function-local statics that were there before the check
# (cmake/VerifierStatiques.py): "path<TAB>declaration". Remove a line with
# its static; add none.
"""


def main(args):
    return S.verifier_admises(
        args, script='VerifierStatiques.py', dans_portee=dans_portee, mots=('static', 'thread_local'),
        trouver=lambda texte: statiques(S.code_seul(texte)), entete=ENTETE,
        faute='mutable function-local static',
        remede='not const, not through platform::EtatProcessus or EnregistrementEtat',
        bilan='function-local statics', ecrites='statics', exclus=True)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
