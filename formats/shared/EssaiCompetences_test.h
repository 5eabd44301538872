#pragma once
// The competence framework's tables in a stored shared base registered
// through the shared registry, and fake services of the six tables that
// apply each call to the in-memory rows, as the database server's answer
// would, and write it down in one journal.
#include <filesystem>
#include <string>
#include <vector>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/ImportCompetences.h"
#include "formats/shared/NetTableQdr_Competence.h"
#include "model/contracts/ServicesNuls.h"
#include "platform/Texte.h"

namespace formats::shared::essai {

namespace mc = model::contracts;
using R = core::TRef<core::IResultat>;

class TBaseXiCompetences : public TBaseXiEssaiQdr {
 public:
  TBaseXiCompetences() {
    Paliers = FPalier;
    Piliers = FPilierDeCompetence;
    Elements = FElementPilierDeCompetence;
    Competences = FCompetence;
    Relations = FRelationPalierPilierDeCompetence;
    SousItems = FSousItem;
  }
  ms::TXiPalier* Paliers = nullptr;
  ms::TXiPilierDeCompetence* Piliers = nullptr;
  ms::TXiElementPilierDeCompetence* Elements = nullptr;
  ms::TXiCompetence* Competences = nullptr;
  ms::TXiRelationPalierPilierDeCompetence* Relations = nullptr;
  ms::TXiSousItem* SousItems = nullptr;
};

// The calls, in order: "Service.Operation number".
struct TJournalReferentiel {
  std::vector<std::string> Appels;
  void Noter(const char* AService, const char* AOperation, Cardinal ANumero) {
    Appels.push_back(std::string(AService) + "." + AOperation + " " + std::to_string(ANumero));
  }
  size_t Nombre(const std::string& ADebut) const {
    size_t n = 0;
    for (const auto& a : Appels) n += a.rfind(ADebut, 0) == 0;
    return n;
  }
};

// A fake over table Xi: creations under the next ident, changes and
// deletions applied locally.
template <class Nul, class I, class Xi>
class TServiceReferentielEssai : public core::TObjetInterfacable, public Nul {
 public:
  TServiceReferentielEssai(const char* ANom, Xi* ATable, TJournalReferentiel* AJournal)
      : core::TObjetInterfacable(true), FNom(ANom), FTable(ATable), FJournal(AJournal) {}

