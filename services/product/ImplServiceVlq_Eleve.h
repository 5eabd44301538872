#pragma once
// The students' service: every write to the student table. The row setters
// read, set one field and write back without a transaction of their own;
// creation, identity changes, deletion and the exam change run in one
// transaction each, nested in the caller's.
//
// Accounts: logins and the password cross the contract as the hexadecimal
// text of their encoded bytes, never clear; the clear texts drawn for a new
// student come from the secret random source and are encoded at once. The
// default login is unique among the students, which the login index tells
// without walking the table. A student who becomes historical (deleted
// while history rows name him, or marked so) keeps no working login: his
// three logins become the encoded empty login and his password the encoded
// empty password; brought back, he gets new ones.
//
// One follow-up waits for the work of its table (a named hook, empty until
// then, listed by the registry's report): the hand-over of a past-year
// student's history rows to a current one. A student's brevet row is found
// by its student; the brevet service makes it only when there is none.
#include <functional>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceEleve;


class TServiceEleve : public TServiceVlqDe<mc::IServiceEleve> {
 public:
  using TServiceVlqDe<mc::IServiceEleve>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TDateTime = core::TDateTime;
  using TEleve = model::assessment::TypeEleve;

  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, const String& APrenom, core::TDateTime ADateNaissance, Cardinal ANumeroClasse, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDossierMedical(Cardinal ANumeroEleve, Cardinal ANumeroDossierMedical) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProvenance(Cardinal ANumeroEleve, Cardinal ANumeroProvenance) override;
  [[nodiscard]] TRef<core::IResultat> ModifierStatut(Cardinal ANumeroEleve, mc::TypeGenreAnnee AGenreAnnee, Cardinal ANumeroStatut) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMotifDeSortie(Cardinal ANumeroEleve, Cardinal ANumeroMotifDeSortie) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroRNE(Cardinal ANumeroEleve, const String& ANumeroRNE) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateDebutScolarite(Cardinal ANumeroEleve, core::TDateTime ADateDebutScolarite, mc::TypeGenreAnnee AGenreAnnee) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateFinScolarite(Cardinal ANumeroEleve, core::TDateTime ADateFinScolarite, mc::TypeGenreAnnee AGenreAnnee) override;
  [[nodiscard]] TRef<core::IResultat> ModifierIdentSconet(Cardinal ANumeroEleve, Cardinal AIdentSconet) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdhesionTransport(Cardinal ANumeroEleve, bool AAdhesionTransportEleve) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProvenanceTableau(const TNumeros& ATableauEleves, Cardinal ANumeroProvenance, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierStatutTableau(const TNumeros& ATableauEleves, mc::TypeGenreAnnee AGenreAnnee, Cardinal ANumeroStatut, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMotifDeSortieTableau(const TNumeros& ATableauEleves, Cardinal ANumeroMotifDeSortie, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRepasMidiTableau(const TNumeros& ATableauEleves, bool AAjoutDeRepasMidi, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRepasSoirTableau(const TNumeros& ATableauEleves, bool AAjoutDeRepasSoir, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSexeTableau(const TNumeros& ATableauEleves, bool ASexe, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdhesionTransportTableau(const TNumeros& ATableauEleves, bool AAdhesionTransportEleve, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroEleve, const mc::TypeEleve& AEleve, bool ATenterDeRestaurer) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNom(Cardinal ANumeroEleve, const String& ANom) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPrenom(Cardinal ANumeroEleve, const String& APrenom) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPrenom2(Cardinal ANumeroEleve, const String& APrenom2) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPrenom3(Cardinal ANumeroEleve, const String& APrenom3) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateNaissance(Cardinal ANumeroEleve, core::TDateTime ADateNaissance) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLieuNaissance(Cardinal ANumeroEleve, Cardinal ANumeroLieu) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLieuNaissanceTableau(const TNumeros& ATableauEleves, Cardinal ANumeroLieu, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNationalite(Cardinal ANumeroEleve, Cardinal ANumeroPays) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNationaliteTableau(const TNumeros& ATableauEleves, Cardinal ANumeroPays, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroNational(Cardinal ANumeroEleve, const String& ANational) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRedoublantStatut(Cardinal ANumeroEleve, bool ARedoublant) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRedoublantStatutTableau(const TNumeros& ATableauEleves, bool ARedoublant, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSexe(Cardinal ANumeroEleve, bool ASexe) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdresse1(Cardinal ANumeroEleve, const String& AAdresse1) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdresse2(Cardinal ANumeroEleve, const String& AAdresse2) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdresse3(Cardinal ANumeroEleve, const String& AAdresse3) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdresse4(Cardinal ANumeroEleve, const String& AAdresse4) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCodePostal(Cardinal ANumeroEleve, const String& ACodePostal) override;
  [[nodiscard]] TRef<core::IResultat> ModifierVille(Cardinal ANumeroEleve, const String& AVille) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPays(Cardinal ANumeroEleve, Cardinal ANumeroPays) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPaysTableau(const TNumeros& ATableauEleves, Cardinal ANumeroPays, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEmail(Cardinal ANumeroEleve, const String& AEmail) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTelephonePortable(Cardinal ANumeroEleve, const String& ATelephonePortable) override;
  [[nodiscard]] TRef<core::IResultat> ModifierIndicatifTelephonique(Cardinal ANumeroEleve, const String& AIndicatif) override;
  [[nodiscard]] TRef<core::IResultat> MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif, const String& ANouvelIndicatif, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSMSAutorise(Cardinal ANumeroEleve, bool ASMSAutorise) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSMSAutoriseTableau(const TNumeros& ATableauEleves, bool ASMSAutorise, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEmailAutorise(Cardinal ANumeroEleve, bool AEmailAutorise) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEmailAutoriseTableau(const TNumeros& ATableauEleves, bool AEmailAutorise, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierOptionHistoireDesArts(Cardinal ANumeroEleve, bool AOptionHistoireDesArts) override;
  [[nodiscard]] TRef<core::IResultat> ModifierOptionHistoireDesArtsTableau(const TNumeros& ATableauEleves, bool AOptionHistoireDesArts, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDernierEtablissement(Cardinal ANumeroEleve, Cardinal ANumeroEtablissement) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDernierEtablissementTableau(const TNumeros& ATableauEleves, Cardinal ANumeroEtablissement, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLogin(Cardinal ANumeroEleve, const String& ALogin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMotDePasse(Cardinal ANumeroEleve, const String& AMotDePasse, bool AMasquerLeMot) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginENT(Cardinal ANumeroEleve, const String& ALoginENT) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginCAS(Cardinal ANumeroEleve, const String& ALoginCAS) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateSortieEtablissement(Cardinal ANumeroEleve, core::TDateTime ADateSortieEtablissement, bool AForcerSortieALaDateDeLaDerniereNote, bool ARepercuterDateSortieAuxGroupesEtALaDernierClasse) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateSortieEtablissementTableau(const TNumeros& ATableauEleves, core::TDateTime ADateSortieEtablissement, bool ARepercuterDateSortieAuxGroupesEtALaDernierClasse, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateEntreeEtablissement(Cardinal ANumeroEleve, core::TDateTime ADateEntreeEtablissement) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateEntreeEtablissementTableau(const TNumeros& ATableauEleves, core::TDateTime ADateEntreeEtablissement, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRegimeEleve(Cardinal ANumeroEleve, Cardinal ANumeroRegimeEleve) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRegimeTableau(const TNumeros& ATableauEleves, Cardinal ANumeroRegimeEleve, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRegimeHebdomadaire(Cardinal ANumeroEleve, const mc::TypeRepasEleve& ARegimeQuotidien) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRegimeQuotidien(Cardinal ANumeroEleve, const mc::TypeRepasEleve& ARegimeQuotidien, Cardinal ANumeroJour) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRegimeQuotidienTableau(const TNumeros& ATableauEleves, const mc::TypeRepasEleve& ARegimeQuotidien, Cardinal ANumeroJour, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroGEPEleve(Cardinal ANumeroEleve, const String& ANumeroEleveGEP) override;
  [[nodiscard]] TRef<core::IResultat> ModifierOptionLangueRegionaleA2(Cardinal ANumeroEleve, bool AOptionLangueRegionaleA2) override;
  [[nodiscard]] TRef<core::IResultat> ModifierOptionLangueRegionaleA2Tableau(const TNumeros& ATableauEleves, bool AOptionLangueRegionaleA2, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAvisBrevet(Cardinal ANumeroEleve, mc::TypeAvisBrevet AAvisBrevet) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAvisBrevetTableau(const TNumeros& ATableauEleves, mc::TypeAvisBrevet AAvisBrevet, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEvaluationA2LangueRegionale(Cardinal ANumeroEleve, Cardinal AEvaluationA2LangueRegionale) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEvaluationA2LangueRegionaleTableau(const TNumeros& ATableauEleves, Cardinal AEvaluationA2LangueRegionale, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAppel(Cardinal ANumeroEleve, bool AAppel) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAppelTableau(const TNumeros& ATableauEleves, bool AAppel, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNiveauASSR(Cardinal ANumeroEleve, mc::TypeNiveauASSR ANiveauASSR) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNiveauASSRTableau(const TNumeros& ATableauEleves, mc::TypeNiveauASSR ANiveauASSR, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierExamenScolaire(Cardinal ANumeroEleve, Cardinal ANumeroExamenScolaire) override;
  [[nodiscard]] TRef<core::IResultat> ModifierExamenScolaireTableau(const TNumeros& ATableauEleves, Cardinal ANumeroExamenScolaire, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAttributHistorique(Cardinal ANumeroEleve, bool AHistorique) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMEFAnneePrecedente(Cardinal ANumeroEleve, Cardinal ANumeroMEF) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMEFAnneePrecedenteTableau(const TNumeros& ATableauEleves, Cardinal ANumeroMEF, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMEFPourLAnnee(Cardinal ANumeroEleve, Cardinal ANumeroMEF, mc::TypeGenreAnnee AAnnee) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMEFPourLAnneeTableau(const TNumeros& ATableauEleves, Cardinal ANumeroMEF, mc::TypeGenreAnnee AAnnee, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierClasseAnneePrecedente(Cardinal ANumeroEleve, const String& AClasse) override;
  [[nodiscard]] TRef<core::IResultat> ModifierClasseAnneePrecedenteTableau(const TNumeros& ATableauEleves, const String& AClasse, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEtablissementAnneePrecedente(Cardinal ANumeroEleve, Cardinal ANumeroEtablissement) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEtablissementAnneePrecedenteTableau(const TNumeros& ATableauEleves, Cardinal ANumeroEtablissement, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginENTTableau(const TNumeros& ATableauEleves, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierASSR1(Cardinal ANumeroEleve, mc::TypeEtatAttestation AASSR1) override;
  [[nodiscard]] TRef<core::IResultat> ModifierASSR1Tableau(const TNumeros& ATableauEleves, mc::TypeEtatAttestation AASSR1, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateASSR1(Cardinal ANumeroEleve, core::TDateTime ADateASSR1) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateASSR1Tableau(const TNumeros& ATableauEleves, core::TDateTime ADateASSR1, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierASSR2(Cardinal ANumeroEleve, mc::TypeEtatAttestation AASSR2) override;
  [[nodiscard]] TRef<core::IResultat> ModifierASSR2Tableau(const TNumeros& ATableauEleves, mc::TypeEtatAttestation AASSR2, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateASSR2(Cardinal ANumeroEleve, core::TDateTime ADateASSR2) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateASSR2Tableau(const TNumeros& ATableauEleves, core::TDateTime ADateASSR2, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPSC1(Cardinal ANumeroEleve, mc::TypeEtatAttestation APSC1) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPSC1Tableau(const TNumeros& ATableauEleves, mc::TypeEtatAttestation APSC1, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDatePSC1(Cardinal ANumeroEleve, core::TDateTime ADatePSC1) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDatePSC1Tableau(const TNumeros& ATableauEleves, core::TDateTime ADatePSC1, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroEleve) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauEleves, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> RemplirTableauSansPhoto(TNumeros& ATableauEleves) override;
  void ReserverIdentSconetSiNonAttribue(Cardinal ANumeroEleve, Cardinal& AIdentSconetTrouve) override;

  model::assessment::TXiEleve& Table() const { return *BaseVlq(FBaseXiVlq).XiEleve(); }
  // The first date of the school year; a new student's class runs from it
  // for 364 days.
  TDateTime PremiereDateAnnee() const;

 private:
  // Read, change, write back; a change answering false writes nothing.
  template <class F>
  [[nodiscard]] TRef<core::IResultat> Ecrire(Cardinal ANumeroEleve, F&& AChanger);
  template <class F>
  [[nodiscard]] TRef<core::IResultat> EcrireModifiable(Cardinal ANumeroEleve, F&& AChanger);
  template <class F>
  [[nodiscard]] TRef<core::IResultat> Tableau(const TNumeros& ATableauEleves, TOption AOption, F&& AUnitaire);
  template <class F>
  [[nodiscard]] TRef<core::IResultat> Identifier(Cardinal ANumeroEleve, F&& AChanger);
  Cardinal MemeEleve(const String& ANom, const String& APrenom, TDateTime ADateNaissance) const;
  void TenterDeRestaurerEleve(Cardinal ANumeroEleve, const String& ANom, const String& APrenom,
                              TDateTime ADateNaissance);
  void DonnerComptes(Cardinal ANumeroEleve);
  Cardinal InfosBrevet(Cardinal ANumeroEleve);
  Cardinal InfosBrevetTrouveeOuCreee(Cardinal ANumeroEleve);
  [[nodiscard]] TRef<core::IResultat> ModifierRepasTableau(const TNumeros& ATableauEleves, model::params::TypeGenreRepasEleve ARepas,
                                                           bool AAjout, TOption AOption);
  void SupprimerCascades(Cardinal ANumeroEleve, const TEleve& AEleve);
};

}  // namespace services::product
