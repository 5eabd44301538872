#include "formats/product/GestionnaireArticlesInitiauxPublication.h"

#include <set>

#include "formats/product/NetBaseVlq.h"
#include "formats/product/NetRegistreVlq.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/ArbrePublicationParDefaut.h"
#include "platform/Horloge.h"
#include "webserver/HttpChaine.h"

namespace formats::product {

using model::contracts::IServicePublicationSurInternet;
using model::schoollife::TXiPublicationSurInternet;
using model::schoollife::TypeHttpVariable;
using model::shared::TypeChaineCourte30;
using model::shared::TypeGenreOngletInternet;

namespace {

// The publication table's writes through the service of a base's proxy
// list; the "modified by an administrator" flags are left false.
class TEcrivainPublicationParService : public model::schoollife::IEcrivainPublication {
 public:
  TEcrivainPublicationParService(const objectdb::TListeProxiesServicesInvocables* AProxies,
                                 TXiPublicationSurInternet& ATable)
      : FProxies(AProxies), FTable(ATable) {}
  bool Creer(Cardinal AIdentPere, const String& ANom, Cardinal AIndice, TypeHttpVariable AType, const String& AValeur,
             Cardinal ARang, bool APublie) override {
    return model::contracts::EnveloppeCreation<IServicePublicationSurInternet>(
        FProxies, FTable, [&](IServicePublicationSurInternet& s, Cardinal& ACree) {
          return s.Creer(AIdentPere, ANom, AIndice, static_cast<model::contracts::TypeHttpVariable>(AType), AValeur,
                         ARang, APublie, ACree);
        });
  }
  bool ModifierValeur(Cardinal AIdent, const String& AValeur) override {
    return SurNoeud(AIdent,
                    [&](IServicePublicationSurInternet& s, Cardinal n) { return s.ModifierValeur(n, AValeur, false); });
  }
  bool ModifierRang(Cardinal AIdent, Cardinal ARang) override {
    return SurNoeud(AIdent,
                    [&](IServicePublicationSurInternet& s, Cardinal n) { return s.ModifierRang(n, ARang, false); });
  }
  bool ModifierPublie(Cardinal AIdent, bool APublie) override {
    return SurNoeud(AIdent,
                    [&](IServicePublicationSurInternet& s, Cardinal n) { return s.ModifierPublie(n, APublie, false); });
  }
  bool Supprimer(Cardinal AIdent) override {
    return SurNoeud(AIdent, [&](IServicePublicationSurInternet& s, Cardinal n) { return s.Supprimer(n); });
  }

 private:
  // The service call on the row of AIdent; false when there is none.
  template <class F>
  bool SurNoeud(Cardinal AIdent, F&& AAppel) {
    const Cardinal numero = FTable.IdentEnNumero(AIdent);
    if (numero == 0) return false;
    return model::contracts::EnveloppeBooleenne<IServicePublicationSurInternet>(
        FProxies, [&](IServicePublicationSurInternet& s) { return AAppel(s, numero); });
  }
  const objectdb::TListeProxiesServicesInvocables* FProxies;
  TXiPublicationSurInternet& FTable;
};

// The weekdays (1 Monday .. 7 Sunday) the week grid opens, as a set's text.
String JoursOuvres(const model::params::TParametresGrille* AGrille) {
  webserver::TypeEnsemble jours;
  const core::TDateTime lundi = platform::EncoderDate(2024, 1, 1);
  for (int d = 1; d <= 7; ++d)
    if (AGrille && AGrille->EstUnJourOuvre(lundi + d - 1)) jours.Inclure(d);
  return webserver::_THttpChaine::TypeEnsembleToString(jours, 7);
}

class TDeclaration {
 public:
  TDeclaration(TXiPublicationSurInternet& ATable, model::schoollife::IEcrivainPublication& AEcrivain,
               model::queries::TBaseXiVlq* ABase)
      : FTable(ATable), FEcrivain(AEcrivain), FBase(ABase) {}

  void DeclarerArbre() {
    const auto& arbre = model::schoollife::ArbrePublicationParDefaut();
    std::vector<Cardinal> idents(arbre.size(), 0);
    for (size_t i = 0; i < arbre.size(); ++i) {
      const auto& n = arbre[i];
      if (n.Pere >= 0 && idents[static_cast<size_t>(n.Pere)] == 0) continue;  // its parent could not be made
      const Cardinal pere = n.Pere < 0 ? 0 : idents[static_cast<size_t>(n.Pere)];
      const String valeur = n.Source == model::schoollife::TypeValeurParDefaut::JoursOuvresDeLaGrille
                                ? JoursOuvres(FBase ? FBase->ParametresGrille() : nullptr)
                                : n.Valeur;
      idents[i] = Declarer(pere, n.Nom, n.Indice, n.Publie, n.Type, valeur, n.Rang);
      if (idents[i] != 0 && n.AvecNonPublieParProfil) DeclarerNonPublie(idents[i], n.Indice);
    }
  }

