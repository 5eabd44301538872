// The bodies of the absence service's double and fixture, compiled once per
// test binary.
#include "business/people/EssaiAbsencesEleve_test.h"

namespace business::people::essai {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
TServiceAbsencesEssai::TServiceAbsencesEssai(sl::TXiAbsenceEleve* ATable)
    : core::TObjetInterfacable(true), Table(ATable) {}

TServiceAbsencesEssai::R TServiceAbsencesEssai::Noter(const char* AOperation, Cardinal ANumero,
                                                      const std::function<void()>& AChangement) {
  Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
  return RepondreEtAppliquer(Reponse, AChangement);
}

const sl::TypeAbsenceEleve& TServiceAbsencesEssai::Ligne(const mc::TypeAbsenceEleve& A) {
  return reinterpret_cast<const sl::TypeAbsenceEleve&>(A);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::Creer(const mc::TypeAbsenceEleve& A, bool, Cardinal& ACree) {
  return Noter("Creer", 0, [&] { ACree = Table->CreerArticle(Ligne(A)); });
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::Modifier(Cardinal N, const mc::TypeAbsenceEleve& A) {
  return Changer("Modifier", N, [&](auto& r) {
    const Cardinal ident = r.Ident;
    r = Ligne(A);
    r.Ident = ident;
  });
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierPlaceFin(Cardinal N, Cardinal P) {
  return Changer("ModifierPlaceFin", N, [&](auto& r) { r.PlaceFin = P; });
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierPlaceDebut(Cardinal N, Cardinal) {
  return Noter("ModifierPlaceDebut", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierMotifAbsence(Cardinal N, Cardinal, bool) {
  return Noter("ModifierMotifAbsence", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierMotifTableau(T, Cardinal, O) {
  return Noter("ModifierMotifTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierDJBulletin(Cardinal N, Cardinal DJ) {
  return Changer("ModifierDJBulletin", N, [&](auto& r) { r.DemiJourneesBulletin = DJ; });
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::AffecterDJBulletinAbsenceTableau(T, bool, O) {
  return Noter("AffecterDJBulletinAbsenceTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierCauseSante(Cardinal N, bool) {
  return Noter("ModifierCauseSante", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierRecevabiliteMotif(Cardinal N, bool) {
  return Noter("ModifierRecevabiliteMotif", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierRecevabiliteTableau(T, bool, O) {
  return Noter("ModifierRecevabiliteTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierHorsEtablissement(Cardinal N, bool) {
  return Noter("ModifierHorsEtablissement", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierReglement(Cardinal N, bool) {
  return Noter("ModifierReglement", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierReglementTableau(T, bool, O) {
  return Noter("ModifierReglementTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierLettreType(Cardinal N, Cardinal) {
  return Noter("ModifierLettreType", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierLettreTypeTableau(T, Cardinal, O) {
  return Noter("ModifierLettreTypeTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierLettreTypeEntreprise(Cardinal N, Cardinal) {
  return Noter("ModifierLettreTypeEntreprise", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierLettreTypeEntrepriseTableau(T, Cardinal, O) {
  return Noter("ModifierLettreTypeEntrepriseTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierNumeroProfesseur(Cardinal N, Cardinal P) {
  return Changer("ModifierNumeroProfesseur", N, [&](auto& r) { r.NumeroProfesseur = P; });
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierSMSType(Cardinal N, Cardinal) {
  return Noter("ModifierSMSType", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierSMSTypeTableau(T, Cardinal, O) {
  return Noter("ModifierSMSTypeTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierDateEcheance(Cardinal N, TDateTime) {
  return Noter("ModifierDateEcheance", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierDateEcheanceTableau(T, TDateTime, O) {
  return Noter("ModifierDateEcheanceTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierSelection(Cardinal N, bool) {
  return Noter("ModifierSelection", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierSelectionTableau(T, bool, O) {
  return Noter("ModifierSelectionTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierSelectionSMS(Cardinal N, bool) {
  return Noter("ModifierSelectionSMS", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierSelectionSMSTableau(T, bool, O) {
  return Noter("ModifierSelectionSMSTableau", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ModifierPourPublipostage(Cardinal N, Cardinal, TDateTime, bool) {
  return Noter("ModifierPourPublipostage", N);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::ConvertirAbsencesSuivantJoursOuvresEtFeries(bool) {
  return Noter("Convertir", 0);
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::Supprimer(Cardinal N, bool AvecRepas) {
  return Noter(AvecRepas ? "SupprimerAvecRepas" : "Supprimer", N, [&] { Table->DetruireArticle(N); });
}

TServiceAbsencesEssai::R TServiceAbsencesEssai::SupprimerTableau(T ATableau, O) {
  return Noter("SupprimerTableau", static_cast<Cardinal>(ATableau.size()), [&] {
    for (const Cardinal n : ATableau) Table->DetruireArticle(n);
  });
}

bool TServiceAbsencesEssai::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceAbsenceEleve>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void AbsencesDEleves::SetUp() {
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

void AbsencesDEleves::TearDown() {
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  platform::InstallerHorloge(nullptr);
  core::ReinitialiserRoutinesMessages();
  TFixtureBase::TearDown();
}

void AbsencesDEleves::Heure(TDateTime AJour, int AHeure) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AJour + AHeure / 24.0));
}

Cardinal AbsencesDEleves::Motif(const String& ALibelle, bool ADispense, Cardinal ACouleur) {
  return Ligne(Base->XiMotifAbsenceEleve(), [&](sl::TypeMotifAbsenceEleve& m) {
    m.Libelle = ALibelle;
    m.Dispense = ADispense;
    m.Couleur = static_cast<model::shared::TColor>(ACouleur);
  });
}

Cardinal AbsencesDEleves::Place(TDateTime AJour, Cardinal APlaceDuJour) const {
  return static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(AJour)) + APlaceDuJour;
}

Cardinal AbsencesDEleves::Absence(Cardinal AEleve, Cardinal ADebut, Cardinal AFin, Cardinal AMotif, Cardinal ADJ) {
  return Ligne(Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& a) {
    a.NumeroEleve = AEleve;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroMotif = AMotif;
    a.DemiJourneesBulletin = ADJ;
  });
}

const sl::TypeAbsenceEleve& AbsencesDEleves::Row(Cardinal N) { return *Base->XiAbsenceEleve()->Lire(N); }

void AbsencesDEleves::SurAbsence(Cardinal N) { Base->XiAbsenceEleve()->AccederParNumero(N); }

void AbsencesDEleves::SurEleve(Cardinal N) { Base->XiEleve()->AccederParNumero(N); }

Cardinal AbsencesDEleves::Brutes(Cardinal N) { return NombreDemiJourneesBrutesAbsenceNumero(N); }

Cardinal AbsencesDEleves::Calculees(Cardinal N) { return NombreDemiJourneesCalculeesAbsenceNumero(N); }
#pragma GCC diagnostic pop

}  // namespace business::people::essai
