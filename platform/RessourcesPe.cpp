#include "platform/RessourcesPe.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

using TRessource = TMiseAJourRessourcesPe::TRessource;

constexpr size_t kTailleEnteteSection = 40;
constexpr uint32_t kRepertoireRessources = 2, kRepertoireCertificats = 4;
constexpr uint32_t kCaracteristiquesRessources = 0x40000040;  // initialised data, readable
// A bound on the entries walked: directories may share sub-directories.
constexpr size_t kMaxEntreesParcourues = size_t{1} << 20;

uint16_t L16(const std::string& s, size_t p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[p]) | static_cast<uint8_t>(s[p + 1]) << 8);
}
uint32_t L32(const std::string& s, size_t p) { return L16(s, p) | static_cast<uint32_t>(L16(s, p + 2)) << 16; }
void E16(std::string& s, size_t p, uint16_t v) {
  s[p] = static_cast<char>(v & 0xFF);
  s[p + 1] = static_cast<char>(v >> 8);
}
void E32(std::string& s, size_t p, uint32_t v) {
  E16(s, p, static_cast<uint16_t>(v & 0xFFFF));
  E16(s, p + 2, static_cast<uint16_t>(v >> 16));
}
bool Dans(const std::string& s, size_t p, size_t n) { return p <= s.size() && n <= s.size() - p; }
uint64_t Aligner(uint64_t v, uint32_t a) { return (v + a - 1) / a * a; }
bool PuissanceDeDeux(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

struct TSection {
  uint32_t TailleVirtuelle = 0, Adresse = 0, TailleBrute = 0, PositionBrute = 0;
};

struct TImagePe {
  size_t Pe = 0, Optionnel = 0, Repertoires = 0, EntetesSections = 0;
  uint32_t NombreRepertoires = 0, AlignementSection = 0, AlignementFichier = 0, TailleEntetes = 0;
  std::vector<TSection> Sections;

  uint32_t Repertoire(const std::string& s, uint32_t i, uint32_t& taille) const {
    if (i >= NombreRepertoires) return taille = 0;
    taille = L32(s, Repertoires + 8 * i + 4);
    return L32(s, Repertoires + 8 * i);
  }
  // The file position of n bytes at the address, inside one section's data.
  bool Position(uint32_t rva, uint32_t n, size_t& pos) const {
    for (const TSection& sec : Sections) {
      if (rva < sec.Adresse) continue;
      const uint32_t d = rva - sec.Adresse;
      if (d < sec.TailleBrute && n <= sec.TailleBrute - d) {
        pos = size_t{sec.PositionBrute} + d;
        return true;
      }
    }
    return false;
  }
};

bool AnalyserEntetes(const std::string& s, TImagePe& I, std::string& err) {
  if (!Dans(s, 0, 64) || s[0] != 'M' || s[1] != 'Z') return err = "not a Windows program (no MZ header)", false;
  const size_t pe = L32(s, 0x3C);
  if (!Dans(s, pe, 24) || s.compare(pe, 4, std::string("PE\0\0", 4)) != 0)
    return err = "not a Windows program (no PE signature)", false;
  I.Pe = pe;
  const uint16_t nombreSections = L16(s, pe + 6);
  const uint16_t tailleOptionnel = L16(s, pe + 20);
  I.Optionnel = pe + 24;
  if (tailleOptionnel < 2 || !Dans(s, I.Optionnel, tailleOptionnel)) return err = "optional header cut short", false;
  const uint16_t magique = L16(s, I.Optionnel);
  const size_t debutRepertoires = magique == 0x10B ? 96 : magique == 0x20B ? 112 : 0;
  if (debutRepertoires == 0) return err = "unknown optional header", false;
  if (tailleOptionnel < debutRepertoires) return err = "optional header cut short", false;
  I.Repertoires = I.Optionnel + debutRepertoires;
  I.NombreRepertoires = L32(s, I.Repertoires - 4);
  if (I.NombreRepertoires > (tailleOptionnel - debutRepertoires) / 8)
    return err = "data directories beyond the optional header", false;
  I.AlignementSection = L32(s, I.Optionnel + 32);
  I.AlignementFichier = L32(s, I.Optionnel + 36);
  I.TailleEntetes = L32(s, I.Optionnel + 60);
  if (!PuissanceDeDeux(I.AlignementSection) || !PuissanceDeDeux(I.AlignementFichier))
    return err = "section or file alignment is no power of two", false;
  I.EntetesSections = I.Optionnel + tailleOptionnel;
  if (!Dans(s, I.EntetesSections, nombreSections * kTailleEnteteSection)) return err = "section table cut short", false;
  I.Sections.clear();
  for (size_t i = 0; i < nombreSections; ++i) {
    const size_t p = I.EntetesSections + i * kTailleEnteteSection;
    TSection sec{L32(s, p + 8), L32(s, p + 12), L32(s, p + 16), L32(s, p + 20)};
    if (sec.TailleBrute != 0 && !Dans(s, sec.PositionBrute, sec.TailleBrute))
      return err = "section data beyond the end of the file", false;
    I.Sections.push_back(sec);
  }
  return true;
}

bool MemeId(const IdRessourcePe& a, const IdRessourcePe& b) {
  if (a.index() != b.index()) return false;
  if (const auto* n = std::get_if<uint16_t>(&a)) return *n == std::get<uint16_t>(b);
  const auto& x = std::get<std::u16string>(a);
  const auto& y = std::get<std::u16string>(b);
  const auto majuscule = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(),
                                            [&](char16_t c, char16_t d) { return majuscule(c) == majuscule(d); });
}