 protected:
  using Row = typename Xi::TypeArticle;
  R Creation(const char* AOperation, Row ARow, Cardinal& ACree) {
    ARow.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(ARow.Ident);
    ACree = FTable->CreerArticle_Untyped(&ARow);
    FJournal->Noter(FNom, AOperation, ACree);
    return {};
  }
  template <class F>
  R Changement(const char* AOperation, Cardinal ANumero, F AChanger) {
    FJournal->Noter(FNom, AOperation, ANumero);
    Row r = FTable->Get(ANumero);
    AChanger(r);
    FTable->ModifierCS(ANumero, r);
    return {};
  }
  R Suppression(Cardinal ANumero) {
    FJournal->Noter(FNom, "Supprimer", ANumero);
    FTable->DetruireCS(ANumero);
    return {};
  }
  template <class C>
  static const Row& Ligne(const C& AContrat) {
    return reinterpret_cast<const Row&>(AContrat);
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
  const char* FNom;
  Xi* FTable;
  TJournalReferentiel* FJournal;
};

class TServicePalierEssai
    : public TServiceReferentielEssai<mc::TServicePalierNul, mc::IServicePalier, ms::TXiPalier> {
 public:
  using TServiceReferentielEssai::TServiceReferentielEssai;
  R CreerSurModele(const mc::TypePalier& A, Cardinal& ACree) override { return Creation("CreerSurModele", Ligne(A), ACree); }
  R Modifier(Cardinal N, const mc::TypePalier& A) override {
    return Changement("Modifier", N, [&](ms::TypePalier& r) {
      const Cardinal ident = r.Ident;
      r = Ligne(A);
      r.Ident = ident;
    });
  }
  R Supprimer(Cardinal N) override { return Suppression(N); }
};

class TServicePilierEssai : public TServiceReferentielEssai<mc::TServicePilierDeCompetenceNul,
                                                            mc::IServicePilierDeCompetence, ms::TXiPilierDeCompetence> {
 public:
  using TServiceReferentielEssai::TServiceReferentielEssai;
  R Creer(const String& ALibelle, const String& ALibelleCourt, const String& ACode, Integer AOrdre,
          mc::TypeOrigineCreationPilier AOrigine, bool ADepuisXML, Cardinal& ACree) override {
    if (Refuser) return core::NouvelleErreur(u"refusé");
    ms::TypePilierDeCompetence p;
    p.Libelle = ALibelle;
    p.LibelleCourt = ALibelleCourt;
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.OrigineCreation = static_cast<ms::TypeOrigineCreationPilier>(AOrigine);
    p.DepuisXML = ADepuisXML;
    return Creation("Creer", p, ACree);
  }
  R ModifierCode(Cardinal N, const String& A) override {
    return Changement("ModifierCode", N, [&](ms::TypePilierDeCompetence& r) { r.Code = A; });
  }
  R ModifierLibelle(Cardinal N, const String& A) override {
    return Changement("ModifierLibelle", N, [&](ms::TypePilierDeCompetence& r) { r.Libelle = A; });
  }
  R ModifierLibelleCourt(Cardinal N, const String& A) override {
    return Changement("ModifierLibelleCourt", N, [&](ms::TypePilierDeCompetence& r) { r.LibelleCourt = A; });
  }
  R ModifierOrdre(Cardinal N, Integer A) override {
    OrdresDemandes.emplace_back(N, A);
    return Changement("ModifierOrdre", N, [&](ms::TypePilierDeCompetence& r) { r.Ordre = A; });
  }
  R Supprimer(Cardinal N) override { return Suppression(N); }
  bool Refuser = false;
  std::vector<std::pair<Cardinal, Integer>> OrdresDemandes;
};

class TServiceRelationEssai
    : public TServiceReferentielEssai<mc::TServiceRelationPalierPilierDeCompetenceNul,
                                      mc::IServiceRelationPalierPilierDeCompetence, ms::TXiRelationPalierPilierDeCompetence> {
 public:
  using TServiceReferentielEssai::TServiceReferentielEssai;
  R Creer(Cardinal APalier, Cardinal APilier, bool ALectureSeule, bool AAvecSousItems, bool AAvecValidationDomaine,
          const String& AReferenceBO, bool ADepuisXML, Cardinal& ACree) override {
    ms::TypeRelationPalierPilierDeCompetence l;
    l.NumeroPalier = APalier;
    l.NumeroPilierDeCompetence = APilier;
    l.LectureSeule = ALectureSeule;
    l.AvecSousItems = AAvecSousItems;
    l.AvecValidationDomaine = AAvecValidationDomaine;
    l.ReferenceBO = AReferenceBO;
    l.DepuisXML = ADepuisXML;
    return Creation("Creer", l, ACree);
  }
  R ModifierAvecSousItems(Cardinal N, bool A) override {
    return Changement("ModifierAvecSousItems", N,
                      [&](ms::TypeRelationPalierPilierDeCompetence& r) { r.AvecSousItems = A; });
  }
  R Supprimer(Cardinal N) override { return Suppression(N); }
};

class TServiceElementEssai
    : public TServiceReferentielEssai<mc::TServiceElementPilierDeCompetenceNul, mc::IServiceElementPilierDeCompetence,
                                      ms::TXiElementPilierDeCompetence> {
 public:
  using TServiceReferentielEssai::TServiceReferentielEssai;
  R CreerSurModele(const mc::TypeElementPilierDeCompetence& A, Cardinal& ACree) override {
    return Creation("CreerSurModele", Ligne(A), ACree);
  }
  R ModifierPalier(Cardinal N, Cardinal A) override {
    return Changement("ModifierPalier", N, [&](ms::TypeElementPilierDeCompetence& r) { r.NumeroPalier = A; });
  }
  R ModifierLibelle(Cardinal N, const String& A) override {
    return Changement("ModifierLibelle", N, [&](ms::TypeElementPilierDeCompetence& r) { r.Libelle = A; });
  }
  R Supprimer(Cardinal N) override { return Suppression(N); }
};

class TServiceCompetenceEssai
    : public TServiceReferentielEssai<mc::TServiceCompetenceNul, mc::IServiceCompetence, ms::TXiCompetence> {
 public:
  using TServiceReferentielEssai::TServiceReferentielEssai;
  R CreerSurModele(const mc::TypeCompetence& A, Cardinal& ACree) override {
    return Creation("CreerSurModele", Ligne(A), ACree);
  }
  R ModifierSurModele(Cardinal N, const mc::TypeCompetence& A) override {
    return Changement("ModifierSurModele", N, [&](ms::TypeCompetence& r) {
      const Cardinal ident = r.Ident;
      const bool depuisXML = r.DepuisXML;
      r = Ligne(A);
      r.Ident = ident;
      r.DepuisXML = depuisXML;
    });
  }
  R Supprimer(Cardinal N) override { return Suppression(N); }
};

class TServiceSousItemEssai
    : public TServiceReferentielEssai<mc::TServiceSousItemNul, mc::IServiceSousItem, ms::TXiSousItem> {
 public:
  using TServiceReferentielEssai::TServiceReferentielEssai;
  R CreerSurModele(const mc::TypeSousItem& A, Cardinal& ACree) override {
    return Creation("CreerSurModele", Ligne(A), ACree);
  }
  R Modifier(Cardinal N, const mc::TypeSousItem& A) override {
    return Changement("Modifier", N, [&](ms::TypeSousItem& r) {
      const Cardinal ident = r.Ident;
      r = Ligne(A);
      r.Ident = ident;
    });
  }
  R Supprimer(Cardinal N) override { return Suppression(N); }
};

// A base of this product (at the program's version unless told) with the six
// fake services in its proxy list, reading the framework file of AFichier's
// folder (the invented fixture by default).
struct TEssaiCompetences : TEssaiQdr<TBaseXiCompetences> {
  explicit TEssaiCompetences(TypeProduitQuorvel AProduit = TypeProduitQuorvel::Tzq_VELMARE,
                             core::TypeVersion AVersion = core::TypeVersion(12, 0, 0, 17),
                             std::filesystem::path ADossier = DossierFixture())
      : TEssaiQdr<TBaseXiCompetences>(Preparer(AProduit, std::move(ADossier)), AVersion) {
    SPaliers = core::CreerRef<TServicePalierEssai>("Palier", Base.Paliers, &Journal);
    SPiliers = core::CreerRef<TServicePilierEssai>("Pilier", Base.Piliers, &Journal);
    SRelations = core::CreerRef<TServiceRelationEssai>("Relation", Base.Relations, &Journal);
    SElements = core::CreerRef<TServiceElementEssai>("Element", Base.Elements, &Journal);
    SCompetences = core::CreerRef<TServiceCompetenceEssai>("Competence", Base.Competences, &Journal);
    SSousItems = core::CreerRef<TServiceSousItemEssai>("SousItem", Base.SousItems, &Journal);
    Base.Recenser<mc::IServicePalier>(SPaliers);
    Base.Recenser<mc::IServicePilierDeCompetence>(SPiliers);
    Base.Recenser<mc::IServiceRelationPalierPilierDeCompetence>(SRelations);
    Base.Recenser<mc::IServiceElementPilierDeCompetence>(SElements);
    Base.Recenser<mc::IServiceCompetence>(SCompetences);
    Base.Recenser<mc::IServiceSousItem>(SSousItems);
  }
  ~TEssaiCompetences() { TContexteImportCompetences::Courant().Reinitialiser(); }

