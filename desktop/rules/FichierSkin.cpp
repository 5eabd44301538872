#include "desktop/rules/FichierSkin.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <set>

#include "core/KxGraphicType.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "platform/Zip.h"

namespace desktop::rules {

namespace {

using platform::NoeudXml;

struct TRefus {
  std::string Raison;
};

std::string EnUtf8(core::StringView s) { return platform::Utf16VersUtf8(s); }

std::u16string Requis(const NoeudXml& n, std::u16string_view nom) {
  auto v = n.Attribut(nom);
  if (!v) throw TRefus{"<" + EnUtf8(n.Nom()) + "> without " + EnUtf8(nom)};
  return *v;
}

int32_t Entier(const std::u16string& texte, std::u16string_view nom, int32_t min, int32_t max) {
  std::string s = EnUtf8(texte);
  int32_t v = 0;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || erreur != std::errc() || fin != s.data() + s.size() || v < min || v > max)
    throw TRefus{"bad number for " + EnUtf8(nom) + ": \"" + s + "\""};
  return v;
}

int32_t EntierOu(const NoeudXml& n, std::u16string_view nom, int32_t defaut, int32_t min, int32_t max) {
  auto v = n.Attribut(nom);
  return v ? Entier(*v, nom, min, max) : defaut;
}

bool Booleen(const NoeudXml& n, std::u16string_view nom) { return EntierOu(n, nom, 0, 0, 1) == 1; }

core::Integer Couleur(const std::u16string& texte) {
  std::string s = EnUtf8(texte);
  uint32_t v = 0;
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  if (s.size() != 6 || erreur != std::errc() || fin != s.data() + s.size())
    throw TRefus{"bad colour \"" + s + "\""};
  return core::CouleurDepuisRRGGBB(v);
}

constexpr int32_t kMaxCoordonnee = 1 << 16;

TRectSkin Rect(const NoeudXml& n) {
  if (!n) return {};
  return {Entier(Requis(n, u"x"), u"x", 0, kMaxCoordonnee), Entier(Requis(n, u"y"), u"y", 0, kMaxCoordonnee),
          Entier(Requis(n, u"largeur"), u"largeur", 0, kMaxCoordonnee),
          Entier(Requis(n, u"hauteur"), u"hauteur", 0, kMaxCoordonnee)};
}

TModeRedimensionnement Mode(const NoeudXml& n) {
  const auto m = n.AttributOu(u"mode", u"etirer");
  if (m == u"fixe") return TModeRedimensionnement::Fixe;
  if (m == u"etirer") return TModeRedimensionnement::Etirer;
  if (m == u"repeter") return TModeRedimensionnement::Repeter;
  if (m == u"etirer-horizontal") return TModeRedimensionnement::EtirerHorizontal;
  if (m == u"etirer-vertical") return TModeRedimensionnement::EtirerVertical;
  throw TRefus{"unknown resize mode \"" + EnUtf8(m) + "\""};
}

struct TAncreNommee {
  TPointSkin* Point;
  std::u16string_view X, Y;
};
std::array<TAncreNommee, 4> AncresDesactive(TEntreeSkin& e) {
  return {{{&e.DesactiveLT, u"ghx", u"ghy"},
           {&e.DesactiveRT, u"dhx", u"dhy"},
           {&e.DesactiveLB, u"gbx", u"gby"},
           {&e.DesactiveRB, u"dbx", u"dby"}}};
}

std::u16string_view NomMode(TModeRedimensionnement m) {
  switch (m) {
    case TModeRedimensionnement::Fixe: return u"fixe";
    case TModeRedimensionnement::Repeter: return u"repeter";
    case TModeRedimensionnement::EtirerHorizontal: return u"etirer-horizontal";
    case TModeRedimensionnement::EtirerVertical: return u"etirer-vertical";
    case TModeRedimensionnement::Etirer: break;
  }
  return u"etirer";
}

TFichierSkin Lire(const platform::ArchiveZipLecture& zip) {
  const auto index = zip.Lire(kIndexFichierSkin, 4u << 20);
  if (!index) throw TRefus{"no index"};
  platform::DocumentXml doc;
  const auto r = doc.ChargerUtf8(std::string_view(reinterpret_cast<const char*>(index->data()), index->size()));
  if (!r.Ok) throw TRefus{"index: " + r.Message};
  const NoeudXml racine = doc.Racine();
  if (racine.Nom() != u"skin") throw TRefus{"index: no <skin>"};
  if (racine.AttributOu(u"format", u"") != u"1") throw TRefus{"index: unknown format"};
  TFichierSkin skin;
  std::set<std::u16string> noms;
  std::set<std::string> fichiers;
  for (const NoeudXml& i : racine.Enfants(u"image")) {
    TImageSkinFichier image{Requis(i, u"nom"), EnUtf8(Requis(i, u"fichier")), {}};
    if (!noms.insert(image.Nom).second) throw TRefus{"two pictures named " + EnUtf8(image.Nom)};
    if (!fichiers.insert(image.Fichier).second) throw TRefus{"picture file named twice: " + image.Fichier};
    const auto octets = zip.Lire(image.Fichier, kTailleMaxImageSkin);
    if (!octets) throw TRefus{"missing or oversized picture " + image.Fichier};
    image.Png.assign(octets->begin(), octets->end());
    skin.Images.push_back(std::move(image));
  }
  noms.clear();
  for (const NoeudXml& e : racine.Enfants(u"entree")) {
    TEntreeSkin entree;
    entree.Nom = Requis(e, u"nom");
    if (!noms.insert(entree.Nom).second) throw TRefus{"two entries named " + EnUtf8(entree.Nom)};
    entree.Image = Entier(Requis(e, u"image"), u"image", 0, static_cast<int32_t>(skin.Images.size()) - 1);
    entree.Mode = Mode(e);
    if (auto t = e.Attribut(u"transparent")) entree.CouleurTransparente = Couleur(*t);
    entree.Masque = EntierOu(e, u"masque", -1, 0, static_cast<int32_t>(skin.Images.size()) - 1);
    entree.Normal = Rect(e.Enfant(u"normal"));
    entree.Actif = Rect(e.Enfant(u"actif"));
    entree.Enfonce = Rect(e.Enfant(u"enfonce"));
    entree.Desactive = Rect(e.Enfant(u"desactive"));
    if (const NoeudXml a = e.Enfant(u"ancres")) {
      entree.AncreGauche = EntierOu(a, u"gauche", 0, 0, kMaxCoordonnee);
      entree.AncreHaut = EntierOu(a, u"haut", 0, 0, kMaxCoordonnee);
      entree.AncreDroite = EntierOu(a, u"droite", 0, 0, kMaxCoordonnee);
      entree.AncreBas = EntierOu(a, u"bas", 0, 0, kMaxCoordonnee);
    }
    if (const NoeudXml a = e.Enfant(u"ancresdesactive"))
      for (auto [point, x, y] : AncresDesactive(entree)) {
        point->X = EntierOu(a, x, 0, 0, kMaxCoordonnee);
        point->Y = EntierOu(a, y, 0, 0, kMaxCoordonnee);
      }
    for (const NoeudXml& p : e.Enfants(u"police")) {
      TPoliceSkin police;
      police.Nom = p.AttributOu(u"nom", u"Arial");
      police.Taille = EntierOu(p, u"taille", 8, 1, 200);
      police.Gras = Booleen(p, u"gras");
      police.Italique = Booleen(p, u"italique");
      if (auto c = p.Attribut(u"couleur")) police.Couleur = Couleur(*c);
      entree.Polices.push_back(std::move(police));
    }
    for (const NoeudXml& c : e.Enfants(u"couleur"))
      entree.Couleurs.push_back({Requis(c, u"nom"), Couleur(Requis(c, u"valeur"))});
    skin.Entrees.push_back(std::move(entree));
  }
  return skin;
}

std::u16string Hex(core::Integer c) {
  char t[8];
  const uint32_t rgb = static_cast<uint32_t>(core::TUtilitairesCouleur::GetRGB(c));
  std::snprintf(t, sizeof t, "%06X", rgb);
  return platform::Utf8VersUtf16(t);
}

std::u16string Nombre(int32_t v) { return platform::Utf8VersUtf16(std::to_string(v)); }

void EcrireRect(NoeudXml parent, std::u16string_view nom, const TRectSkin& r, bool toujours) {
  if (!toujours && r == TRectSkin{}) return;
  NoeudXml n = parent.AjouterEnfant(nom);
  n.FixerAttribut(u"x", Nombre(r.X));
  n.FixerAttribut(u"y", Nombre(r.Y));
  n.FixerAttribut(u"largeur", Nombre(r.Largeur));
  n.FixerAttribut(u"hauteur", Nombre(r.Hauteur));
}

}  // namespace

