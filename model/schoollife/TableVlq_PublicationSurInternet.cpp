#include "model/schoollife/TableVlq_PublicationSurInternet.h"

#include <memory>
#include <vector>

#include "objectdb/HookPerime.h"
#include "webserver/HttpChaine.h"

namespace model::schoollife {

namespace {

using webserver::_THttpChaine;

constexpr const char16_t* kEspace = u"Espace";
constexpr const char16_t* kOnglet = u"Onglet";
constexpr const char16_t* kOnglets = u"Onglets";

String Texte(const TypeChaineCourte30& ANom) { return String(ANom.VueSansControle()); }

// A tab genre as the index of a node holds it; a number beyond the byte is no genre.
bool EstUnOngletGeneral(Cardinal AIndice) {
  return AIndice <= 0xFF && model::shared::TTypeGenresOngletInternet::EstUnOngletGeneral(
                                static_cast<TypeGenreOngletInternet>(AIndice));
}
bool EstUnOngletDeParametrage(Cardinal AIndice) {
  return AIndice <= 0xFF && model::shared::TTypeGenresOngletInternet::EstUnOngletDeParametrage(
                                static_cast<TypeGenreOngletInternet>(AIndice));
}

}  // namespace

void TXiPublicationSurInternet_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferenceParIdent(u"IdentPere", this, true);
}

Cardinal TXiPublicationSurInternet_Base::NumeroArticleDIdentPereNomEtIndice(Cardinal AIdentPere,
                                                                            const TypeChaineCourte30& ANom,
                                                                            Cardinal AIndice) {
  return NumeroArticleDe(FIndexParIdentPereNomEtIndice, &TypePublicationSurInternet::IdentPere, AIdentPere,
                         &TypePublicationSurInternet::Nom, Texte(ANom), &TypePublicationSurInternet::Indice,
                         AIndice);
}

Cardinal TXiPublicationSurInternet::GetNumero(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice) {
  if (ANom.FLongueur == 0 && AIndice == 0) return IdentEnNumero(AIdentPere);
  return NumeroArticleDIdentPereNomEtIndice(AIdentPere, ANom, AIndice);
}

const TypePublicationSurInternet* TXiPublicationSurInternet::Noeud(Cardinal AIdentPere, const TypeChaineCourte30& ANom,
                                                                   Cardinal AIndice) {
  return Lire(GetNumero(AIdentPere, ANom, AIndice));
}

bool TXiPublicationSurInternet::GetPublie(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice) {
  const TypePublicationSurInternet* n = Noeud(AIdentPere, ANom, AIndice);
  return n && n->Publie;
}

Cardinal TXiPublicationSurInternet::GetPere(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice) {
  const TypePublicationSurInternet* n = Noeud(AIdentPere, ANom, AIndice);
  return n ? n->IdentPere : 0;
}

Cardinal TXiPublicationSurInternet::GetIndice(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice) {
  const TypePublicationSurInternet* n = Noeud(AIdentPere, ANom, AIndice);
  return n ? n->Indice : 0;
}

Cardinal TXiPublicationSurInternet::GetCategorie(Cardinal AIdentPere, const TypeChaineCourte30& ANom,
                                                 Cardinal AIndice) {
  const TypePublicationSurInternet* n = Noeud(AIdentPere, ANom, AIndice);
  return n && n->TypeVariable == TypeHttpVariable::TypeHttpCategorie ? n->Ident : 0;
}

String TXiPublicationSurInternet::GetValeur(TypeHttpVariable AType, Cardinal AIdentPere,
                                            const TypeChaineCourte30& ANom, Cardinal AIndice) {
  const TypePublicationSurInternet* n = Noeud(AIdentPere, ANom, AIndice);
  return n && n->TypeVariable == AType ? n->Valeur : String();
}

String TXiPublicationSurInternet::GetString(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice) {
  return GetValeur(TypeHttpVariable::TypeHttpString, AIdentPere, ANom, AIndice);
}

bool TXiPublicationSurInternet::GetBoolean(Cardinal AIdentPere, const TypeChaineCourte30& ANom, Cardinal AIndice) {
  return _THttpChaine::StringToBoolean(GetValeur(TypeHttpVariable::TypeHttpBoolean, AIdentPere, ANom, AIndice));
}

