#include "web/pages/VlqHttpDonneesDivers.h"

#include <set>

#include "core/Traduction.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Autorisation.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/schoollife/DeclarationPublication.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "webserver/HttpChaine.h"

namespace web::pages {

using model::schoollife::TypeChaineCourte30;
using model::schoollife::TypePublicationSurInternet;
using web::protocol::TXmlDonneesProduit;

namespace {

constexpr Cardinal kOngletRepas = 10;

bool EstCategorie(const TypePublicationSurInternet& ANoeud) {
  return ANoeud.TypeVariable == TypeHttpVariable::TypeHttpCategorie;
}

}  // namespace

model::schoollife::TXiPublicationSurInternet& TVlqHttpDivers::Table(TBaseXiVlq& ABase) {
  return *ABase.XiPublicationSurInternet();
}

Cardinal TVlqHttpDivers::GetCategoriePublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                                 Cardinal AIndice) {
  return Table(ABase).GetCategorie(AIdentPere, TypeChaineCourte30(ANom), AIndice);
}

Cardinal TVlqHttpDivers::GetOngletPublication(TBaseXiVlq& ABase, Cardinal AGenreOnglet) {
  return GetCategoriePublication(ABase, GetCategoriePublication(ABase, 0, u"Onglets", 0), u"Onglet", AGenreOnglet);
}

String TVlqHttpDivers::GetValeurPublication(TBaseXiVlq& ABase, TypeHttpVariable AType, Cardinal AIdentPere,
                                            const String& ANom, Cardinal AIndice) {
  auto& t = Table(ABase);
  const Cardinal n = t.GetNumero(AIdentPere, TypeChaineCourte30(ANom), AIndice);
  const TypePublicationSurInternet* noeud = n ? t.Lire(n) : nullptr;
  if (!noeud) return {};
  if (ANom.empty() && AIndice == 0) return noeud->Valeur;
  return noeud->TypeVariable == AType ? noeud->Valeur : String();
}

bool TVlqHttpDivers::GetBooleenPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                           Cardinal AIndice) {
  return webserver::_THttpChaine::StringToBoolean(
      GetValeurPublication(ABase, TypeHttpVariable::TypeHttpBoolean, AIdentPere, ANom, AIndice));
}

String TVlqHttpDivers::GetStringPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                            Cardinal AIndice) {
  return GetValeurPublication(ABase, TypeHttpVariable::TypeHttpString, AIdentPere, ANom, AIndice);
}

webserver::TypeEnsemble TVlqHttpDivers::GetEnsemblePublication(TBaseXiVlq& ABase, Cardinal AIdentPere,
                                                               const String& ANom, Cardinal AIndice) {
  const String v = GetValeurPublication(ABase, TypeHttpVariable::TypeHttpEnsemble, AIdentPere, ANom, AIndice);
  return webserver::_THttpChaine::StringToTypeEnsemble(core::StringView(v).substr(0, 80));
}

webserver::TColor TVlqHttpDivers::GetCouleurPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                                        Cardinal AIndice) {
  return webserver::_THttpChaine::StringToTColor(
      GetValeurPublication(ABase, TypeHttpVariable::TypeHttpColor, AIdentPere, ANom, AIndice));
}

String TVlqHttpDivers::GetTraductionPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                                Cardinal AIndice) {
  return core::Traduire(GetValeurPublication(ABase, TypeHttpVariable::TypeHttpTraduction, AIdentPere, ANom, AIndice));
}

Cardinal TVlqHttpDivers::ChercherCategoriePublication(TBaseXiVlq& ABase, Cardinal AIdent, const String& ANom,
                                                      Cardinal AIndice) {
  auto& t = Table(ABase);
  const TypeChaineCourte30 nom(ANom);
  std::set<Cardinal> vus{AIdent};
  std::vector<Cardinal> pile{AIdent};
  while (!pile.empty()) {
    const Cardinal pere = pile.back();
    pile.pop_back();
    const auto enfants = t.NumerosArticlesEnfants(pere);
    std::vector<Cardinal> aFouiller;
    for (Cardinal numero : enfants) {
      const TypePublicationSurInternet* n = t.Lire(numero);
      if (!n || !EstCategorie(*n)) continue;
      if (n->Nom == nom.VersChaine() && n->Indice == AIndice) return n->Ident;
      if (vus.insert(n->Ident).second) aFouiller.push_back(n->Ident);
    }
    // Depth first: the first child is searched next.
    pile.insert(pile.end(), aFouiller.rbegin(), aFouiller.rend());
  }
  return 0;
}