// Named entries first, in the order of their upper-cased names, then numbers.
bool AvantId(const IdRessourcePe& a, const IdRessourcePe& b) {
  if (a.index() != b.index()) return a.index() == 1;
  if (const auto* n = std::get_if<uint16_t>(&a)) return *n < std::get<uint16_t>(b);
  const auto majuscule = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
  const auto& x = std::get<std::u16string>(a);
  const auto& y = std::get<std::u16string>(b);
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                      [&](char16_t c, char16_t d) { return majuscule(c) < majuscule(d); });
}

// Walks the three levels (type, name, language) of the tree at its root.
class TLecteurArbre {
 public:
  TLecteurArbre(const std::string& s, const TImagePe& I, size_t racine, size_t fin, std::vector<TRessource>& sortie)
      : S(s), I(I), Racine(racine), Fin(fin), Sortie(sortie) {}

  bool Repertoire(uint32_t decalage, int niveau, const IdRessourcePe& type, const IdRessourcePe& nom,
                  std::string& err) {
    const size_t p = Racine + decalage;
    if (decalage >= Fin - Racine || Fin - p < 16) return err = "resource directory out of its section", false;
    const size_t n = size_t{L16(S, p + 12)} + L16(S, p + 14);
    if ((Fin - p - 16) / 8 < n) return err = "resource directory out of its section", false;
    for (size_t i = 0; i < n; ++i) {
      if (++FParcourues > kMaxEntreesParcourues) return err = "resource tree too large", false;
      const uint32_t champNom = L32(S, p + 16 + 8 * i), champDonnee = L32(S, p + 20 + 8 * i);
      IdRessourcePe id = static_cast<uint16_t>(champNom & 0xFFFF);
      if (champNom & 0x80000000u) {
        std::u16string texte;
        if (!Nom(champNom & 0x7FFFFFFFu, texte)) return err = "resource name out of its section", false;
        id = std::move(texte);
      }
      if (champDonnee & 0x80000000u) {
        if (niveau == 2) return err = "resource tree deeper than three levels", false;
        if (!Repertoire(champDonnee & 0x7FFFFFFFu, niveau + 1, niveau == 0 ? id : type, niveau == 1 ? id : nom, err))
          return false;
        continue;
      }
      if (niveau != 2 || id.index() != 0) return err = "resource data outside the language level", false;
      if (champDonnee >= Fin - Racine || Fin - Racine - champDonnee < 16)
        return err = "resource data entry out of its section", false;
      const size_t e = Racine + champDonnee;
      const uint32_t rva = L32(S, e), taille = L32(S, e + 4);
      size_t pos = 0;
      if (taille != 0 && !I.Position(rva, taille, pos)) return err = "resource data beyond its section", false;
      Sortie.push_back(
          {type, nom, std::get<uint16_t>(id), taille ? S.substr(pos, taille) : std::string(), L32(S, e + 8)});
    }
    return true;
  }

