#pragma once
// A stored shared base holding the levels, planned classes, constraints,
// first languages, option sets and MEF with the tables they refer to,
// registered through the shared registry; fake level and planned-class
// services create rows as the database server would.
#include <vector>

#include "formats/shared/EssaiPersonnes_test.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_Niveau.h"

namespace formats::shared::essai {

class TBaseXiNiveaux : public TBaseXiEssaiQdr {
 public:
  TBaseXiNiveaux() {
    Niveaux = FNiveau;
    ClassesPrev = FClassePrev;
    ContraintesClasse = FContraintesClasse;
    ContraintesProfesseur = FContraintesProfesseur;
    LV1 = FLV1;
    Options = FOption;
    MEFStat4GEP = FMEFStat4GEP;
    MEFGEP = FMEFGEP;
    MEF = FMEF;
  }
  ms::TXiNiveau* Niveaux = nullptr;
  ms::TXiClassePrev* ClassesPrev = nullptr;
  ms::TXiContraintesClasse* ContraintesClasse = nullptr;
  ms::TXiContraintesProfesseur* ContraintesProfesseur = nullptr;
  ms::TXiLV1* LV1 = nullptr;
  ms::TXiOption* Options = nullptr;
  ms::TXiMEFStat4GEP* MEFStat4GEP = nullptr;
  ms::TXiMEFGEP* MEFGEP = nullptr;
  ms::TXiMEF* MEF = nullptr;
};
using TNiveauxEssai = TEssaiQdr<TBaseXiNiveaux>;

// Creates a level under the next ident and keeps the labels asked.
class TServiceNiveauEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceNiveau {
 public:
  explicit TServiceNiveauEssai(ms::TXiNiveau* ATable) : core::TObjetInterfacable(), FTable(ATable) {}
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeNiveau&, Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    ms::TypeNiveau n;
    n.Ident = FTable->CompteurIdent() + 1;
    n.Libelle = ALibelle;
    FTable->SetCompteurIdent(n.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&n);
    Libelles.push_back(ALibelle);
    return {};
  }
  [[nodiscard]] core::TRef<core::IResultat> Modifier(Cardinal, const model::contracts::TypeNiveau&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierTexteInformatif(Cardinal, const String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPublierTexteInformatif(Cardinal, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                                             objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<String> Libelles;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceNiveau>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiNiveau* FTable;  // not owned
};

// Creates a planned class under the next ident and counts the calls.
class TServiceClassePrevEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceClassePrev {
 public:
  explicit TServiceClassePrevEssai(ms::TXiClassePrev* ATable) : core::TObjetInterfacable(), FTable(ATable) {}
  void CreerSurModele(const model::contracts::TypeClassePrev&, Cardinal&) override {}
  void Creer(const String& ANom, Cardinal& ANumeroCree) override {
    ms::TypeClassePrev c;
    c.Ident = FTable->CompteurIdent() + 1;
    c.Nom = ANom;
    FTable->SetCompteurIdent(c.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&c);
    ++Creations;
  }
  void ModifierNom(Cardinal, const String&) override {}
  void ModifierNiveau(Cardinal, Cardinal) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierNiveauTableau(const core::TCardinalDynArray&, Cardinal,
                                                                  objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void CreerAPartirDesClasses() override {}
  void Supprimer(Cardinal) override {}
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                                             objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  int Creations = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceClassePrev>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiClassePrev* FTable;  // not owned
};

}  // namespace formats::shared::essai