namespace {

// AEnCours: the nodes whose children are being written, so a reference back
// to one of them is skipped.
void EcrireEnfants(model::schoollife::TXiPublicationSurInternet& t, TNoeudXml AReponse, Cardinal AIdent,
                   std::set<Cardinal>& AEnCours) {
  if (!AEnCours.insert(AIdent).second) return;
  for (Cardinal numero : t.NumerosArticlesEnfants(AIdent)) {
    const TypePublicationSurInternet* lu = t.Lire(numero);
    if (!lu || !lu->Publie) continue;
    const TypePublicationSurInternet n = *lu;
    if (!EstCategorie(n)) {
      const String valeur = n.TypeVariable == TypeHttpVariable::TypeHttpTraduction ? core::Traduire(n.Valeur) : n.Valeur;
      TXmlDonneesProduit::CreerVariable(AReponse, n.Nom, n.TypeVariable, valeur);
    } else if (n.Nom == u"Reference") {
      if (t.IdentEnNumero(n.Rang)) EcrireEnfants(t, AReponse, n.Rang, AEnCours);
    } else {
      TNoeudXml c = TXmlDonneesProduit::CreerCategorie(AReponse, n.Nom, static_cast<core::Integer>(n.Indice), -1,
                                                       core::Traduire(n.Valeur));
      EcrireEnfants(t, c, n.Ident, AEnCours);
    }
  }
  AEnCours.erase(AIdent);
}

}  // namespace

void TVlqHttpDivers::EcrirePublicationXml(TBaseXiVlq& ABase, TNoeudXml AReponse, Cardinal AIdent, bool AAvecCategorie) {
  auto& t = Table(ABase);
  const Cardinal numero = t.IdentEnNumero(AIdent);
  const TypePublicationSurInternet* n = numero ? t.Lire(numero) : nullptr;
  if (AAvecCategorie && n)
    AReponse = TXmlDonneesProduit::CreerCategorie(AReponse, n->Nom, static_cast<core::Integer>(n->Indice), -1,
                                                  core::Traduire(n->Valeur));
  std::set<Cardinal> enCours;
  EcrireEnfants(t, AReponse, AIdent, enCours);
}

bool TVlqHttpDivers::AvecRepasLeJour(TBaseXiVlq& ABase, Cardinal ARepas, Cardinal AJour) {
  const Cardinal onglet = GetOngletPublication(ABase, kOngletRepas);
  if (!GetBooleenPublication(ABase, onglet, u"AvecRepas", ARepas)) return false;
  if (AJour == 0) return true;
  if (AJour > 87) return false;
  return GetEnsemblePublication(ABase, onglet, u"JoursActif", ARepas).Contient(static_cast<int>(AJour));
}

namespace {

Cardinal NoeudEnvoiEmail(TBaseXiVlq& ABase) {
  return TVlqHttpDivers::GetCategoriePublication(ABase, TVlqHttpDivers::GetCategoriePublication(ABase, 0, u"Divers", 0),
                                                 u"EnvoiEmail", 0);
}

}  // namespace

String TVlqHttpDivers::GetEmailWebmaster(TBaseXiVlq& ABase) {
  return GetStringPublication(ABase, NoeudEnvoiEmail(ABase), u"Webmaster", 0);
}

String TVlqHttpDivers::GetEmailSecretariat(TBaseXiVlq& ABase) {
  return GetStringPublication(ABase, NoeudEnvoiEmail(ABase), u"Secretariat", 0);
}

// ---- changes through the service

namespace {

using model::contracts::IServicePublicationSurInternet;

// The service addresses rows by article number; 0 (no row) is refused by
// the service and so reported as a failure.
template <class F>
bool AppelSurNoeud(TBaseXiVlq& ABase, Cardinal AIdent, F&& AAppel) {
  const Cardinal numero = TVlqHttpDivers::Table(ABase).IdentEnNumero(AIdent);
  if (numero == 0) return false;
  return model::contracts::EnveloppeBooleenne<IServicePublicationSurInternet>(
      ABase.ListeProxies(), [&](IServicePublicationSurInternet& s) { return AAppel(s, numero); });
}

class TEcrivainPublicationService : public model::schoollife::IEcrivainPublication {
 public:
  explicit TEcrivainPublicationService(TBaseXiVlq& ABase) : FBase(ABase) {}
  bool Creer(Cardinal AIdentPere, const String& ANom, Cardinal AIndice, TypeHttpVariable AType, const String& AValeur,
             Cardinal ARang, bool APublie) override {
    if (TVlqHttpDivers::CreerPublication(FBase, AIdentPere, ANom, AIndice, AType, AValeur, ARang, APublie)) return true;
    TVlqHttpDivers::Table(FBase).AccederParNumero(0);
    return false;
  }
  bool ModifierValeur(Cardinal AIdent, const String& AValeur) override {
    return TVlqHttpDivers::ModifierValeurPublication(FBase, AIdent, AValeur);
  }
  bool ModifierRang(Cardinal AIdent, Cardinal ARang) override {
    return TVlqHttpDivers::ModifierRangPublication(FBase, AIdent, ARang);
  }
  bool ModifierPublie(Cardinal AIdent, bool APublie) override {
    return TVlqHttpDivers::ModifierPubliePublication(FBase, AIdent, APublie);
  }
  bool Supprimer(Cardinal AIdent) override { return TVlqHttpDivers::SupprimerPublication(FBase, AIdent); }