core::TDateTime TXiPublicationSurInternet::GetDateTime(Cardinal AIdentPere, const TypeChaineCourte30& ANom,
                                                       Cardinal AIndice) {
  return _THttpChaine::StringToTDateTime(GetValeur(TypeHttpVariable::TypeHttpDateTime, AIdentPere, ANom, AIndice),
                                         true);
}

// Without recursion, so a deep chain of nodes received from the server
// cannot exhaust the stack. Each cursor reads the children of one node in
// index 3's order. A node is reached only through its parent and idents are
// unique, so the only node a walk could reach twice is the one it started
// from: refusing that one keeps every node to one visit.
template <class F>
void TXiPublicationSurInternet::ParcourirCategories(Cardinal AIdentPere, const TypeChaineCourte30& ANom,
                                                    Cardinal AIndice, F&& AVisiteur) {
  struct TNiveau {
    objectdb::TypeXiSearch_ Curseur;
    Cardinal IdentPere;
    Cardinal Indice;  // 0 below the first level
  };
  const StringView nom = ANom.VueSansControle();
  std::vector<TNiveau> pile;
  const auto descendre = [&](Cardinal AIdent, Cardinal AIndiceVoulu) {
    TypePublicationSurInternet cle{};
    cle.IdentPere = AIdent;
    pile.push_back(TNiveau{{}, AIdent, AIndiceVoulu});
    pile.back().Curseur.InitSearch(FIndexParIdentPereNomRangEtIndice, &cle, 1);
  };
  descendre(AIdentPere, AIndice);
  while (!pile.empty()) {
    TNiveau& niveau = pile.back();
    if (!niveau.Curseur.Next()) {
      pile.pop_back();
      continue;
    }
    const Cardinal numero = niveau.Curseur.FNumero;
    const TypePublicationSurInternet* n = Lire(numero);
    if (n->IdentPere != niveau.IdentPere) {
      pile.pop_back();
      continue;
    }
    if (n->TypeVariable != TypeHttpVariable::TypeHttpCategorie || n->Ident == AIdentPere) continue;
    if ((nom.empty() || n->Nom == nom) && (niveau.Indice == 0 || n->Indice == niveau.Indice) &&
        !AVisiteur(numero, *n))
      return;
    descendre(n->Ident, 0);
  }
}

TCardinalDynArray TXiPublicationSurInternet::NumerosArticlesEnfants(Cardinal AIdentPere) {
  TCardinalDynArray r;
  TypePublicationSurInternet cle{};
  cle.IdentPere = AIdentPere;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(FIndexParIdentPereNomRangEtIndice, &cle, 1);
  while (curseur.Next()) {
    const TypePublicationSurInternet* n = Lire(curseur.FNumero);
    if (!n || n->IdentPere != AIdentPere) break;
    r.push_back(curseur.FNumero);
  }
  return r;
}

TCardinalDynArray TXiPublicationSurInternet::NumerosArticlesDeCategorie(Cardinal AIdentPere,
                                                                        const TypeChaineCourte30& ANom,
                                                                        Cardinal AIndice) {
  TCardinalDynArray r;
  ParcourirCategories(AIdentPere, ANom, AIndice, [&](Cardinal ANumero, const TypePublicationSurInternet&) {
    r.push_back(ANumero);
    return true;
  });
  return r;
}

// 0, the root's parent, when the space or its "Onglet" category is missing.
Cardinal TXiPublicationSurInternet::CategorieOngletsDeLEspace(TypeGenreEspace AGenreEspace) {
  const Cardinal espace = GetCategorie(0, kEspace, static_cast<Cardinal>(AGenreEspace));
  return GetCategorie(espace, kOnglet, 0);
}

TCardinalDynArray TXiPublicationSurInternet::NumerosOnglets(TypeGenreEspace AGenreEspace) {
  return NumerosArticlesDeCategorie(CategorieOngletsDeLEspace(AGenreEspace), kOnglet, 0);
}

TCardinalDynArray TXiPublicationSurInternet::GenresOnglets(TypeGenreEspace AGenreEspace, bool AAvecOngletGeneral,
                                                           bool AAvecOngletDeParametrage) {
  TCardinalDynArray r;
  ParcourirCategories(CategorieOngletsDeLEspace(AGenreEspace), kOnglet, 0,
                      [&](Cardinal, const TypePublicationSurInternet& ANoeud) {
                        if ((AAvecOngletGeneral || !EstUnOngletGeneral(ANoeud.Indice)) &&
                            (AAvecOngletDeParametrage || !EstUnOngletDeParametrage(ANoeud.Indice)))
                          r.push_back(ANoeud.Indice);
                        return true;
                      });
  return r;
}