 private:
  bool Nom(uint32_t decalage, std::u16string& texte) const {
    if (decalage >= Fin - Racine || Fin - Racine - decalage < 2) return false;
    const size_t p = Racine + decalage;
    const size_t n = L16(S, p);
    if ((Fin - p - 2) / 2 < n) return false;
    for (size_t i = 0; i < n; ++i) texte.push_back(static_cast<char16_t>(L16(S, p + 2 + 2 * i)));
    return true;
  }

  const std::string& S;
  const TImagePe& I;
  size_t Racine, Fin;
  std::vector<TRessource>& Sortie;
  size_t FParcourues = 0;
};

bool LireRessources(const std::string& s, const TImagePe& I, std::vector<TRessource>& sortie, std::string& err) {
  uint32_t taille = 0;
  const uint32_t rva = I.Repertoire(s, kRepertoireRessources, taille);
  if (rva == 0) return true;
  for (const TSection& sec : I.Sections) {
    if (rva < sec.Adresse || rva - sec.Adresse >= sec.TailleBrute) continue;
    const size_t racine = size_t{sec.PositionBrute} + (rva - sec.Adresse);
    TLecteurArbre lecteur(s, I, racine, size_t{sec.PositionBrute} + sec.TailleBrute, sortie);
    return lecteur.Repertoire(0, 0, IdRessourcePe(uint16_t{0}), IdRessourcePe(uint16_t{0}), err);
  }
  return err = "resource directory outside every section", false;
}

struct TNoeudNom {
  IdRessourcePe Nom;
  std::vector<const TRessource*> Langues;
};
struct TNoeudType {
  IdRessourcePe Type;
  std::vector<TNoeudNom> Noms;
};

