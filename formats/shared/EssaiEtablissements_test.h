#pragma once
// A stored shared base holding the establishments, disciplines, contracts
// and school-life lists with the tables they refer to, registered through
// the shared registry; and data services that create rows as the database
// server would, recording what they were asked.
#include <vector>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Etablissement.h"
#include "formats/shared/NetTableQdr_VieScolaire.h"

namespace formats::shared::essai {

namespace ms = model::shared;
namespace mp = model::params;
namespace mc = model::contracts;

class TBaseXiEtablissements : public TBaseXiEssaiQdr {
 public:
  TBaseXiEtablissements() {
    Departements = FDepartement;
    Pays = FPays;
    Villes = FVille;
    Coordonnees = FCoordonnees;
    DisciplinesGEP = FDisciplineGEP;
    Contrats = FContrat;
    Disciplines = FDiscipline;
    Genres = FGenreEtablissement;
    Zones = FZone;
    Etablissements = FEtablissement;
    EtablissementsBase = FEtablissementBase;
    Controles = FControleDemiPension;
    Motifs = FMotifDeSortie;
    Provenances = FProvenance;
    Regimes = FRegimeEleve;
    RegimesSortie = FRegimeSortie;
    StatutsEleve = FStatutEleve;
  }

  ms::TXiDepartement* Departements = nullptr;
  ms::TXiPays* Pays = nullptr;
  ms::TXiVille* Villes = nullptr;
  ms::TXiCoordonnees* Coordonnees = nullptr;
  ms::TXiDisciplineGEP* DisciplinesGEP = nullptr;
  ms::TXiContrat* Contrats = nullptr;
  ms::TXiDiscipline* Disciplines = nullptr;
  ms::TXiGenreEtablissement* Genres = nullptr;
  ms::TXiZone* Zones = nullptr;
  ms::TXiEtablissement* Etablissements = nullptr;
  ms::TXiEtablissementBase* EtablissementsBase = nullptr;
  ms::TXiControleDemiPension* Controles = nullptr;
  ms::TXiMotifDeSortie* Motifs = nullptr;
  ms::TXiProvenance* Provenances = nullptr;
  ms::TXiRegimeEleve* Regimes = nullptr;
  ms::TXiRegimeSortie* RegimesSortie = nullptr;
  ms::TXiStatutEleve* StatutsEleve = nullptr;
};

using TEtablissementsEssai = TEssaiQdr<TBaseXiEtablissements>;

// The row a creation makes in table Xi: a new ident, filled by AFaire.
template <class Xi, class F>
Cardinal CreerLigne(Xi* ATable, F AFaire) {
  typename Xi::TypeArticle a{};
  ATable->InitialiserArticle(a);
  a.Ident = ATable->CompteurIdent() + 1;
  ATable->SetCompteurIdent(a.Ident);
  AFaire(a);
  return ATable->CreerArticle_Untyped(&a);
}

// Fakes of the creation services: each creation is recorded by its label
// (or code, or name) and made as a row; the other operations do nothing.
#define QUORVEL_OFFRIR_ESSAI_(I)                                                        \
 protected:                                                                             \
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {            \
    return Offrir<mc::I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet); \
  }

class TServiceContratEssai : public core::TObjetInterfacable, public virtual mc::IServiceContrat {
 public:
  explicit TServiceContratEssai(ms::TXiContrat* ATable) : FTable(ATable) {}
  void CreerSurModele(const mc::TypeContrat&, Cardinal&) override {}
  void Creer(const String& ACode, Cardinal& ANumeroCree) override {
    Demandes.push_back(ACode);
    ANumeroCree = CreerLigne(FTable, [&](auto& a) { a.Code = ACode; });
  }
  void Supprimer(Cardinal) override {}
  std::vector<String> Demandes;

 private:
  ms::TXiContrat* FTable;
  QUORVEL_OFFRIR_ESSAI_(IServiceContrat)
};

class TServiceGenreEtablissementEssai : public core::TObjetInterfacable,
                                        public virtual mc::IServiceGenreEtablissement {
 public:
  explicit TServiceGenreEtablissementEssai(ms::TXiGenreEtablissement* ATable) : FTable(ATable) {}
  void CreerSurModele(const mc::TypeGenreEtablissement&, Cardinal&) override {}
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    Demandes.push_back(ALibelle);
    ANumeroCree = CreerLigne(FTable, [&](auto& a) { a.Libelle = ALibelle; });
  }
  void ModifierLibelle(Cardinal, const String&) override {}
  void Supprimer(Cardinal) override {}
  std::vector<String> Demandes;

 private:
  ms::TXiGenreEtablissement* FTable;
  QUORVEL_OFFRIR_ESSAI_(IServiceGenreEtablissement)
};

