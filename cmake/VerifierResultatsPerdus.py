#!/usr/bin/env python3
# The dropped-results scan: the build's -Werror=unused-result catches a
# result left on the floor, not one cast away or an exception swallowed, so
# those are counted from the sources. A drop that is meant goes through
# core::IgnorerResultat(r, u"why") (core/Resultat.h), which says why; this
# prints "file:line: dropped result 'text'" for each other one and fails:
#   - `(void)` or `static_cast<void>(...)` applied to an expression with a
#     call in it (a cast of a plain name, the unused-parameter idiom, is no
#     drop);
#   - a catch whose body holds nothing, blanks only (a comment in it says
#     why, and is enough).
# Test code (*_test.*, *_fuzz.cpp), tests/, bench/ and tools/ are not
# scanned. The drops found today are listed in ADMISES ("path<TAB>text",
# blanks reduced), keyed by the text, not the line; the same text twice in a
# file needs two lines.
#   python3 VerifierResultatsPerdus.py RACINE LISTE ADMISES [TEMOIN]
#   python3 VerifierResultatsPerdus.py --ecrire RACINE LISTE ADMISES
# LISTE names the files to check, one a line.
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import SourcesCpp as S  # noqa: E402

_COMMENTAIRE = '`'  # a comment's characters, so that a catch holding one is not empty
_CAST_VOID = re.compile(r'\(\s*void\s*\)|\bstatic_cast\s*<\s*void\s*>\s*\(')
_CATCH_VIDE = re.compile(r'\bcatch\s*\((?:[^()]|\([^()]*\))*\)\s*\{\s*\}')
_NON_EVALUES = re.compile(r'\b(?:sizeof|alignof|decltype|noexcept|typeid)\s*\(')
_CASTS = re.compile(r'\b(?:static|dynamic|const|reinterpret)_cast\s*<[^;()]*?>')
_APPEL = re.compile(r'[\w)\]>]\s*\(')


def fin_expression(code, i):
    """Where the operand starting at I ends: a ';' or ',' outside brackets,
    or the bracket that closes around it."""
    n = 0
    while i < len(code):
        c = code[i]
        if c in '([{':
            n += 1
        elif c in ')]}':
            if n == 0:
                return i
            n -= 1
        elif c in ';,' and n == 0:
            return i
        i += 1
    return i


def appelle(operande):
    """Whether OPERANDE calls something: what sizeof and its kind hold is not
    evaluated, and a cast is no call."""
    while True:
        m = _NON_EVALUES.search(operande)
        if not m:
            break
        fin = fin_expression(operande, m.end())
        operande = operande[:m.start()] + ' ' + operande[fin + 1:]
    return _APPEL.search(_CASTS.sub(' ', operande)) is not None


def resume(texte, garder):
    """TEXTE with what lies deeper than GARDER brackets written "...": the
    allowlist's key names the calls, so that an edit of their arguments
    leaves it listed."""
    sortie, n = [], 0
    for c in texte:
        if c in ')]}':
            n -= 1
        if n <= garder:
            sortie.append(c)
        elif sortie[-1:] != ['...']:
            sortie.append('...')
        if c in '([{':
            n += 1
    return S.espaces_reduits(''.join(sortie))


# What follows a parameter list "(void)" (f(void) const, std::function<int(void)>)
# rather than a cast's operand.
_APRES_PARAMETRES = re.compile(r'\s*(?:[^\w\s(*&:!~\[+-]|(?:const|volatile|noexcept|override|final|throw|mutable|requires|try)\b)')


def pertes(texte):
    """[(line, text)] of the drops in TEXTE."""
    code = S.code_seul(texte, _COMMENTAIRE)
    trouvees = []
    for m in _CAST_VOID.finditer(code):
        debut = m.end()
        fin = fin_expression(code, debut)
        operande = code[debut:fin]
        if m.group(0).startswith('('):
            # "f(void)", "[](void)": a parameter list, no cast.
            if _APRES_PARAMETRES.match(code, debut) or not operande.strip():
                continue
            cle = '(void)' + resume(texte[debut:fin], 1 if operande.lstrip().startswith('(') else 0)
        else:  # static_cast<void>( ... ): its own parenthesis bounds it
            cle = 'static_cast<void>(' + resume(texte[debut:fin], 0) + ')'
        if not appelle(operande):
            continue
        trouvees.append((S.ligne_de(code, m.start()), cle))
    for m in _CATCH_VIDE.finditer(code):
        entete = texte[m.start():code.index('{', m.start())]
        trouvees.append((S.ligne_de(code, m.start()), S.espaces_reduits(entete) + ' {}'))
    return sorted(trouvees)


ENTETE = """# The dropped results that were there before the scan
# (cmake/VerifierResultatsPerdus.py): "path<TAB>text". Remove a line when
# its drop goes through core::IgnorerResultat; add none.
"""


def main(args):
    return S.verifier_admises(
        args, script='VerifierResultatsPerdus.py', dans_portee=lambda c: not S.hors_portee(c),
        mots=('void', 'catch'), trouver=pertes, entete=ENTETE, faute='dropped result',
        remede='a drop that is meant goes through core::IgnorerResultat(r, u"why")',
        bilan='dropped results', ecrites='drops')


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