  void SupprimerNonDeclares() {
    std::vector<Cardinal> restants;
    for (Cardinal a = 1; a <= FTable.NombreArticles(); ++a)
      if (const auto* r = FTable.Lire(a); r && !FDeclares.count(r->Ident)) restants.push_back(r->Ident);
    // A parent goes once its children are gone; stop when a pass removes nothing.
    for (bool progres = true; progres && !restants.empty();) {
      progres = false;
      std::erase_if(restants, [&](Cardinal ident) {
        const bool supprime = FTable.IdentEnNumero(ident) != 0 && FEcrivain.Supprimer(ident);
        progres = progres || supprime;
        return supprime || FTable.IdentEnNumero(ident) == 0;
      });
    }
  }

  // A published tab under an unpublished tab would be out of reach: its
  // heading's genre is published at the first level.
  void RepublierPremierNiveau() {
    using E = model::schoollife::TypeGenreEspace;
    for (const E espace : {E::Espace_Professeur, E::Espace_Parent, E::Espace_Eleve, E::Espace_Entreprise,
                           E::Espace_Academie, E::Espace_Etablissement}) {
      const Cardinal categorie =
          FTable.GetCategorie(FTable.GetCategorie(0, TypeChaineCourte30(u"Espace"), static_cast<Cardinal>(espace)),
                              TypeChaineCourte30(u"Onglet"), 0);
      if (categorie == 0) continue;
      for (const Cardinal a : FTable.NumerosOnglets(espace)) {
        const auto* onglet = FTable.Lire(a);
        if (!onglet || !onglet->Publie || onglet->IdentPere == categorie) continue;
        const auto* pere = FTable.Lire(FTable.IdentEnNumero(onglet->IdentPere));
        if (!pere || pere->Publie || pere->Nom != u"Onglet" ||
            pere->Indice == static_cast<Cardinal>(TypeGenreOngletInternet::Onglet_General_Options_Generales))
          continue;
        const Cardinal premier =
            FTable.GetNumero(categorie, TypeChaineCourte30(u"Onglet"), pere->Indice);
        if (const auto* p = FTable.Lire(premier); p && !p->Publie) FEcrivain.ModifierPublie(p->Ident, true);
      }
    }
  }

 private:
  Cardinal Declarer(Cardinal APere, const String& ANom, Cardinal AIndice, bool APublie, TypeHttpVariable AType,
                    const String& AValeur, Cardinal ARang) {
    if (!model::schoollife::DeclarerVariablePublication(FTable, FEcrivain, APere, ANom, AIndice, APublie, AType, AValeur,
                                                        ARang))
      return 0;
    const auto* r = FTable.Lire(FTable.GetNumero(APere, TypeChaineCourte30(ANom), AIndice));
    if (!r) return 0;
    FDeclares.insert(r->Ident);
    return r->Ident;
  }
  void DeclarerNonPublie(Cardinal AOnglet, Cardinal AGenre) {
    auto* profils = FBase ? FBase->XiAutorisationProfesseur() : nullptr;
    if (!profils) return;
    const bool valeur = model::schoollife::NonPublieParDefaut(static_cast<TypeGenreOngletInternet>(AGenre));
    for (Cardinal a = 1; a <= profils->NombreArticles(); ++a)
      if (profils->Lire(a))
        Declarer(AOnglet, u"NonPublie", profils->NumeroEnIdent(a), false, TypeHttpVariable::TypeHttpBoolean,
                 webserver::_THttpChaine::BooleanToString(valeur), 0);
  }

  TXiPublicationSurInternet& FTable;
  model::schoollife::IEcrivainPublication& FEcrivain;
  model::queries::TBaseXiVlq* FBase;
  std::set<Cardinal> FDeclares;
};

}  // namespace

void DeclarerArbrePublication(const formats::shared::TGestionnaireArticlesInitiauxMarvix& AGestionnaire,
                              bool AChercherSeulement) {
  auto* table = AGestionnaire.Table<TXiPublicationSurInternet>();
  objectdb::TBaseXi* base = AGestionnaire.BaseXi();
  if (!table || !base) return;
  TEcrivainPublicationParService ecrivain(base->ListeProxies(), *table);
  TDeclaration declaration(*table, ecrivain, dynamic_cast<model::queries::TBaseXiVlq*>(base));
  declaration.DeclarerArbre();
  if (!AChercherSeulement) declaration.SupprimerNonDeclares();
  declaration.RepublierPremierNiveau();
}

void GererArbrePublication(TNetBaseVlq& ABase) {
  for (const TTableRegistreVlq& t : RegistreTablesVlq())
    if (String(t.Nom) == u"PublicationSurInternet") ABase.NetXiVlq(t.Position)->GererArticlesInitiaux(false);
}

}  // namespace formats::product
