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
  explicit TServiceAbsencesEssai(sl::TXiAbsenceEleve* ATable);
  sl::TXiAbsenceEleve* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

  using R = core::TRef<core::IResultat>;
  using T = const core::TCardinalDynArray&;
  using O = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] R Noter(const char* AOperation, Cardinal ANumero, const std::function<void()>& AChangement = [] {});
  template <class F>
  [[nodiscard]] R Changer(const char* AOperation, Cardinal ANumero, F AChamp) {
    return Noter(AOperation, ANumero, [&] {
      auto r = Table->Get(ANumero);
      AChamp(r);
      Table->ModifierArticle(ANumero, r);
    });
  }
  static const sl::TypeAbsenceEleve& Ligne(const mc::TypeAbsenceEleve& A);

  [[nodiscard]] R Creer(const mc::TypeAbsenceEleve& A, bool, Cardinal& ACree) override;
  [[nodiscard]] R Modifier(Cardinal N, const mc::TypeAbsenceEleve& A) override;
  [[nodiscard]] R ModifierPlaceFin(Cardinal N, Cardinal P) override;
  [[nodiscard]] R ModifierPlaceDebut(Cardinal N, Cardinal) override;
  [[nodiscard]] R ModifierMotifAbsence(Cardinal N, Cardinal, bool) override;
  [[nodiscard]] R ModifierMotifTableau(T, Cardinal, O) override;
  [[nodiscard]] R ModifierDJBulletin(Cardinal N, Cardinal DJ) override;
  [[nodiscard]] R AffecterDJBulletinAbsenceTableau(T, bool, O) override;
  [[nodiscard]] R ModifierCauseSante(Cardinal N, bool) override;
  [[nodiscard]] R ModifierRecevabiliteMotif(Cardinal N, bool) override;
  [[nodiscard]] R ModifierRecevabiliteTableau(T, bool, O) override;
  [[nodiscard]] R ModifierHorsEtablissement(Cardinal N, bool) override;
  [[nodiscard]] R ModifierReglement(Cardinal N, bool) override;
  [[nodiscard]] R ModifierReglementTableau(T, bool, O) override;
  [[nodiscard]] R ModifierLettreType(Cardinal N, Cardinal) override;
  [[nodiscard]] R ModifierLettreTypeTableau(T, Cardinal, O) override;
  [[nodiscard]] R ModifierLettreTypeEntreprise(Cardinal N, Cardinal) override;
  [[nodiscard]] R ModifierLettreTypeEntrepriseTableau(T, Cardinal, O) override;
  [[nodiscard]] R ModifierNumeroProfesseur(Cardinal N, Cardinal P) override;
  [[nodiscard]] R ModifierSMSType(Cardinal N, Cardinal) override;
  [[nodiscard]] R ModifierSMSTypeTableau(T, Cardinal, O) override;
  [[nodiscard]] R ModifierDateEcheance(Cardinal N, TDateTime) override;
  [[nodiscard]] R ModifierDateEcheanceTableau(T, TDateTime, O) override;
  [[nodiscard]] R ModifierSelection(Cardinal N, bool) override;
  [[nodiscard]] R ModifierSelectionTableau(T, bool, O) override;
  [[nodiscard]] R ModifierSelectionSMS(Cardinal N, bool) override;
  [[nodiscard]] R ModifierSelectionSMSTableau(T, bool, O) override;
  [[nodiscard]] R ModifierPourPublipostage(Cardinal N, Cardinal, TDateTime, bool) override;
  [[nodiscard]] R ConvertirAbsencesSuivantJoursOuvresEtFeries(bool) override;
  [[nodiscard]] R Supprimer(Cardinal N, bool AvecRepas) override;
  [[nodiscard]] R SupprimerTableau(T ATableau, O) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};
#pragma GCC diagnostic pop

// Monday to Friday open, 8 places a day, the afternoon from place 4, no
// free half-day; the year's first week starts on Monday 31 August 2026.
class AbsencesDEleves : public TFixtureBase {
 protected:
  static constexpr Cardinal kPpj = 8;
  void SetUp() override;
  void TearDown() override;
  // Now is that day at that hour.
  void Heure(TDateTime AJour, int AHeure);
  Cardinal Motif(const String& ALibelle, bool ADispense = false, Cardinal ACouleur = 255);
  // The annual place of a place of that day.
  Cardinal Place(TDateTime AJour, Cardinal APlaceDuJour = 0) const;
  Cardinal Absence(Cardinal AEleve, Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0, Cardinal ADJ = 0);
  const sl::TypeAbsenceEleve& Row(Cardinal N);
  void SurAbsence(Cardinal N);
  void SurEleve(Cardinal N);
  Cardinal Brutes(Cardinal N);
  Cardinal Calculees(Cardinal N);

  // Monday 7 September 2026 and the days after it.
  inline static const TDateTime kLundi = D(2026, 9, 7);
  const TDateTime kVendredi = kLundi + 4, kSamedi = kLundi + 5, kDimanche = kLundi + 6, kLundiSuivant = kLundi + 7;

  core::TRef<TServiceAbsencesEssai> Service;
  TProxiesEssai Proxies;
  Cardinal Eleve1 = 0, Eleve2 = 0, Maladie = 0, Famille = 0, Exemption = 0;
};

}  // namespace business::people::essai
