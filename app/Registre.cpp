#include "app/Registre.h"

#include <algorithm>

#include "platform/ContexteProcessus.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace app {

namespace fs = std::filesystem;
using core::String;
using core::StringView;

namespace {

// The registry the application opened, closed at each reset of the process context.
std::unique_ptr<TRegistre>& Global() {
  static std::unique_ptr<TRegistre> r;
  static const platform::EnregistrementEtat enregistrement("app.Registre", [] { r.reset(); });
  return r;
}

String Cle(StringView sousCle) { return String(kRacineRegistre) + String(sousCle); }

bool EgalSansCasse(StringView a, StringView b) {
  auto m = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (m(a[i]) != m(b[i])) return false;
  return true;
}

String NomBase(int position) { return u"Base " + platform::U16(std::to_string(position)); }

constexpr char16_t kCleBasesRecentes[] = u"BasesRecentes";

String ClePlacement(const std::vector<String>& chemin) {
  String c = u"Windows";
  for (const auto& p : chemin) c += u"\\" + p;
  return c;
}

bool LireEntier(StringView t, core::Integer& v) {
  if (t.empty()) return false;
  try {
    size_t fin = 0;
    const long long n = std::stoll(platform::U8(t), &fin, 10);
    if (fin != platform::U8(t).size() || n < INT32_MIN || n > INT32_MAX) return false;
    v = static_cast<core::Integer>(n);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TRegistre::TRegistre(fs::path u, fs::path m)
    : FUtilisateur(std::make_unique<platform::FichierRegistre>(std::move(u), true)),
      FMachine(std::make_unique<platform::FichierRegistre>(std::move(m))) {
  std::string message;
  if (!FUtilisateur->Charger(message)) FDerniereErreur = platform::U16(message);
  if (!FMachine->Charger(message)) FDerniereErreur = platform::U16(message);
}

TRegistre::~TRegistre() = default;

TRegistre* TRegistre::Instance() { return Global().get(); }

void TRegistre::OuvrirRegistre(const fs::path& u, const fs::path& m) { Global() = std::make_unique<TRegistre>(u, m); }

void TRegistre::FermerRegistre() { Global().reset(); }

std::optional<String> TRegistre::LireUtilisateur(StringView cle, StringView nom) const {
  return FUtilisateur->Lire(Cle(cle), nom);
}

bool TRegistre::EcrireUtilisateur(StringView cle, StringView nom, StringView valeur) {
  FUtilisateur->Ecrire(Cle(cle), nom, valeur);
  std::string e;
  if (FUtilisateur->Enregistrer(e)) return true;
  FDerniereErreur = platform::U16(e);
  return false;
}

String TRegistre::LireUserClef(StringView nom) const { return LireUtilisateur(u"Client", nom).value_or(u""); }

std::optional<String> TRegistre::LireMachine(StringView cle, StringView nom) const { return FMachine->Lire(Cle(cle), nom); }

core::Integer TRegistre::LireEntierMachine(StringView cle, StringView nom, core::Integer defaut) const {
  core::Integer v = defaut;
  if (auto t = LireMachine(cle, nom); t && LireEntier(*t, v)) return v;
  return defaut;
}

bool TRegistre::MemoriserBaseRecente(StringView nom) {
  // Position 1 gets the name; each entry moves down one place until the
  // name's old place, an empty or missing entry, or the end of the list.
  String precedent(nom);
  for (int i = 1; i <= kNombreBasesRecentes; ++i) {
    const std::optional<String> courant = FUtilisateur->Lire(Cle(kCleBasesRecentes), NomBase(i));
    FUtilisateur->Ecrire(Cle(kCleBasesRecentes), NomBase(i), precedent);
    if (!courant || courant->empty() || EgalSansCasse(*courant, nom)) break;
    precedent = *courant;
  }
  std::string e;
  if (FUtilisateur->Enregistrer(e)) return true;
  FDerniereErreur = platform::U16(e);
  return false;
}

std::vector<String> TRegistre::BasesRecentes() const {
  std::vector<String> r;
  for (int i = 1; i <= kNombreBasesRecentes; ++i) {
    auto v = FUtilisateur->Lire(Cle(kCleBasesRecentes), NomBase(i));
    if (!v || v->empty()) break;
    r.push_back(*v);
  }
  return r;
}

bool TRegistre::SauverPlacementFenetre(StringView classe, const std::vector<String>& chemin, StringView suffixe,
                                       const TypePlacementFenetre& p) {
  auto n = [](core::Integer v) { return platform::U16(std::to_string(v)); };
  const String valeur = n(p.Maximisee ? 1 : 0) + u";" + n(p.Haut) + u";" + n(p.Gauche) + u";" + n(p.Bas) + u";" + n(p.Droite);
  return EcrireUtilisateur(ClePlacement(chemin), String(classe) + String(suffixe), valeur);
}

std::optional<TypePlacementFenetre> TRegistre::LirePlacementFenetre(StringView classe, const std::vector<String>& chemin,
                                                                    StringView suffixe) const {
  const auto v = LireUtilisateur(ClePlacement(chemin), String(classe) + String(suffixe));
  if (!v) return std::nullopt;
  std::vector<core::Integer> champs;
  size_t debut = 0;
  while (true) {
    const size_t fin = v->find(u';', debut);
    core::Integer x = 0;
    if (!LireEntier(StringView(*v).substr(debut, fin == String::npos ? String::npos : fin - debut), x)) return std::nullopt;
    champs.push_back(x);
    if (fin == String::npos) break;
    debut = fin + 1;
  }
  if (champs.size() != 5) return std::nullopt;
  return TypePlacementFenetre{champs[0] != 0, champs[1], champs[2], champs[3], champs[4]};
}

namespace {

TypeRectangleFenetre Centree(const TypeRectangleFenetre& fenetre, const TypeRectangleFenetre& cadre) {
  TypeRectangleFenetre r;
  r.Gauche = cadre.Gauche + (cadre.Largeur() - fenetre.Largeur()) / 2;
  r.Haut = cadre.Haut + (cadre.Hauteur() - fenetre.Hauteur()) / 2;
  r.Droite = r.Gauche + fenetre.Largeur();
  r.Bas = r.Haut + fenetre.Hauteur();
  return r;
}

void Deplacer(TypeRectangleFenetre& f, core::Integer gauche, core::Integer haut) {
  const core::Integer l = f.Largeur(), h = f.Hauteur();
  f = {gauche, haut, gauche + l, haut + h};
}

}  // namespace

bool RestaurerPlacementFenetre(StringView classe, TypePositionFenetre position, const std::vector<String>& chemin,
                               StringView suffixe, const TypeCadrePlacement& cadre, TypeRectangleFenetre& fenetre,
                               bool& maximisee) {
  if (const TRegistre* r = TRegistre::Instance()) {
    if (const auto p = r->LirePlacementFenetre(classe, chemin, suffixe)) {
      const TypeRectangleFenetre rect{p->Gauche, p->Haut, p->Droite, p->Bas};
      const auto& b = cadre.Bureau;
      const bool dedans = rect.Gauche >= b.Gauche && rect.Haut >= b.Haut && rect.Droite <= b.Droite && rect.Bas <= b.Bas;
      if (p->Maximisee || dedans) {
        maximisee = p->Maximisee;
        fenetre = rect;
        return true;
      }
    }
  }
  bool borner = true;
  switch (position) {
    case TypePositionFenetre::Concue:
      return false;
    case TypePositionFenetre::ParDefaut:
    case TypePositionFenetre::PositionParDefaut:
    case TypePositionFenetre::TailleParDefaut:
      Deplacer(fenetre, 0, 0);
      return false;
    case TypePositionFenetre::CentreEcran:
      fenetre = Centree(fenetre, cadre.Ecran);
      break;
    case TypePositionFenetre::CentreBureau:
      fenetre = Centree(fenetre, cadre.Bureau);
      borner = false;
      break;
    case TypePositionFenetre::CentreFichePrincipale:
      fenetre = Centree(fenetre, cadre.FichePrincipale.value_or(cadre.Ecran));
      break;
    case TypePositionFenetre::CentreProprietaire:
      fenetre = Centree(fenetre, cadre.Proprietaire ? *cadre.Proprietaire : cadre.FichePrincipale.value_or(cadre.Ecran));
      break;
  }
  if (borner) Deplacer(fenetre, std::max(fenetre.Gauche, cadre.Bureau.Gauche), std::max(fenetre.Haut, cadre.Bureau.Haut));
  return false;
}

String LireValeurSession(StringView nom) {
  TRegistre* r = TRegistre::Instance();
  return r ? r->LireUtilisateur(u"Session", nom).value_or(u"") : String();
}

bool MemoriserBaseRecenteRegistre(StringView nom) {
  TRegistre* r = TRegistre::Instance();
  return r && r->MemoriserBaseRecente(nom);
}

bool MenuQuorvelEstVisible(bool verifier) {
  if (!verifier) return true;
  TRegistre* r = TRegistre::Instance();
  return r && r->LireMachine(u"UsageInterne", u"MenuQuorvel").value_or(u"") == u"1";
}

}  // namespace app
