#pragma once
// The guardians' service: every write to the guardian table, and the rows a
// guardian owns (one contact row, the product login, the regional
// workspace's login and the CAS login) created, changed and destroyed with
// it. Logins and passwords arrive as the hexadecimal text of their encoded
// bytes, refused before anything is read when malformed; none is returned.
//
// Two guardians may not share name, first names, civility and first
// address line: creations and ModifierAdresse1 refuse that with
// "Modification impossible". Deleting a guardian removes his student links,
// his web statistics and news audiences, lets the letter and SMS services
// forget him, then destroys his row, his contact row and his three login
// rows in the same transaction: a deleted guardian keeps no login.
//
// A login row the guardian stops naming through ModifierSurModele goes in
// the same transaction when nothing else names it: left behind, it would
// keep a working login and password.
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_Responsable.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

class TServiceResponsable : public TServiceMarvixDe<mc::IServiceResponsable> {
 public:
  using TServiceMarvixDe<mc::IServiceResponsable>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TRes = TRef<core::IResultat>;

  model::shared::TXiResponsable& Table() const { return *BaseQdr(FBaseXiQDR).XiResponsable(); }

  TRes Creer(const String& ANom, const String& APrenoms, const String& AAdresse1, Cardinal ANumeroCivilite,
             Cardinal& ANumeroCree) override;
  TRes CreerAvecInfosComplet(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                             Cardinal ANumeroCivilite, bool AEstExtrait, Cardinal ANumeroProfession,
                             Cardinal AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
                             Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                             Cardinal ANbEnfantsEtablissement, const mc::TypeCoordonnees& ACoordonnees,
                             const mc::TypeAuthentifiant& AAuthentifiant, const mc::TypeAuthentifiant& AAuthentifiantENT,
                             Cardinal& ANumeroCree) override;
  TRes CreerAvecInfosCompletAuthDefaut(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                                       Cardinal ANumeroCivilite, bool AEstExtrait, Cardinal ANumeroProfession,
                                       Cardinal AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
                                       Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                                       Cardinal ANbEnfantsEtablissement, const mc::TypeCoordonnees& ACoordonnees,
                                       Cardinal& ANumeroCree) override;
  // A login number of the model that names no row keeps the stored one.
  TRes ModifierSurModele(Cardinal ANumeroResponsable, const mc::TypeResponsable& AResponsable) override;
  TRes ModifierSurModeleAvecCoordonnees(Cardinal ANumeroResponsable, const mc::TypeResponsable& AResponsable,
                                        const mc::TypeCoordonnees& ACoordonnees) override;
  TRes ModifierNom(Cardinal ANumeroResponsable, const String& ANom) override;
  TRes ModifierPrenoms(Cardinal ANumeroResponsable, const String& APrenoms) override;
  TRes ModifierCivilite(Cardinal ANumeroResponsable, Cardinal ANumeroCivilite) override;
  TRes ModifierCiviliteTableau(const TNumeros& ATableauResponsables, Cardinal ANumeroCivilite, TOption AOption) override;
  TRes ModifierAdresse1(Cardinal ANumeroResponsable, const String& AAdresse1) override;
  TRes ModifierAdresse2(Cardinal ANumeroResponsable, const String& AAdresse2) override;
  TRes ModifierAdresse3(Cardinal ANumeroResponsable, const String& AAdresse3) override;
  TRes ModifierAdresse4(Cardinal ANumeroResponsable, const String& AAdresse4) override;
  TRes ModifierCodePostal(Cardinal ANumeroResponsable, const String& ACodePostal) override;
  // Without contact row, one is made holding only the value.
  TRes ModifierVille(Cardinal ANumeroResponsable, Cardinal ANumeroVille) override;
  TRes ModifierPays(Cardinal ANumeroResponsable, Cardinal ANumeroPays) override;
  TRes ModifierEmail(Cardinal ANumeroResponsable, const String& AEmail) override;
  TRes ModifierTelephoneFixe(Cardinal ANumeroResponsable, const String& ATelephoneFixe) override;
  // The number and the dialling code change apart, each keeping the other.
  TRes ModifierTelephonePortable(Cardinal ANumeroResponsable, const String& ATelephonePortable) override;
  TRes ModifierIndicatif(Cardinal ANumeroResponsable, const String& AAIndicatif) override;
  TRes ModifierTelephoneBureau(Cardinal ANumeroResponsable, const String& ATelephoneBureau) override;
  // "Modification impossible" without product login row.
  TRes ModifierLogin(Cardinal ANumeroResponsable, const String& ALogin) override;
  TRes ModifierLoginSelonModeTableau(const TNumeros& ATableauResponsables, mc::TypeModeCalculLogin AMode,
                                     TOption AOption) override;
  // Nothing written, and no error, without product login row.
  TRes ModifierMotDePasse(Cardinal ANumeroResponsable, const String& AMotDePasse, bool AMasquerMotDePasse) override;
  TRes ModifierMotDePasseAleatoireTableau(const TNumeros& ATableauResponsables, TOption AOption) override;
  TRes ModifierLoginENT(Cardinal ANumeroResponsable, const String& ALoginENT) override;
  // Without CAS row, one is made holding the login.
  TRes ModifierLoginCAS(Cardinal ANumeroResponsable, const String& ALoginCAS) override;
  TRes ModifierSituation(Cardinal ANumeroResponsable, Cardinal ANumeroSituation) override;
  TRes ModifierSituationTableau(const TNumeros& ATableauResponsables, Cardinal ANumeroSituation,
                                TOption AOption) override;
  TRes ModifierProfession(Cardinal ANumeroResponsable, Cardinal ANumeroProfession) override;
  TRes ModifierProfessionTableau(const TNumeros& ATableauResponsables, Cardinal ANumeroProfession,
                                 TOption AOption) override;
  TRes ModifierAutorisationEmail(Cardinal ANumeroResponsable, bool AAutorisationEmail) override;
  TRes ModifierAutorisationEmailTableau(const TNumeros& ATableauResponsables, bool AAutorisationEmail,
                                        TOption AOption) override;
  TRes ModifierAutorisationSMS(Cardinal ANumeroResponsable, bool AAutorisationSMS) override;
  TRes ModifierAutorisationSMSTableau(const TNumeros& ATableauResponsables, bool AAutorisationSMS,
                                      TOption AOption) override;
  TRes ModifierAutorisationCourrierPapier(Cardinal ANumeroResponsable, bool AAutorisationCourrierPapier) override;
  TRes ModifierAutorisationCourrierPapierTableau(const TNumeros& ATableauResponsables, bool AAutorisationCourrierPapier,
                                                 TOption AOption) override;
  TRes ModifierIdentSconet(Cardinal ANumeroResponsable, Cardinal AIdentSconet) override;
  TRes ModifierAdressePrivee(Cardinal ANumeroResponsable, bool AAdressePrivee) override;
  TRes ModifierNbEnfantsACharge(Cardinal ANumeroResponsable, Cardinal ANbEnfantsACharge) override;
  TRes ModifierNbEnfantsSecondDegre(Cardinal ANumeroResponsable, Cardinal ANbEnfantsSecondDegre) override;
  TRes ModifierNbEnfantsEtablissement(Cardinal ANumeroResponsable, Cardinal ANbEnfantsEtablissement) override;
  // The guardians who may receive SMS: a first legal guardian of a current
  // student with a mobile number, or a second one with a mobile number when
  // the student has no first one or the first lives elsewhere. Every other
  // guardian loses the permission.
  TRes ReinitialiserDestinatairesSMS() override;
  TRes AffecterAuthentifiantParDefaut(Cardinal ANumeroResponsable) override;
  TRes AffecterAuthentifiantENTParDefaut(Cardinal ANumeroResponsable) override;
  // The reference goes to 0; the former CAS row stays (the login service,
  // which calls this just before destroying that row, deletes it).
  TRes AffecterAuthentifiantCASParDefaut(Cardinal ANumeroResponsable) override;
  TRes ModifierAuthentifiant(Cardinal ANumeroResponsable, const mc::TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  TRes ModifierAuthentifiantENT(Cardinal ANumeroResponsable, const mc::TypeAuthentifiant& AAuthentifiantENT,
                                bool AActualiserDate) override;
  TRes ModifierAuthentifiantCAS(Cardinal ANumeroResponsable, const mc::TypeAuthentifiant& AAuthentifiantCAS,
                                bool AActualiserDate) override;
  TRes ModifierCoordonnees(Cardinal ANumeroResponsable, Cardinal ANumeroCoordonnees, bool AAvecSuppression) override;
  TRes ModifierEstDelegue(Cardinal ANumeroResponsable, bool AEstDelegue) override;
  // Only failures carrying a result are recorded: any other ends the array.
  TRes ModifierEstDelegueTableau(const TNumeros& ATableauResponsables, bool AEstDelegue, TOption AOption) override;
  TRes ModifierDestinataireInfosGenerales(Cardinal ANumeroResponsable, bool ADestinataireInfosGenerales) override;
  TRes ModifierDestinataireInfosGeneralesTableau(const TNumeros& ATableauResponsables, bool ADestinataireInfosGenerales,
                                                 TOption AOption) override;
  TRes EnleverContraintesDelegue(Cardinal ANumeroResponsable, bool ALaisserDansAnciensConseils) override;
  // A delegate losing the status is deleted when every guardian of the
  // table is a delegate and the guardians are not managed by student.
  TRes ChangerStatutDelegue(Cardinal ANumeroResponsable, bool AEstDelegue, bool AGestionParEleve,
                            bool ALaisserDansAnciensConseils) override;
  TRes ChangerStatutDelegueTableau(const TNumeros& ATableauResponsables, bool AEstDelegue, bool AGestionParEleve,
                                   bool ALaisserDansAnciensConseils, TOption AOption) override;
  // The registry's identifier, or a free one (then reserved in its
  // translated form), or 4294967295 when none was found.
  void ReserverIdentSconetSiNonAttribue(Cardinal ANumeroResponsable, Cardinal& AIdentSconetTrouve) override;
  TRes ModifierPaysTableau(const TNumeros& ATableauResponsables, Cardinal ANumeroPays, TOption AOption) override;
  TRes ModifierIndicatifTableau(const TNumeros& ATableauResponsables, const String& AAIndicatif,
                                TOption AOption) override;
  TRes ModifierLoginENTTableau(const TNumeros& ATableauResponsables, TOption AOption) override;
  TRes SupprimerNonDeleguesSansEleve(TOption AOption) override;
  TRes Supprimer(Cardinal ANumeroResponsable) override;
  TRes SupprimerTableau(const TNumeros& ATableauResponsables, TOption AOption) override;

 private:
  using TResp = model::shared::TypeResponsable;
  using TAuth = model::shared::TypeAuthentifiant;
  // The list through which the base is served (the service's own when the
  // base has none).
  const objectdb::TListeProxiesServicesInvocables& ListeBase() const;
  void VerifierUniciteResponsable(const TResp& AResponsable, const String& AAdresse1, Cardinal AExclu);
  void VerifierUniciteResponsableSurCoordonnees(const TResp& AResponsable, Cardinal AExclu);
  TAuth ConstruireAuthentifiantParDefaut(const String& ANom, const String& APrenoms);
  TAuth ConstruireAuthentifiantENTParDefaut();
  void CompleterAuthentifiantsParDefaut(TResp& AResponsable);
  Cardinal TerminerCreationResponsable(TResp& AResponsable);
  TResp NouveauResponsable(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                           Cardinal ANumeroCivilite, bool AEstExtrait, Cardinal ANumeroProfession,
                           Cardinal AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
                           Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                           Cardinal ANbEnfantsEtablissement);
  void ModifierLoginCrypte(Cardinal ANumero, Cardinal TResp::*AChamp, const core::TypeLoginCrypte& ALogin);
  void ModifierMotDePasseCrypte(Cardinal ANumero, const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquer);
  void RemplacerAuthentifiant(Cardinal ANumero, Cardinal TResp::*AChamp, const mc::TypeAuthentifiant& A,
                              bool AActualiserDate);
  template <class F>
  TRes ModifierContact(Cardinal ANumero, F&& AChamp);
  TRes ModifierPortable(Cardinal ANumero, String model::shared::TypeTelephonePortable::*AMoitie,
                        const String& AValeur);
};

}  // namespace services::shared
