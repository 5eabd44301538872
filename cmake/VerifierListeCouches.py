#!/usr/bin/env python3
# README's layer list checked against the build: every bullet
#   - `folder/` (what it holds): dep, dep/sub, ...
# of the list that starts with "- `platform/`" names a folder and the
# folders it may include ("itself" for none), and the quorvel_library(...)
# and quorvel_programme(...) calls of CMakeLists.txt (and of the
# sub-folders it adds, tools/) are the authority: a folder of the list that
# no call declares, a declared folder the list lacks, and a dependency on
# one side only each print "README.md:line: ..." and fail. Outside targets
# (Boost::boost, Qt6::Widgets) are not layers and are not listed; a
# dependency is written as its folder (model/params), in any order. The
# list ends at the first line that neither starts a bullet nor continues one.
#   python3 VerifierListeCouches.py RACINE [README] [TEMOIN]
# README is RACINE/README.md unless named.
import os
import re
import sys

_MOTS_CLES = {'LOURD', 'UNITE', 'LOTS', 'LENT', 'ENVIRONNEMENT', 'SOUS'}


def lire(chemin):
    with open(chemin, encoding='utf-8') as f:
        return f.read()


def appels_cmake(racine):
    """[(kind, name, folder, [used])] of the calls, as the layers check reads them."""
    texte = re.sub(r'#[^\n]*', '', lire(os.path.join(racine, 'CMakeLists.txt')))
    for m in list(re.finditer(r'add_subdirectory\(([^)]*)\)', texte)):
        sous = os.path.join(racine, m.group(1).strip(), 'CMakeLists.txt')
        if os.path.exists(sous):
            texte = texte.replace(m.group(0), re.sub(r'#[^\n]*', '', lire(sous)), 1)
    appels = []
    for m in re.finditer(r'quorvel_(library|programme)\(([^)]*)\)', texte):
        mots = m.group(2).replace('"', '').split()
        if len(mots) < 2:
            continue
        utilises = []
        for u in mots[2:]:
            if u in _MOTS_CLES and u != 'LOURD':
                break
            if u != 'LOURD' and '::' not in u:
                utilises.append(u)
        appels.append((m.group(1), mots[0], mots[1], utilises))
    return appels


def couches_cmake(racine):
    """{folder: set of the folders it may use}."""
    dossier_de, couches = {}, {}
    for _, nom, dossier, utilises in appels_cmake(racine):
        couches[dossier] = {dossier_de.get(u, dossier_de.get(u.replace('/', '_'), u)) for u in utilises}
        dossier_de[nom] = dossier
        dossier_de[dossier] = dossier
        dossier_de[dossier.replace('/', '_')] = dossier
    return couches


def liste_readme(texte):
    """[(line, folder, deps or None when unreadable, raw deps)] of the list."""
    lignes = texte.split('\n')
    debut = next((i for i, l in enumerate(lignes) if l.startswith('- `platform/`')), None)
    if debut is None:
        return None
    puces, i = [], debut
    while i < len(lignes) and lignes[i].startswith('- `'):
        j = i + 1
        while j < len(lignes) and lignes[j].startswith('  ') and lignes[j].strip():
            j += 1
        puces.append((i + 1, ' '.join(l.strip() for l in lignes[i:j])[2:]))
        i = j
    entrees = []
    for ligne, puce in puces:
        m = re.match(r'`([^`]+?)/?`', puce)
        dossier = m.group(1)
        # The colon before the dependencies: the first outside parentheses
        # and quotes (descriptions hold colons of their own).
        n, code, deux_points = 0, False, -1
        for k in range(m.end(), len(puce)):
            c = puce[k]
            if c == '`':
                code = not code
            elif not code and c == '(':
                n += 1
            elif not code and c == ')':
                n -= 1
            elif not code and n == 0 and c == ':':
                deux_points = k
                break
        brut = puce[deux_points + 1:].strip() if deux_points >= 0 else ''
        deps = set()
        for d in brut.rstrip('.').split(','):
            d = d.strip().strip('`').rstrip('/')
            if d == 'itself' and brut.rstrip('.').strip() == 'itself':
                continue
            if not re.fullmatch(r'[\w/]+', d):
                deps = None
                break
            deps.add(d)
        entrees.append((ligne, dossier, deps if deux_points >= 0 else None, brut))
    return entrees


def main(args):
    if not args:
        sys.exit('usage: VerifierListeCouches.py RACINE [README] [TEMOIN]')
    racine = args[0]
    readme = args[1] if len(args) > 1 else os.path.join(racine, 'README.md')
    temoin = args[2] if len(args) > 2 else None
    nom = os.path.relpath(readme, racine)
    couches = couches_cmake(racine)
    entrees = liste_readme(lire(readme))
    fautes = []
    if entrees is None:
        fautes.append(f'{nom}: no layer list (a bullet "- `platform/` ...")')
        entrees = []
    vus = set()
    for ligne, dossier, deps, brut in entrees:
        ou = f'{nom}:{ligne}: `{dossier}/`'
        if dossier in vus:
            fautes.append(f'{ou} is listed twice')
            continue
        vus.add(dossier)
        if dossier not in couches:
            fautes.append(f'{ou} is no folder of a quorvel_library or quorvel_programme call')
            continue
        if deps is None:
            fautes.append(f'{ou}: its dependencies "{brut}" are not "folder, folder, ..." after a colon')
            continue
        manquent = sorted(couches[dossier] - deps)
        en_trop = sorted(deps - couches[dossier])
        if manquent:
            fautes.append(f'{ou} lacks {", ".join(manquent)}, which CMakeLists.txt lets it use')
        if en_trop:
            fautes.append(f'{ou} names {", ".join(en_trop)}, which CMakeLists.txt does not let it use')
    ligne_liste = entrees[0][0] if entrees else 0
    for dossier in couches:
        if dossier not in vus:
            fautes.append(f'{nom}:{ligne_liste}: the layer list lacks `{dossier}/`, declared in CMakeLists.txt '
                          f'with {", ".join(sorted(couches[dossier])) or "no library"}')
    for f in fautes:
        print(f)
    if fautes:
        print(f"{len(fautes)} difference(s) between the layer list of {nom} and CMakeLists.txt")
        return 1
    if temoin:
        with open(temoin, 'a'):
            os.utime(temoin)
    print(f"-- the layer list of {nom} matches CMakeLists.txt: {len(couches)} folders")
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