// The first of the list wins; the walk stops there.
Cardinal TXiPublicationSurInternet::GetOnglet(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet) {
  const Cardinal genre = static_cast<Cardinal>(AGenreOnglet);
  Cardinal r = 0;
  ParcourirCategories(CategorieOngletsDeLEspace(AGenreEspace), kOnglet, 0,
                      [&](Cardinal, const TypePublicationSurInternet& ANoeud) {
                        if (ANoeud.Indice != genre) return true;
                        r = ANoeud.Ident;
                        return false;
                      });
  return r;
}

bool TXiPublicationSurInternet::GetOngletPublie(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet) {
  const Cardinal onglet = GetOnglet(AGenreEspace, AGenreOnglet);
  return onglet != 0 && GetPublie(onglet);
}

// Made with the table, so that it sees every level the table joins.
class TXiPublicationSurInternet::THookOngletsPublies : public objectdb::THookPerime {
 public:
  explicit THookOngletsPublies(std::vector<char>& AEtats) : FEtats(AEtats) {}

 private:
  void Perimer() override { FEtats.clear(); }
  std::vector<char>& FEtats;
};

TXiPublicationSurInternet::TXiPublicationSurInternet() {
  AjouterHookPossede(std::make_unique<THookOngletsPublies>(FOngletsPublies));
}

bool TXiPublicationSurInternet::OngletPublie(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet) {
  constexpr size_t kEspaces = 32, kOnglets = model::shared::kNombreGenresOngletInternet;
  constexpr char kInconnu = 0, kOui = 1, kNon = 2;
  const auto espace = static_cast<size_t>(AGenreEspace);
  const auto onglet = static_cast<size_t>(AGenreOnglet);
  // Out of the kept range: read each time.
  if (espace >= kEspaces || onglet >= kOnglets) return GetOngletPublie(AGenreEspace, AGenreOnglet);
  if (FOngletsPublies.empty()) FOngletsPublies.assign(kEspaces * kOnglets, kInconnu);
  char& etat = FOngletsPublies[espace * kOnglets + onglet];
  if (etat == kInconnu) etat = GetOngletPublie(AGenreEspace, AGenreOnglet) ? kOui : kNon;
  return etat == kOui;
}

TypeGenreOngletInternet TXiPublicationSurInternet::GetGenreOngletPere(TypeGenreEspace AGenreEspace,
                                                                      TypeGenreOngletInternet AGenreOnglet) {
  const Cardinal onglet = GetOnglet(AGenreEspace, AGenreOnglet);
  if (onglet == 0) return TypeGenreOngletInternet::Onglet_General_Racine;
  return static_cast<TypeGenreOngletInternet>(GetIndice(GetPere(onglet)));
}

Cardinal TXiPublicationSurInternet::GetOngletGeneral(TypeGenreOngletInternet AGenreOnglet) {
  return GetCategorie(GetCategorie(0, kOnglets, 0), kOnglet, static_cast<Cardinal>(AGenreOnglet));
}

String TXiPublicationSurInternet::GetAdresseExterne() {
  return GetString(OngletTelechargement(), u"AdresseServeur", 0);
}

String TXiPublicationSurInternet::GetPortExterne() { return GetString(OngletTelechargement(), u"PortTCP", 0); }

Cardinal TXiPublicationSurInternet::OngletTelechargement() {
  return GetOnglet(TypeGenreEspace::Espace_Professeur, TypeGenreOngletInternet::Onglet_Telecharger_Velmare_Client);
}

bool TXiPublicationSurInternet::LPCPubliePourFicheBrevet() {
  return GetBoolean(GetOngletGeneral(TypeGenreOngletInternet::Onglet_FicheBrevet), u"PublierLPC", 0);
}

core::TDateTime TXiPublicationSurInternet::DatePublicationHDA() {
  return GetDateTime(GetOngletGeneral(TypeGenreOngletInternet::Onglet_FicheBrevet), u"DatePublicationHDA", 0);
}

}  // namespace model::schoollife

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypePublicationSurInternet);