 private:
  TBaseXiVlq& FBase;
};

}  // namespace

bool TVlqHttpDivers::CreerPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                      TypeHttpVariable AType, const String& AValeur, Cardinal ARang, bool APublie) {
  return model::contracts::EnveloppeCreation<IServicePublicationSurInternet>(
      ABase.ListeProxies(), Table(ABase), [&](IServicePublicationSurInternet& s, Cardinal& ACree) {
        return s.Creer(AIdentPere, ANom, AIndice, static_cast<model::contracts::TypeHttpVariable>(AType), AValeur,
                       ARang, APublie, ACree);
      });
}

bool TVlqHttpDivers::ModifierValeurPublication(TBaseXiVlq& ABase, Cardinal AIdent, const String& AValeur) {
  return AppelSurNoeud(ABase, AIdent, [&](IServicePublicationSurInternet& s, Cardinal n) {
    return s.ModifierValeur(n, AValeur, false);
  });
}

bool TVlqHttpDivers::ModifierRangPublication(TBaseXiVlq& ABase, Cardinal AIdent, Cardinal ARang) {
  return AppelSurNoeud(ABase, AIdent,
                       [&](IServicePublicationSurInternet& s, Cardinal n) { return s.ModifierRang(n, ARang, false); });
}

bool TVlqHttpDivers::ModifierPubliePublication(TBaseXiVlq& ABase, Cardinal AIdent, bool APublie) {
  return AppelSurNoeud(ABase, AIdent, [&](IServicePublicationSurInternet& s, Cardinal n) {
    return s.ModifierPublie(n, APublie, false);
  });
}

bool TVlqHttpDivers::SupprimerPublication(TBaseXiVlq& ABase, Cardinal AIdent) {
  return AppelSurNoeud(ABase, AIdent, [&](IServicePublicationSurInternet& s, Cardinal n) { return s.Supprimer(n); });
}

bool TVlqHttpDivers::DeclarerVariablePublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                                 Cardinal AIndice, bool APublie, TypeHttpVariable AType,
                                                 const String& AValeur, Cardinal ARang) {
  TEcrivainPublicationService ecrivain(ABase);
  return model::schoollife::DeclarerVariablePublication(Table(ABase), ecrivain, AIdentPere, ANom, AIndice, APublie,
                                                        AType, AValeur, ARang);
}

bool TVlqHttpDivers::DeclarerBooleenPublication(TBaseXiVlq& ABase, Cardinal AIdentPere, const String& ANom,
                                                Cardinal AIndice, bool APublie, bool AValeur) {
  TEcrivainPublicationService ecrivain(ABase);
  return model::schoollife::DeclarerBooleenPublication(Table(ABase), ecrivain, AIdentPere, ANom, AIndice, APublie,
                                                       AValeur);
}

void TVlqHttpDivers::InitialiserNonPublieOngletsProfesseur(TBaseXiVlq& ABase, Cardinal ANumeroProfil) {
  const auto* profil = ABase.XiAutorisationProfesseur()->Lire(ANumeroProfil);
  if (!profil) return;
  const Cardinal identProfil = profil->Ident;
  auto& t = Table(ABase);
  // The tab nodes are listed first: each declaration may add rows.
  std::vector<std::pair<Cardinal, Cardinal>> onglets;  // (Ident, tab genre)
  for (Cardinal n : t.NumerosOnglets(webserver::TypeGenreEspace::Espace_Professeur))
    if (const TypePublicationSurInternet* o = t.Lire(n)) onglets.emplace_back(o->Ident, o->Indice);
  for (const auto& [ident, genre] : onglets) {
    const bool acces = ABase.RequetesAutorisation()->LeProfesseurAAccesALOnglet(
        model::queries::TNumeroProfil(ANumeroProfil), static_cast<model::shared::TypeGenreOngletInternet>(genre));
    DeclarerBooleenPublication(ABase, ident, u"NonPublie", identProfil, false, !acces);
  }
}

}  // namespace web::pages