  static std::filesystem::path DossierFixture() {
    const char* source = std::getenv("QUORVEL_SOURCE");
    return std::filesystem::path(source ? source : ".") / "formats/shared/referentiel";
  }
  TImportateurCompetences& Importateur() { return GetImportateurCompetence(&Base, false); }

  // A row under its ident, as a read would.
  template <class Xi, class Row>
  Cardinal Ligne(Xi* ATable, Row ARow) {
    return Base.Creer(ATable, ARow);
  }

  TJournalReferentiel Journal;
  TRef<TServicePalierEssai> SPaliers;
  TRef<TServicePilierEssai> SPiliers;
  TRef<TServiceRelationEssai> SRelations;
  TRef<TServiceElementEssai> SElements;
  TRef<TServiceCompetenceEssai> SCompetences;
  TRef<TServiceSousItemEssai> SSousItems;

 private:
  // The context and the services before the base is opened: an old pillar
  // table imports the stages as soon as it is read.
  static TypeProduitQuorvel Preparer(TypeProduitQuorvel AProduit, std::filesystem::path ADossier) {
    TContexteImportCompetences::Courant().Reinitialiser();
    TContexteImportCompetences::Courant().Repertoire = std::move(ADossier);
    return AProduit;
  }
};

}  // namespace formats::shared::essai