class TServiceZoneEssai : public core::TObjetInterfacable, public virtual mc::IServiceZone {
 public:
  explicit TServiceZoneEssai(ms::TXiZone* ATable) : FTable(ATable) {}
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeZone&, Cardinal&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    Demandes.push_back(ALibelle);
    ANumeroCree = CreerLigne(FTable, [&](auto& a) { a.Libelle = ALibelle; });
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal, const mc::TypeZone&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal, bool) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<String> Demandes;

 private:
  ms::TXiZone* FTable;
  QUORVEL_OFFRIR_ESSAI_(IServiceZone)
};

class TServiceEtablissementBaseEssai : public core::TObjetInterfacable, public virtual mc::IServiceEtablissementBase {
 public:
  explicit TServiceEtablissementBaseEssai(ms::TXiEtablissementBase* ATable) : FTable(ATable) {}
  [[nodiscard]] TRef<core::IResultat> Creer(mc::TypeRangEtablissement ARang, const String& ANom, const String& ANumeroRNE,
                                            Cardinal& ANumeroCree) override {
    Demandes.push_back(ANom + u"|" + ANumeroRNE);
    ANumeroCree = CreerLigne(FTable, [&](auto& a) { a.Rang = static_cast<ms::TypeRangEtablissement>(ARang); });
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierRang(Cardinal, mc::TypeRangEtablissement) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierSensible(Cardinal, bool) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroRNESconet(Cardinal, const String&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierDateFichiersSconet(Cardinal, core::TDateTime) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierAnneeScolaireSconet(Cardinal, Integer) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierOrigineConstruction(Cardinal, mc::TypeOrigineConstruction) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierOrigineConstructionTableau(const core::TCardinalDynArray&, mc::TypeOrigineConstruction,
                                                                         objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierCheminExportVelMare(Cardinal, const String&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroHebergement(Cardinal, const String&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  std::vector<String> Demandes;

 private:
  ms::TXiEtablissementBase* FTable;
  QUORVEL_OFFRIR_ESSAI_(IServiceEtablissementBase)
};

class TServiceRegimeEleveEssai : public core::TObjetInterfacable, public virtual mc::IServiceRegimeEleve {
 public:
  explicit TServiceRegimeEleveEssai(ms::TXiRegimeEleve* ATable) : FTable(ATable) {}
  void CreerSurModele(const mc::TypeRegimeEleve&, Cardinal&) override {}
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelleLong, const mc::TypeRepasEleve& AGenreRegime, bool AInternat,
                                            Cardinal& ANumeroCree) override {
    Demandes.push_back(ALibelleLong);
    ANumeroCree = CreerLigne(FTable, [&](auto& a) {
      a.LibelleLong = ALibelleLong;
      a.GenreRegime = reinterpret_cast<const ms::TypeRepasEleve&>(AGenreRegime);
      a.Internat = AInternat;
    });
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierLibelleLong(Cardinal, const String&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierLibelleCourt(Cardinal, const String&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierGenre(Cardinal, const mc::TypeRepasEleve&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierCodeSconet(Cardinal, const String&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierInternat(Cardinal, bool) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  std::vector<String> Demandes;

 private:
  ms::TXiRegimeEleve* FTable;
  QUORVEL_OFFRIR_ESSAI_(IServiceRegimeEleve)
};

class TServiceRegimeSortieEssai : public core::TObjetInterfacable, public virtual mc::IServiceRegimeSortie {
 public:
  explicit TServiceRegimeSortieEssai(ms::TXiRegimeSortie* ATable) : FTable(ATable) {}
  void CreerSurModele(const mc::TypeRegimeSortie&, Cardinal&) override {}
  void Creer(const String& ACode, const String& ADescription, Cardinal& ANumeroCree) override {
    Demandes.push_back(ACode + u"|" + ADescription);
    ANumeroCree = CreerLigne(FTable, [&](auto& a) { a.Code = ACode; });
  }
  void ModifierCode(Cardinal, const String&) override {}
  void ModifierDescription(Cardinal, const String&) override {}
  void Supprimer(Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<String> Demandes;

 private:
  ms::TXiRegimeSortie* FTable;
  QUORVEL_OFFRIR_ESSAI_(IServiceRegimeSortie)
};

#undef QUORVEL_OFFRIR_ESSAI_

}  // namespace formats::shared::essai