// The tree's bytes for a section at the address ARva.
std::string ComposerArbre(const std::vector<TRessource>& ressources, uint32_t ARva) {
  std::vector<TNoeudType> arbre;
  for (const TRessource& r : ressources) {
    auto t = std::find_if(arbre.begin(), arbre.end(), [&](const TNoeudType& n) { return MemeId(n.Type, r.Type); });
    if (t == arbre.end()) t = arbre.insert(arbre.end(), {r.Type, {}});
    auto n = std::find_if(t->Noms.begin(), t->Noms.end(), [&](const TNoeudNom& x) { return MemeId(x.Nom, r.Nom); });
    if (n == t->Noms.end()) n = t->Noms.insert(t->Noms.end(), {r.Nom, {}});
    n->Langues.push_back(&r);
  }
  std::sort(arbre.begin(), arbre.end(),
            [](const TNoeudType& a, const TNoeudType& b) { return AvantId(a.Type, b.Type); });
  size_t tailleRepertoires = 16 + 8 * arbre.size(), nombreDonnees = 0, tailleNoms = 0;
  for (TNoeudType& t : arbre) {
    std::sort(t.Noms.begin(), t.Noms.end(),
              [](const TNoeudNom& a, const TNoeudNom& b) { return AvantId(a.Nom, b.Nom); });
    tailleRepertoires += 16 + 8 * t.Noms.size();
    if (const auto* texte = std::get_if<std::u16string>(&t.Type)) tailleNoms += 2 + 2 * texte->size();
    for (TNoeudNom& n : t.Noms) {
      std::sort(n.Langues.begin(), n.Langues.end(),
                [](const TRessource* a, const TRessource* b) { return a->Langue < b->Langue; });
      tailleRepertoires += 16 + 8 * n.Langues.size();
      nombreDonnees += n.Langues.size();
      if (const auto* texte = std::get_if<std::u16string>(&n.Nom)) tailleNoms += 2 + 2 * texte->size();
    }
  }
  const size_t debutEntrees = Aligner(tailleRepertoires + tailleNoms, 4);
  size_t finDonnees = Aligner(debutEntrees + 16 * nombreDonnees, 8);
  for (const TRessource& r : ressources) finDonnees = Aligner(finDonnees + r.Octets.size(), 8);
  std::string b(finDonnees, '\0');

  size_t prochainRepertoire = 0, prochainNom = tailleRepertoires, prochaineEntree = debutEntrees;
  size_t prochaineDonnee = Aligner(debutEntrees + 16 * nombreDonnees, 8);
  const auto repertoire = [&](size_t nommes, size_t nombre) {
    const size_t p = prochainRepertoire;
    E16(b, p + 12, static_cast<uint16_t>(nommes));
    E16(b, p + 14, static_cast<uint16_t>(nombre - nommes));
    prochainRepertoire += 16 + 8 * nombre;
    return p + 16;
  };
  const auto nommes = [](const auto& liste, const auto& id) {
    return static_cast<size_t>(
        std::count_if(liste.begin(), liste.end(), [&](const auto& x) { return id(x).index() == 1; }));
  };
  const auto ecrireId = [&](size_t p, const IdRessourcePe& id) {
    if (const auto* n = std::get_if<uint16_t>(&id)) return E32(b, p, *n);
    const auto& texte = std::get<std::u16string>(id);
    E32(b, p, 0x80000000u | static_cast<uint32_t>(prochainNom));
    E16(b, prochainNom, static_cast<uint16_t>(texte.size()));
    for (size_t i = 0; i < texte.size(); ++i) E16(b, prochainNom + 2 + 2 * i, texte[i]);
    prochainNom += 2 + 2 * texte.size();
  };
  // Breadth first: the root, the types' directories, then the names'.
  size_t entreesTypes =
      repertoire(nommes(arbre, [](const TNoeudType& t) -> const IdRessourcePe& { return t.Type; }), arbre.size());
  std::vector<size_t> entreesNoms;
  for (const TNoeudType& t : arbre) {
    ecrireId(entreesTypes, t.Type);
    E32(b, entreesTypes + 4, 0x80000000u | static_cast<uint32_t>(prochainRepertoire));
    entreesTypes += 8;
    entreesNoms.push_back(
        repertoire(nommes(t.Noms, [](const TNoeudNom& n) -> const IdRessourcePe& { return n.Nom; }), t.Noms.size()));
  }
  for (size_t i = 0; i < arbre.size(); ++i) {
    size_t e = entreesNoms[i];
    for (const TNoeudNom& n : arbre[i].Noms) {
      ecrireId(e, n.Nom);
      E32(b, e + 4, 0x80000000u | static_cast<uint32_t>(prochainRepertoire));
      e += 8;
      size_t l = repertoire(0, n.Langues.size());
      for (const TRessource* r : n.Langues) {
        E32(b, l, r->Langue);
        E32(b, l + 4, static_cast<uint32_t>(prochaineEntree));
        l += 8;
        E32(b, prochaineEntree, ARva + static_cast<uint32_t>(prochaineDonnee));
        E32(b, prochaineEntree + 4, static_cast<uint32_t>(r->Octets.size()));
        E32(b, prochaineEntree + 8, r->PageCode);
        prochaineEntree += 16;
        b.replace(prochaineDonnee, r->Octets.size(), r->Octets);
        prochaineDonnee = Aligner(prochaineDonnee + r->Octets.size(), 8);
      }
    }
  }
  return b;
}

