#include "donneesweb/VlqHttpDonneesDivers.h"

#include <set>

#include "core/Traduction.h"
#include "model/queries/BaseXiVlq.h"
#include "webserver/HttpChaine.h"

namespace donneesweb {

using model::schoollife::TypeChaineCourte30;
using model::schoollife::TypePublicationSurInternet;
using webclient::TXmlDonneesProduit;

namespace {

constexpr Cardinal kOngletRepas = 10;

bool EstCategorie(const TypePublicationSurInternet& ANoeud) {
  return ANoeud.TypeVariable == TypeHttpVariable::TypeHttpCategorie;
}

}  // namespace

model::schoollife::TXiPublicationSurInternet& TVlqHttpDivers::Table() {
  return *model::queries::BaseXiVlqCourante().XiPublicationSurInternet();
}

Cardinal TVlqHttpDivers::GetCategoriePublication(Cardinal AIdentPere, const String& ANom, Cardinal AIndice) {
  return Table().GetCategorie(AIdentPere, TypeChaineCourte30(ANom), AIndice);
}

Cardinal TVlqHttpDivers::GetOngletPublication(Cardinal AGenreOnglet) {
  return GetCategoriePublication(GetCategoriePublication(0, u"Onglets", 0), u"Onglet", AGenreOnglet);
}

String TVlqHttpDivers::GetValeurPublication(TypeHttpVariable AType, Cardinal AIdentPere, const String& ANom,
                                            Cardinal AIndice) {
  auto& t = Table();
  const Cardinal n = t.GetNumero(AIdentPere, TypeChaineCourte30(ANom), AIndice);
  const TypePublicationSurInternet* noeud = n ? t.Lire(n) : nullptr;
  if (!noeud) return {};
  if (ANom.empty() && AIndice == 0) return noeud->Valeur;
  return noeud->TypeVariable == AType ? noeud->Valeur : String();
}

bool TVlqHttpDivers::GetBooleenPublication(Cardinal AIdentPere, const String& ANom, Cardinal AIndice) {
  return webserver::_THttpChaine::StringToBoolean(
      GetValeurPublication(TypeHttpVariable::TypeHttpBoolean, AIdentPere, ANom, AIndice));
}

String TVlqHttpDivers::GetStringPublication(Cardinal AIdentPere, const String& ANom, Cardinal AIndice) {
  return GetValeurPublication(TypeHttpVariable::TypeHttpString, AIdentPere, ANom, AIndice);
}

webserver::TypeEnsemble TVlqHttpDivers::GetEnsemblePublication(Cardinal AIdentPere, const String& ANom,
                                                               Cardinal AIndice) {
  const String v = GetValeurPublication(TypeHttpVariable::TypeHttpEnsemble, AIdentPere, ANom, AIndice);
  return webserver::_THttpChaine::StringToTypeEnsemble(core::StringView(v).substr(0, 80));
}

Cardinal TVlqHttpDivers::ChercherCategoriePublication(Cardinal AIdent, const String& ANom, Cardinal AIndice) {
  auto& t = Table();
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

void TVlqHttpDivers::EcrirePublicationXml(TNoeudXml AReponse, Cardinal AIdent, bool AAvecCategorie) {
  auto& t = Table();
  const Cardinal numero = t.IdentEnNumero(AIdent);
  const TypePublicationSurInternet* n = numero ? t.Lire(numero) : nullptr;
  if (AAvecCategorie && n)
    AReponse = TXmlDonneesProduit::CreerCategorie(AReponse, n->Nom, static_cast<core::Integer>(n->Indice), -1,
                                                  core::Traduire(n->Valeur));
  std::set<Cardinal> enCours;
  EcrireEnfants(t, AReponse, AIdent, enCours);
}

bool TVlqHttpDivers::AvecRepasLeJour(Cardinal ARepas, Cardinal AJour) {
  const Cardinal onglet = GetOngletPublication(kOngletRepas);
  if (!GetBooleenPublication(onglet, u"AvecRepas", ARepas)) return false;
  if (AJour == 0) return true;
  if (AJour > 87) return false;
  return GetEnsemblePublication(onglet, u"JoursActif", ARepas).Contient(static_cast<int>(AJour));
}

String TVlqHttpDivers::GetEmailWebmaster() {
  return GetStringPublication(GetCategoriePublication(GetCategoriePublication(0, u"Divers", 0), u"EnvoiEmail", 0),
                              u"Webmaster", 0);
}

String TVlqHttpDivers::GetEmailSecretariat() {
  return GetStringPublication(GetCategoriePublication(GetCategoriePublication(0, u"Divers", 0), u"EnvoiEmail", 0),
                              u"Secretariat", 0);
}

}  // namespace donneesweb
