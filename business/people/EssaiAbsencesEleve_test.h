#pragma once
// The absence tests' fixture: a product base with a Monday-to-Friday grid
// of 8 places a day, and a double of the absence service that carries out
// on the local table what the database server would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqAbsenceEleve.h"
#include "core/BoiteMessage.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "objectdb/Xi.h"

namespace business::people::essai {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Integer;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Carries out on the local absence table what the database server would
// for the operations the business objects call, notes each call ("name
// number"), and answers as told; the others only note their call.
class TServiceAbsencesEssai : public core::TObjetInterfacable, public virtual mc::IServiceAbsenceEleve {
 public:
  explicit TServiceAbsencesEssai(sl::TXiAbsenceEleve* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  sl::TXiAbsenceEleve* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

  using R = core::TRef<core::IResultat>;
  using T = const core::TCardinalDynArray&;
  using O = objectdb::TypeOptionOperationTableau;

  R Noter(const char* AOperation, Cardinal ANumero, const std::function<void()>& AChangement = [] {}) {
    Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
    return RepondreEtAppliquer(Reponse, AChangement);
  }
  template <class F>
  R Changer(const char* AOperation, Cardinal ANumero, F AChamp) {
    return Noter(AOperation, ANumero, [&] {
      auto r = Table->Get(ANumero);
      AChamp(r);
      Table->ModifierArticle(ANumero, r);
    });
  }
  static const sl::TypeAbsenceEleve& Ligne(const mc::TypeAbsenceEleve& A) {
    return reinterpret_cast<const sl::TypeAbsenceEleve&>(A);
  }

  R Creer(const mc::TypeAbsenceEleve& A, bool, Cardinal& ACree) override {
    return Noter("Creer", 0, [&] { ACree = Table->CreerArticle(Ligne(A)); });
  }
  R Modifier(Cardinal N, const mc::TypeAbsenceEleve& A) override {
    return Changer("Modifier", N, [&](auto& r) {
      const Cardinal ident = r.Ident;
      r = Ligne(A);
      r.Ident = ident;
    });
  }
  R ModifierPlaceFin(Cardinal N, Cardinal P) override {
    return Changer("ModifierPlaceFin", N, [&](auto& r) { r.PlaceFin = P; });
  }
  R ModifierPlaceDebut(Cardinal N, Cardinal) override { return Noter("ModifierPlaceDebut", N); }
  R ModifierMotifAbsence(Cardinal N, Cardinal, bool) override { return Noter("ModifierMotifAbsence", N); }
  R ModifierMotifTableau(T, Cardinal, O) override { return Noter("ModifierMotifTableau", 0); }
  R ModifierDJBulletin(Cardinal N, Cardinal DJ) override {
    return Changer("ModifierDJBulletin", N, [&](auto& r) { r.DemiJourneesBulletin = DJ; });
  }
  R AffecterDJBulletinAbsenceTableau(T, bool, O) override { return Noter("AffecterDJBulletinAbsenceTableau", 0); }
  R ModifierCauseSante(Cardinal N, bool) override { return Noter("ModifierCauseSante", N); }
  R ModifierRecevabiliteMotif(Cardinal N, bool) override { return Noter("ModifierRecevabiliteMotif", N); }
  R ModifierRecevabiliteTableau(T, bool, O) override { return Noter("ModifierRecevabiliteTableau", 0); }
  R ModifierHorsEtablissement(Cardinal N, bool) override { return Noter("ModifierHorsEtablissement", N); }
  R ModifierReglement(Cardinal N, bool) override { return Noter("ModifierReglement", N); }
  R ModifierReglementTableau(T, bool, O) override { return Noter("ModifierReglementTableau", 0); }
  R ModifierLettreType(Cardinal N, Cardinal) override { return Noter("ModifierLettreType", N); }
  R ModifierLettreTypeTableau(T, Cardinal, O) override { return Noter("ModifierLettreTypeTableau", 0); }
  R ModifierLettreTypeEntreprise(Cardinal N, Cardinal) override { return Noter("ModifierLettreTypeEntreprise", N); }
  R ModifierLettreTypeEntrepriseTableau(T, Cardinal, O) override {
    return Noter("ModifierLettreTypeEntrepriseTableau", 0);
  }
  R ModifierNumeroProfesseur(Cardinal N, Cardinal P) override {
    return Changer("ModifierNumeroProfesseur", N, [&](auto& r) { r.NumeroProfesseur = P; });
  }
  R ModifierSMSType(Cardinal N, Cardinal) override { return Noter("ModifierSMSType", N); }
  R ModifierSMSTypeTableau(T, Cardinal, O) override { return Noter("ModifierSMSTypeTableau", 0); }
  R ModifierDateEcheance(Cardinal N, TDateTime) override { return Noter("ModifierDateEcheance", N); }
  R ModifierDateEcheanceTableau(T, TDateTime, O) override { return Noter("ModifierDateEcheanceTableau", 0); }
  R ModifierSelection(Cardinal N, bool) override { return Noter("ModifierSelection", N); }
  R ModifierSelectionTableau(T, bool, O) override { return Noter("ModifierSelectionTableau", 0); }
  R ModifierSelectionSMS(Cardinal N, bool) override { return Noter("ModifierSelectionSMS", N); }
  R ModifierSelectionSMSTableau(T, bool, O) override { return Noter("ModifierSelectionSMSTableau", 0); }
  R ModifierPourPublipostage(Cardinal N, Cardinal, TDateTime, bool) override {
    return Noter("ModifierPourPublipostage", N);
  }
  R ConvertirAbsencesSuivantJoursOuvresEtFeries(bool) override { return Noter("Convertir", 0); }
  R Supprimer(Cardinal N, bool AvecRepas) override {
    return Noter(AvecRepas ? "SupprimerAvecRepas" : "Supprimer", N, [&] { Table->DetruireArticle(N); });
  }
  R SupprimerTableau(T ATableau, O) override {
    return Noter("SupprimerTableau", static_cast<Cardinal>(ATableau.size()), [&] {
      for (const Cardinal n : ATableau) Table->DetruireArticle(n);
    });
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceAbsenceEleve>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

// Monday to Friday open, 8 places a day, the afternoon from place 4, no
// free half-day; the year's first week starts on Monday 31 August 2026.
class AbsencesDEleves : public TFixtureBase {
 protected:
  static constexpr Cardinal kPpj = 8;
  void SetUp() override {
    TFixtureBase::SetUp();
    constexpr bool O = true, F = false;
    auto& g = *Base->ParametresGrille();
    g.InitialiserJoursOuvres({O, O, O, O, O, F, F});
    g.InitialiserPlacesParSequence(2);
    g.InitialiserSequencesParJour(4);
    g.SetDemiPensionDebutFin(3, 4);
    g.InitialiserJoursLibres({});
    Base->ParametresLibelleHeure()->RemplirLibellesHeures(8.0 / 24);  // places of 30 minutes from 08h00
    AffecterRangBaseCourante(0);
    ASSERT_EQ(g.PlacesParJour(), kPpj);
    ASSERT_EQ(g.PlaceDemiJournee(), 4u);
    ASSERT_EQ(Base->ParametresAnnee()->DateDebutPremiereSemaine(), kLundi - 7);
    Service = core::CreerRef<TServiceAbsencesEssai>(Base->XiAbsenceEleve());
    Proxies.Ajouter<mc::IServiceAbsenceEleve>(static_cast<mc::IServiceAbsenceEleve*>(Service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    Eleve1 = Eleve(u"DURAND");
    Eleve2 = Eleve(u"MARTIN");
    Maladie = Motif(u"Maladie");
    Famille = Motif(u"Famille");
    Exemption = Motif(u"Dispense", true);
    Heure(D(2026, 10, 20), 12);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    platform::InstallerHorloge(nullptr);
    core::ReinitialiserRoutinesMessages();
    TFixtureBase::TearDown();
  }
  // Now is that day at that hour.
  void Heure(TDateTime AJour, int AHeure) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AJour + AHeure / 24.0));
  }
  Cardinal Motif(const String& ALibelle, bool ADispense = false, Cardinal ACouleur = 255) {
    return Ligne(Base->XiMotifAbsenceEleve(), [&](sl::TypeMotifAbsenceEleve& m) {
      m.Libelle = ALibelle;
      m.Dispense = ADispense;
      m.Couleur = static_cast<model::shared::TColor>(ACouleur);
    });
  }
  // The annual place of a place of that day.
  Cardinal Place(TDateTime AJour, Cardinal APlaceDuJour = 0) const {
    return static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(AJour)) + APlaceDuJour;
  }
  Cardinal Absence(Cardinal AEleve, Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0, Cardinal ADJ = 0) {
    return Ligne(Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& a) {
      a.NumeroEleve = AEleve;
      a.PlaceDebut = ADebut;
      a.PlaceFin = AFin;
      a.NumeroMotif = AMotif;
      a.DemiJourneesBulletin = ADJ;
    });
  }
  const sl::TypeAbsenceEleve& Row(Cardinal N) { return *Base->XiAbsenceEleve()->Lire(N); }
  void SurAbsence(Cardinal N) { Base->XiAbsenceEleve()->AccederParNumero(N); }
  void SurEleve(Cardinal N) { Base->XiEleve()->AccederParNumero(N); }
  Cardinal Brutes(Cardinal N) { return NombreDemiJourneesBrutesAbsenceNumero(N); }
  Cardinal Calculees(Cardinal N) { return NombreDemiJourneesCalculeesAbsenceNumero(N); }

  // Monday 7 September 2026 and the days after it.
  inline static const TDateTime kLundi = D(2026, 9, 7);
  const TDateTime kVendredi = kLundi + 4, kSamedi = kLundi + 5, kDimanche = kLundi + 6, kLundiSuivant = kLundi + 7;

  core::TRef<TServiceAbsencesEssai> Service;
  TProxiesEssai Proxies;
  Cardinal Eleve1 = 0, Eleve2 = 0, Maladie = 0, Famille = 0, Exemption = 0;
};

}  // namespace business::people::essai