uint32_t SommeControle(const std::string& s, size_t champ) {
  uint64_t somme = 0;
  for (size_t p = 0; p < s.size(); p += 2) {
    if (p == champ || p == champ + 2) continue;
    const uint16_t mot = p + 1 < s.size() ? L16(s, p) : static_cast<uint8_t>(s[p]);
    somme += mot;
    somme = (somme & 0xFFFF) + (somme >> 16);
  }
  somme = (somme & 0xFFFF) + (somme >> 16);
  return static_cast<uint32_t>(somme + s.size());
}

}  // namespace

bool MettreAJourRessourcesPe(std::string& AImage, const std::vector<TRessource>& AAjouts, std::string& err) {
  TImagePe I;
  std::vector<TRessource> ressources;
  if (!AnalyserEntetes(AImage, I, err) || !LireRessources(AImage, I, ressources, err)) return false;
  if (I.NombreRepertoires <= kRepertoireRessources) return err = "no resource directory entry", false;
  for (const TRessource& a : AAjouts) {
    auto r = std::find_if(ressources.begin(), ressources.end(), [&](const TRessource& x) {
      return MemeId(x.Type, a.Type) && MemeId(x.Nom, a.Nom) && x.Langue == a.Langue;
    });
    if (r != ressources.end())
      *r = a;
    else
      ressources.push_back(a);
  }

  uint64_t finBrute = I.TailleEntetes, finVirtuelle = Aligner(I.TailleEntetes, I.AlignementSection);
  size_t derniere = I.Sections.size();  // the last one in memory
  for (size_t i = 0; i < I.Sections.size(); ++i) {
    const TSection& sec = I.Sections[i];
    if (sec.TailleBrute) finBrute = std::max<uint64_t>(finBrute, uint64_t{sec.PositionBrute} + sec.TailleBrute);
    const uint64_t fin = uint64_t{sec.Adresse} + std::max(sec.TailleVirtuelle, sec.TailleBrute);
    if (fin >= finVirtuelle) finVirtuelle = fin, derniere = i;
  }
  finBrute = std::min<uint64_t>(finBrute, AImage.size());

  uint32_t tailleAncienne = 0;
  const uint32_t rvaAncienne = I.Repertoire(AImage, kRepertoireRessources, tailleAncienne);
  // The old section is rewritten where it stands when it holds the tree from
  // its start and nothing follows it, in memory or in the file.
  const bool enPlace = derniere < I.Sections.size() && rvaAncienne != 0 &&
                       I.Sections[derniere].Adresse == rvaAncienne && I.Sections[derniere].TailleBrute != 0 &&
                       uint64_t{I.Sections[derniere].PositionBrute} + I.Sections[derniere].TailleBrute == finBrute;
  size_t entete = 0;
  uint64_t rva = 0, position = 0;
  if (enPlace) {
    entete = I.EntetesSections + derniere * kTailleEnteteSection;
    rva = I.Sections[derniere].Adresse;
    position = I.Sections[derniere].PositionBrute;
    finBrute = position;
  } else {
    entete = I.EntetesSections + I.Sections.size() * kTailleEnteteSection;
    uint64_t premiereDonnee = I.TailleEntetes;
    for (const TSection& sec : I.Sections)
      if (sec.TailleBrute) premiereDonnee = std::min<uint64_t>(premiereDonnee, sec.PositionBrute);
    if (entete + kTailleEnteteSection > premiereDonnee || I.Sections.size() >= 0xFFFF)
      return err = "no room for one more section header", false;
    rva = Aligner(finVirtuelle, I.AlignementSection);
    position = Aligner(finBrute, I.AlignementFichier);
  }
  if (rva > 0xFFFFFFFFu) return err = "image too large", false;
  const std::string arbre = ComposerArbre(ressources, static_cast<uint32_t>(rva));
  const uint64_t tailleBrute = Aligner(arbre.size(), I.AlignementFichier);
  if (rva + arbre.size() > 0xFFFFFFFFu || position + tailleBrute > 0xFFFFFFFFu) return err = "image too large", false;

  const std::string suite =
      AImage.substr(static_cast<size_t>(enPlace ? position + I.Sections[derniere].TailleBrute : finBrute));
  std::string image = AImage.substr(0, static_cast<size_t>(finBrute));
  image.resize(static_cast<size_t>(position), '\0');
  image += arbre;
  image.resize(static_cast<size_t>(position + tailleBrute), '\0');
  const uint64_t debutSuite = image.size();
  image += suite;

  if (!enPlace) {
    image.replace(entete, 8, std::string(".rsrc\0\0\0", 8));
    E16(image, I.Pe + 6, static_cast<uint16_t>(I.Sections.size() + 1));
    for (size_t p = 24; p < kTailleEnteteSection; p += 4) E32(image, entete + p, 0);
    E32(image, entete + 36, kCaracteristiquesRessources);
  }
  E32(image, entete + 8, static_cast<uint32_t>(arbre.size()));
  E32(image, entete + 12, static_cast<uint32_t>(rva));
  E32(image, entete + 16, static_cast<uint32_t>(tailleBrute));
  E32(image, entete + 20, static_cast<uint32_t>(position));
  E32(image, I.Repertoires + 8 * kRepertoireRessources, static_cast<uint32_t>(rva));
  E32(image, I.Repertoires + 8 * kRepertoireRessources + 4, static_cast<uint32_t>(arbre.size()));
  // The tree's section is the last one in memory either way.
  const uint64_t tailleImage = Aligner(rva + arbre.size(), I.AlignementSection);
  if (tailleImage > 0xFFFFFFFFu) return err = "image too large", false;
  E32(image, I.Optionnel + 56, static_cast<uint32_t>(tailleImage));
  // The certificate table's entry is a file position: it moves with the data after the sections.
  if (I.NombreRepertoires > kRepertoireCertificats) {
    const size_t champ = I.Repertoires + 8 * kRepertoireCertificats;
    const uint32_t certificats = L32(image, champ);
    const uint64_t ancienDebutSuite = AImage.size() - suite.size();
    if (certificats != 0 && certificats >= ancienDebutSuite)
      E32(image, champ, static_cast<uint32_t>(certificats - ancienDebutSuite + debutSuite));
  }
  if (L32(image, I.Optionnel + 64) != 0) E32(image, I.Optionnel + 64, SommeControle(image, I.Optionnel + 64));
  AImage = std::move(image);
  return true;
}