int ModeRetaillage(TModeRedimensionnement AMode) {
  switch (AMode) {
    case TModeRedimensionnement::Fixe: return 0;
    case TModeRedimensionnement::EtirerHorizontal: return 2;
    case TModeRedimensionnement::EtirerVertical: return 3;
    case TModeRedimensionnement::Etirer:
    case TModeRedimensionnement::Repeter: break;
  }
  return 1;
}

TTailleSkin CalculerTailleSkin(const TEntreeSkin& AEntree, int32_t AW, int32_t AH) {
  const TRectSkin& r = AEntree.Normal;
  if (r.Vide()) return {AW, AH};
  const int mode = ModeRetaillage(AEntree.Mode);
  if (mode == 0) return {r.Largeur, r.Hauteur};
  const int32_t minL = std::min(r.Largeur, AEntree.AncreGauche + AEntree.AncreDroite);
  const int32_t minH = std::min(r.Hauteur, AEntree.AncreHaut + AEntree.AncreBas);
  return {mode == 3 ? r.Largeur : std::max(AW, minL), mode == 2 ? r.Hauteur : std::max(AH, minH)};
}

const TEntreeSkin* TFichierSkin::Entree(core::StringView ANom) const {
  for (const auto& e : Entrees)
    if (e.Nom == ANom) return &e;
  return nullptr;
}

