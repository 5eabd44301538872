#pragma once
// A student service that notes the whole-record writes it is asked for (and
// carries them out when told to) and
// refuses every other operation: the fake standing for the product's
// student service until it is built.
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/contracts/Contrats.h"

namespace model::contracts::essai {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class TFauxServiceEleve : public core::TObjetInterfacable, public virtual IServiceEleve {
 public:
  TFauxServiceEleve() : core::TObjetInterfacable(false) {}
  // (student, record written), in call order.
  std::vector<std::pair<core::Cardinal, model::assessment::TypeEleve>> Modifications;
  // Carries the write out, when set.
  std::function<void(core::Cardinal, const model::assessment::TypeEleve&)> Ecrire;
  [[nodiscard]] core::TRef<core::IResultat> Modifier(core::Cardinal ANumeroEleve, const TypeEleve& AEleve, bool) override {
    Modifications.emplace_back(ANumeroEleve, reinterpret_cast<const model::assessment::TypeEleve&>(AEleve));
    if (Ecrire) Ecrire(ANumeroEleve, Modifications.back().second);
    return {};
  }
  [[nodiscard]] core::TRef<core::IResultat> Creer(const core::String& ANom, const core::String& APrenom, core::TDateTime ADateNaissance, core::Cardinal ANumeroClasse, core::Cardinal& ANumeroCree) override { throw std::logic_error("not expected: Creer"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDossierMedical(core::Cardinal ANumeroEleve, core::Cardinal ANumeroDossierMedical) override { throw std::logic_error("not expected: ModifierDossierMedical"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierProvenance(core::Cardinal ANumeroEleve, core::Cardinal ANumeroProvenance) override { throw std::logic_error("not expected: ModifierProvenance"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierStatut(core::Cardinal ANumeroEleve, TypeGenreAnnee AGenreAnnee, core::Cardinal ANumeroStatut) override { throw std::logic_error("not expected: ModifierStatut"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierMotifDeSortie(core::Cardinal ANumeroEleve, core::Cardinal ANumeroMotifDeSortie) override { throw std::logic_error("not expected: ModifierMotifDeSortie"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNumeroRNE(core::Cardinal ANumeroEleve, const core::String& ANumeroRNE) override { throw std::logic_error("not expected: ModifierNumeroRNE"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateDebutScolarite(core::Cardinal ANumeroEleve, core::TDateTime ADateDebutScolarite, TypeGenreAnnee AGenreAnnee) override { throw std::logic_error("not expected: ModifierDateDebutScolarite"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateFinScolarite(core::Cardinal ANumeroEleve, core::TDateTime ADateFinScolarite, TypeGenreAnnee AGenreAnnee) override { throw std::logic_error("not expected: ModifierDateFinScolarite"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierIdentSconet(core::Cardinal ANumeroEleve, core::Cardinal AIdentSconet) override { throw std::logic_error("not expected: ModifierIdentSconet"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAdhesionTransport(core::Cardinal ANumeroEleve, bool AAdhesionTransportEleve) override { throw std::logic_error("not expected: ModifierAdhesionTransport"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierProvenanceTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroProvenance, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierProvenanceTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierStatutTableau(const core::TCardinalDynArray& ATableauEleves, TypeGenreAnnee AGenreAnnee, core::Cardinal ANumeroStatut, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierStatutTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierMotifDeSortieTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroMotifDeSortie, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierMotifDeSortieTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRepasMidiTableau(const core::TCardinalDynArray& ATableauEleves, bool AAjoutDeRepasMidi, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierRepasMidiTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRepasSoirTableau(const core::TCardinalDynArray& ATableauEleves, bool AAjoutDeRepasSoir, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierRepasSoirTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierSexeTableau(const core::TCardinalDynArray& ATableauEleves, bool ASexe, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierSexeTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAdhesionTransportTableau(const core::TCardinalDynArray& ATableauEleves, bool AAdhesionTransportEleve, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierAdhesionTransportTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNom(core::Cardinal ANumeroEleve, const core::String& ANom) override { throw std::logic_error("not expected: ModifierNom"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPrenom(core::Cardinal ANumeroEleve, const core::String& APrenom) override { throw std::logic_error("not expected: ModifierPrenom"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPrenom2(core::Cardinal ANumeroEleve, const core::String& APrenom2) override { throw std::logic_error("not expected: ModifierPrenom2"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPrenom3(core::Cardinal ANumeroEleve, const core::String& APrenom3) override { throw std::logic_error("not expected: ModifierPrenom3"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateNaissance(core::Cardinal ANumeroEleve, core::TDateTime ADateNaissance) override { throw std::logic_error("not expected: ModifierDateNaissance"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLieuNaissance(core::Cardinal ANumeroEleve, core::Cardinal ANumeroLieu) override { throw std::logic_error("not expected: ModifierLieuNaissance"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLieuNaissanceTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroLieu, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierLieuNaissanceTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNationalite(core::Cardinal ANumeroEleve, core::Cardinal ANumeroPays) override { throw std::logic_error("not expected: ModifierNationalite"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNationaliteTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroPays, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierNationaliteTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNumeroNational(core::Cardinal ANumeroEleve, const core::String& ANational) override { throw std::logic_error("not expected: ModifierNumeroNational"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRedoublantStatut(core::Cardinal ANumeroEleve, bool ARedoublant) override { throw std::logic_error("not expected: ModifierRedoublantStatut"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRedoublantStatutTableau(const core::TCardinalDynArray& ATableauEleves, bool ARedoublant, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierRedoublantStatutTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierSexe(core::Cardinal ANumeroEleve, bool ASexe) override { throw std::logic_error("not expected: ModifierSexe"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAdresse1(core::Cardinal ANumeroEleve, const core::String& AAdresse1) override { throw std::logic_error("not expected: ModifierAdresse1"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAdresse2(core::Cardinal ANumeroEleve, const core::String& AAdresse2) override { throw std::logic_error("not expected: ModifierAdresse2"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAdresse3(core::Cardinal ANumeroEleve, const core::String& AAdresse3) override { throw std::logic_error("not expected: ModifierAdresse3"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAdresse4(core::Cardinal ANumeroEleve, const core::String& AAdresse4) override { throw std::logic_error("not expected: ModifierAdresse4"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierCodePostal(core::Cardinal ANumeroEleve, const core::String& ACodePostal) override { throw std::logic_error("not expected: ModifierCodePostal"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierVille(core::Cardinal ANumeroEleve, const core::String& AVille) override { throw std::logic_error("not expected: ModifierVille"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPays(core::Cardinal ANumeroEleve, core::Cardinal ANumeroPays) override { throw std::logic_error("not expected: ModifierPays"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPaysTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroPays, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierPaysTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierEmail(core::Cardinal ANumeroEleve, const core::String& AEmail) override { throw std::logic_error("not expected: ModifierEmail"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierTelephonePortable(core::Cardinal ANumeroEleve, const core::String& ATelephonePortable) override { throw std::logic_error("not expected: ModifierTelephonePortable"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierIndicatifTelephonique(core::Cardinal ANumeroEleve, const core::String& AIndicatif) override { throw std::logic_error("not expected: ModifierIndicatifTelephonique"); }
  [[nodiscard]] core::TRef<core::IResultat> MettreAJourIndicatifsTelephonique(const core::String& AAncienIndicatif, const core::String& ANouvelIndicatif, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: MettreAJourIndicatifsTelephonique"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierSMSAutorise(core::Cardinal ANumeroEleve, bool ASMSAutorise) override { throw std::logic_error("not expected: ModifierSMSAutorise"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierSMSAutoriseTableau(const core::TCardinalDynArray& ATableauEleves, bool ASMSAutorise, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierSMSAutoriseTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierEmailAutorise(core::Cardinal ANumeroEleve, bool AEmailAutorise) override { throw std::logic_error("not expected: ModifierEmailAutorise"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierEmailAutoriseTableau(const core::TCardinalDynArray& ATableauEleves, bool AEmailAutorise, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierEmailAutoriseTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierOptionHistoireDesArts(core::Cardinal ANumeroEleve, bool AOptionHistoireDesArts) override { throw std::logic_error("not expected: ModifierOptionHistoireDesArts"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierOptionHistoireDesArtsTableau(const core::TCardinalDynArray& ATableauEleves, bool AOptionHistoireDesArts, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierOptionHistoireDesArtsTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDernierEtablissement(core::Cardinal ANumeroEleve, core::Cardinal ANumeroEtablissement) override { throw std::logic_error("not expected: ModifierDernierEtablissement"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDernierEtablissementTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroEtablissement, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierDernierEtablissementTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLogin(core::Cardinal ANumeroEleve, const core::String& ALogin) override { throw std::logic_error("not expected: ModifierLogin"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierMotDePasse(core::Cardinal ANumeroEleve, const core::String& AMotDePasse, bool AMasquerLeMot) override { throw std::logic_error("not expected: ModifierMotDePasse"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLoginENT(core::Cardinal ANumeroEleve, const core::String& ALoginENT) override { throw std::logic_error("not expected: ModifierLoginENT"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLoginCAS(core::Cardinal ANumeroEleve, const core::String& ALoginCAS) override { throw std::logic_error("not expected: ModifierLoginCAS"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateSortieEtablissement(core::Cardinal ANumeroEleve, core::TDateTime ADateSortieEtablissement, bool AForcerSortieALaDateDeLaDerniereNote, bool ARepercuterDateSortieAuxGroupesEtALaDernierClasse) override { throw std::logic_error("not expected: ModifierDateSortieEtablissement"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateSortieEtablissementTableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADateSortieEtablissement, bool ARepercuterDateSortieAuxGroupesEtALaDernierClasse, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierDateSortieEtablissementTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateEntreeEtablissement(core::Cardinal ANumeroEleve, core::TDateTime ADateEntreeEtablissement) override { throw std::logic_error("not expected: ModifierDateEntreeEtablissement"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateEntreeEtablissementTableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADateEntreeEtablissement, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierDateEntreeEtablissementTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRegimeEleve(core::Cardinal ANumeroEleve, core::Cardinal ANumeroRegimeEleve) override { throw std::logic_error("not expected: ModifierRegimeEleve"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRegimeTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroRegimeEleve, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierRegimeTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRegimeHebdomadaire(core::Cardinal ANumeroEleve, const TypeRepasEleve& ARegimeQuotidien) override { throw std::logic_error("not expected: ModifierRegimeHebdomadaire"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRegimeQuotidien(core::Cardinal ANumeroEleve, const TypeRepasEleve& ARegimeQuotidien, core::Cardinal ANumeroJour) override { throw std::logic_error("not expected: ModifierRegimeQuotidien"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierRegimeQuotidienTableau(const core::TCardinalDynArray& ATableauEleves, const TypeRepasEleve& ARegimeQuotidien, core::Cardinal ANumeroJour, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierRegimeQuotidienTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNumeroGEPEleve(core::Cardinal ANumeroEleve, const core::String& ANumeroEleveGEP) override { throw std::logic_error("not expected: ModifierNumeroGEPEleve"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierOptionLangueRegionaleA2(core::Cardinal ANumeroEleve, bool AOptionLangueRegionaleA2) override { throw std::logic_error("not expected: ModifierOptionLangueRegionaleA2"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierOptionLangueRegionaleA2Tableau(const core::TCardinalDynArray& ATableauEleves, bool AOptionLangueRegionaleA2, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierOptionLangueRegionaleA2Tableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAvisBrevet(core::Cardinal ANumeroEleve, TypeAvisBrevet AAvisBrevet) override { throw std::logic_error("not expected: ModifierAvisBrevet"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAvisBrevetTableau(const core::TCardinalDynArray& ATableauEleves, TypeAvisBrevet AAvisBrevet, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierAvisBrevetTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierEvaluationA2LangueRegionale(core::Cardinal ANumeroEleve, core::Cardinal AEvaluationA2LangueRegionale) override { throw std::logic_error("not expected: ModifierEvaluationA2LangueRegionale"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierEvaluationA2LangueRegionaleTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal AEvaluationA2LangueRegionale, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierEvaluationA2LangueRegionaleTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAppel(core::Cardinal ANumeroEleve, bool AAppel) override { throw std::logic_error("not expected: ModifierAppel"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAppelTableau(const core::TCardinalDynArray& ATableauEleves, bool AAppel, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierAppelTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNiveauASSR(core::Cardinal ANumeroEleve, TypeNiveauASSR ANiveauASSR) override { throw std::logic_error("not expected: ModifierNiveauASSR"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNiveauASSRTableau(const core::TCardinalDynArray& ATableauEleves, TypeNiveauASSR ANiveauASSR, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierNiveauASSRTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierExamenScolaire(core::Cardinal ANumeroEleve, core::Cardinal ANumeroExamenScolaire) override { throw std::logic_error("not expected: ModifierExamenScolaire"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierExamenScolaireTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroExamenScolaire, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierExamenScolaireTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAttributHistorique(core::Cardinal ANumeroEleve, bool AHistorique) override { throw std::logic_error("not expected: ModifierAttributHistorique"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierMEFAnneePrecedente(core::Cardinal ANumeroEleve, core::Cardinal ANumeroMEF) override { throw std::logic_error("not expected: ModifierMEFAnneePrecedente"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierMEFAnneePrecedenteTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroMEF, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierMEFAnneePrecedenteTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierMEFPourLAnnee(core::Cardinal ANumeroEleve, core::Cardinal ANumeroMEF, TypeGenreAnnee AAnnee) override { throw std::logic_error("not expected: ModifierMEFPourLAnnee"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierMEFPourLAnneeTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroMEF, TypeGenreAnnee AAnnee, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierMEFPourLAnneeTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierClasseAnneePrecedente(core::Cardinal ANumeroEleve, const core::String& AClasse) override { throw std::logic_error("not expected: ModifierClasseAnneePrecedente"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierClasseAnneePrecedenteTableau(const core::TCardinalDynArray& ATableauEleves, const core::String& AClasse, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierClasseAnneePrecedenteTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierEtablissementAnneePrecedente(core::Cardinal ANumeroEleve, core::Cardinal ANumeroEtablissement) override { throw std::logic_error("not expected: ModifierEtablissementAnneePrecedente"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierEtablissementAnneePrecedenteTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroEtablissement, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierEtablissementAnneePrecedenteTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLoginENTTableau(const core::TCardinalDynArray& ATableauEleves, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierLoginENTTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierASSR1(core::Cardinal ANumeroEleve, TypeEtatAttestation AASSR1) override { throw std::logic_error("not expected: ModifierASSR1"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierASSR1Tableau(const core::TCardinalDynArray& ATableauEleves, TypeEtatAttestation AASSR1, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierASSR1Tableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateASSR1(core::Cardinal ANumeroEleve, core::TDateTime ADateASSR1) override { throw std::logic_error("not expected: ModifierDateASSR1"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateASSR1Tableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADateASSR1, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierDateASSR1Tableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierASSR2(core::Cardinal ANumeroEleve, TypeEtatAttestation AASSR2) override { throw std::logic_error("not expected: ModifierASSR2"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierASSR2Tableau(const core::TCardinalDynArray& ATableauEleves, TypeEtatAttestation AASSR2, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierASSR2Tableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateASSR2(core::Cardinal ANumeroEleve, core::TDateTime ADateASSR2) override { throw std::logic_error("not expected: ModifierDateASSR2"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateASSR2Tableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADateASSR2, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierDateASSR2Tableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPSC1(core::Cardinal ANumeroEleve, TypeEtatAttestation APSC1) override { throw std::logic_error("not expected: ModifierPSC1"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPSC1Tableau(const core::TCardinalDynArray& ATableauEleves, TypeEtatAttestation APSC1, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierPSC1Tableau"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDatePSC1(core::Cardinal ANumeroEleve, core::TDateTime ADatePSC1) override { throw std::logic_error("not expected: ModifierDatePSC1"); }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDatePSC1Tableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADatePSC1, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: ModifierDatePSC1Tableau"); }
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(core::Cardinal ANumeroEleve) override { throw std::logic_error("not expected: Supprimer"); }
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauEleves, objectdb::TypeOptionOperationTableau AOption) override { throw std::logic_error("not expected: SupprimerTableau"); }
  [[nodiscard]] core::TRef<core::IResultat> RemplirTableauSansPhoto(core::TCardinalDynArray& ATableauEleves) override { throw std::logic_error("not expected: RemplirTableauSansPhoto"); }
  void ReserverIdentSconetSiNonAttribue(core::Cardinal ANumeroEleve, core::Cardinal& AIdentSconetTrouve) override { throw std::logic_error("not expected: ReserverIdentSconetSiNonAttribue"); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceEleve>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

}  // namespace model::contracts::essai