bool TMiseAJourRessourcesPe::Ouvrir(const std::filesystem::path& AFichier) {
  FOuvert = false;
  FAjouts.clear();
  std::ifstream f(AFichier, std::ios::binary);
  if (!f) return FErreur = "cannot read " + AFichier.string(), false;
  FImage.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  if (f.bad()) return FErreur = "cannot read " + AFichier.string(), false;
  TImagePe I;
  std::vector<TRessource> ressources;
  if (!AnalyserEntetes(FImage, I, FErreur) || !LireRessources(FImage, I, ressources, FErreur)) return false;
  FFichier = AFichier;
  return FOuvert = true;
}

void TMiseAJourRessourcesPe::Ajouter(const IdRessourcePe& AType, const IdRessourcePe& ANom, uint16_t ALangue,
                                     std::string_view AOctets) {
  FAjouts.push_back({AType, ANom, ALangue, std::string(AOctets)});
}

bool TMiseAJourRessourcesPe::Valider() {
  if (!FOuvert) return FErreur = "no file open for update", false;
  std::string image = FImage;
  if (!MettreAJourRessourcesPe(image, FAjouts, FErreur)) return false;
  std::ofstream f(FFichier, std::ios::binary | std::ios::trunc);
  if (!f.write(image.data(), static_cast<std::streamsize>(image.size())) || !f.flush())
    return FErreur = "cannot write " + FFichier.string(), false;
  FImage = std::move(image);
  FAjouts.clear();
  return true;
}

}  // namespace platform