std::optional<TFichierSkin> LireFichierSkin(std::string_view AOctets, std::string& ARaison) {
  std::string raison;
  auto zip = platform::ArchiveZipLecture::OuvrirMemoire(AOctets.data(), AOctets.size(), &raison);
  if (!zip) {
    ARaison = "not a readable archive: " + raison;
    return std::nullopt;
  }
  try {
    return Lire(*zip);
  } catch (const TRefus& r) {
    ARaison = r.Raison;
  } catch (const std::exception& e) {
    ARaison = e.what();
  }
  return std::nullopt;
}

std::optional<TFichierSkin> LireFichierSkinDepuis(const std::filesystem::path& AFichier, std::string& ARaison) {
  std::ifstream f(AFichier, std::ios::binary);
  if (!f) {
    ARaison = "cannot open " + AFichier.string();
    return std::nullopt;
  }
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return LireFichierSkin(octets, ARaison);
}

std::optional<std::string> EcrireFichierSkin(const TFichierSkin& ASkin) {
  platform::DocumentXml doc;
  NoeudXml racine = doc.CreerRacine(u"skin");
  racine.FixerAttribut(u"format", u"1");
  for (const auto& i : ASkin.Images) {
    NoeudXml n = racine.AjouterEnfant(u"image");
    n.FixerAttribut(u"nom", i.Nom);
    n.FixerAttribut(u"fichier", platform::Utf8VersUtf16(i.Fichier));
  }
  for (const auto& e : ASkin.Entrees) {
    NoeudXml n = racine.AjouterEnfant(u"entree");
    n.FixerAttribut(u"nom", e.Nom);
    n.FixerAttribut(u"image", Nombre(e.Image));
    n.FixerAttribut(u"mode", NomMode(e.Mode));
    n.FixerAttribut(u"transparent", Hex(e.CouleurTransparente));
    if (e.Masque >= 0) n.FixerAttribut(u"masque", Nombre(e.Masque));
    EcrireRect(n, u"normal", e.Normal, true);
    EcrireRect(n, u"actif", e.Actif, false);
    EcrireRect(n, u"enfonce", e.Enfonce, false);
    EcrireRect(n, u"desactive", e.Desactive, false);
    NoeudXml a = n.AjouterEnfant(u"ancres");
    a.FixerAttribut(u"gauche", Nombre(e.AncreGauche));
    a.FixerAttribut(u"haut", Nombre(e.AncreHaut));
    a.FixerAttribut(u"droite", Nombre(e.AncreDroite));
    a.FixerAttribut(u"bas", Nombre(e.AncreBas));
    TEntreeSkin copie = e;
    const auto ancres = AncresDesactive(copie);
    if (std::any_of(ancres.begin(), ancres.end(), [](const TAncreNommee& p) { return *p.Point != TPointSkin{}; })) {
      NoeudXml d = n.AjouterEnfant(u"ancresdesactive");
      for (const auto& [point, x, y] : ancres) {
        d.FixerAttribut(x, Nombre(point->X));
        d.FixerAttribut(y, Nombre(point->Y));
      }
    }
    for (const auto& p : e.Polices) {
      NoeudXml pn = n.AjouterEnfant(u"police");
      pn.FixerAttribut(u"nom", p.Nom);
      pn.FixerAttribut(u"taille", Nombre(p.Taille));
      pn.FixerAttribut(u"gras", p.Gras ? u"1" : u"0");
      pn.FixerAttribut(u"italique", p.Italique ? u"1" : u"0");
      pn.FixerAttribut(u"couleur", Hex(p.Couleur));
    }
    for (const auto& c : e.Couleurs) {
      NoeudXml cn = n.AjouterEnfant(u"couleur");
      cn.FixerAttribut(u"nom", c.Nom);
      cn.FixerAttribut(u"valeur", Hex(c.Valeur));
    }
  }
  auto zip = platform::ArchiveZipEcriture::CreerEnMemoire();
  if (!zip) return std::nullopt;
  const std::string index = doc.EnTexteUtf8();
  if (!zip->AjouterDonnees(kIndexFichierSkin, std::vector<uint8_t>(index.begin(), index.end()))) return std::nullopt;
  for (const auto& i : ASkin.Images)
    if (!zip->AjouterDonnees(i.Fichier, std::vector<uint8_t>(i.Png.begin(), i.Png.end()))) return std::nullopt;
  return zip->FermerEnMemoire();
}

}  // namespace desktop::rules
