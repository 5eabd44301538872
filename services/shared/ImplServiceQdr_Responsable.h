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

  [[nodiscard]] TRes Creer(const String& ANom, const String& APrenoms, const String& AAdresse1, Cardinal ANumeroCivilite,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes CreerAvecInfosComplet(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                                           Cardinal ANumeroCivilite, bool AEstExtrait, Cardinal ANumeroProfession,
                                           Cardinal AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
                                           Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                                           Cardinal ANbEnfantsEtablissement, const mc::TypeCoordonnees& ACoordonnees,
                                           const mc::TypeAuthentifiant& AAuthentifiant, const mc::TypeAuthentifiant& AAuthentifiantENT,
                                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes CreerAvecInfosCompletAuthDefaut(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                                                     Cardinal ANumeroCivilite, bool AEstExtrait, Cardinal ANumeroProfession,
                                                     Cardinal AIdentSconet, bool AEstDelegue, bool ADestinataireInfosGenerales,
                                                     Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                                                     Cardinal ANbEnfantsEtablissement, const mc::TypeCoordonnees& ACoordonnees,
                                                     Cardinal& ANumeroCree) override;
  // A login number of the model that names no row keeps the stored one.
  [[nodiscard]] TRes ModifierSurModele(Cardinal ANumeroResponsable, const mc::TypeResponsable& AResponsable) override;
  [[nodiscard]] TRes ModifierSurModeleAvecCoordonnees(Cardinal ANumeroResponsable, const mc::TypeResponsable& AResponsable,
                                                      const mc::TypeCoordonnees& ACoordonnees) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroResponsable, const String& ANom) override;
  [[nodiscard]] TRes ModifierPrenoms(Cardinal ANumeroResponsable, const String& APrenoms) override;
  [[nodiscard]] TRes ModifierCivilite(Cardinal ANumeroResponsable, Cardinal ANumeroCivilite) override;
  [[nodiscard]] TRes ModifierCiviliteTableau(const TNumeros& ATableauResponsables, Cardinal ANumeroCivilite, TOption AOption) override;
  [[nodiscard]] TRes ModifierAdresse1(Cardinal ANumeroResponsable, const String& AAdresse1) override;
  [[nodiscard]] TRes ModifierAdresse2(Cardinal ANumeroResponsable, const String& AAdresse2) override;
  [[nodiscard]] TRes ModifierAdresse3(Cardinal ANumeroResponsable, const String& AAdresse3) override;
  [[nodiscard]] TRes ModifierAdresse4(Cardinal ANumeroResponsable, const String& AAdresse4) override;
  [[nodiscard]] TRes ModifierCodePostal(Cardinal ANumeroResponsable, const String& ACodePostal) override;
  // Without contact row, one is made holding only the value.
  [[nodiscard]] TRes ModifierVille(Cardinal ANumeroResponsable, Cardinal ANumeroVille) override;
  [[nodiscard]] TRes ModifierPays(Cardinal ANumeroResponsable, Cardinal ANumeroPays) override;
  [[nodiscard]] TRes ModifierEmail(Cardinal ANumeroResponsable, const String& AEmail) override;
  [[nodiscard]] TRes ModifierTelephoneFixe(Cardinal ANumeroResponsable, const String& ATelephoneFixe) override;
  // The number and the dialling code change apart, each keeping the other.
  [[nodiscard]] TRes ModifierTelephonePortable(Cardinal ANumeroResponsable, const String& ATelephonePortable) override;
  [[nodiscard]] TRes ModifierIndicatif(Cardinal ANumeroResponsable, const String& AAIndicatif) override;
  [[nodiscard]] TRes ModifierTelephoneBureau(Cardinal ANumeroResponsable, const String& ATelephoneBureau) override;
  // "Modification impossible" without product login row.
  [[nodiscard]] TRes ModifierLogin(Cardinal ANumeroResponsable, const String& ALogin) override;
  [[nodiscard]] TRes ModifierLoginSelonModeTableau(const TNumeros& ATableauResponsables, mc::TypeModeCalculLogin AMode,
                                                   TOption AOption) override;
  // Nothing written, and no error, without product login row.
  [[nodiscard]] TRes ModifierMotDePasse(Cardinal ANumeroResponsable, const String& AMotDePasse, bool AMasquerMotDePasse) override;
  [[nodiscard]] TRes ModifierMotDePasseAleatoireTableau(const TNumeros& ATableauResponsables, TOption AOption) override;
  [[nodiscard]] TRes ModifierLoginENT(Cardinal ANumeroResponsable, const String& ALoginENT) override;
  // Without CAS row, one is made holding the login.
  [[nodiscard]] TRes ModifierLoginCAS(Cardinal ANumeroResponsable, const String& ALoginCAS) override;
  [[nodiscard]] TRes ModifierSituation(Cardinal ANumeroResponsable, Cardinal ANumeroSituation) override;
  [[nodiscard]] TRes ModifierSituationTableau(const TNumeros& ATableauResponsables, Cardinal ANumeroSituation,
                                              TOption AOption) override;
  [[nodiscard]] TRes ModifierProfession(Cardinal ANumeroResponsable, Cardinal ANumeroProfession) override;
  [[nodiscard]] TRes ModifierProfessionTableau(const TNumeros& ATableauResponsables, Cardinal ANumeroProfession,
                                               TOption AOption) override;
  [[nodiscard]] TRes ModifierAutorisationEmail(Cardinal ANumeroResponsable, bool AAutorisationEmail) override;
  [[nodiscard]] TRes ModifierAutorisationEmailTableau(const TNumeros& ATableauResponsables, bool AAutorisationEmail,
                                                      TOption AOption) override;
  [[nodiscard]] TRes ModifierAutorisationSMS(Cardinal ANumeroResponsable, bool AAutorisationSMS) override;
  [[nodiscard]] TRes ModifierAutorisationSMSTableau(const TNumeros& ATableauResponsables, bool AAutorisationSMS,
                                                    TOption AOption) override;
  [[nodiscard]] TRes ModifierAutorisationCourrierPapier(Cardinal ANumeroResponsable, bool AAutorisationCourrierPapier) override;
  [[nodiscard]] TRes ModifierAutorisationCourrierPapierTableau(const TNumeros& ATableauResponsables, bool AAutorisationCourrierPapier,
                                                               TOption AOption) override;
  [[nodiscard]] TRes ModifierIdentSconet(Cardinal ANumeroResponsable, Cardinal AIdentSconet) override;
  [[nodiscard]] TRes ModifierAdressePrivee(Cardinal ANumeroResponsable, bool AAdressePrivee) override;
  [[nodiscard]] TRes ModifierNbEnfantsACharge(Cardinal ANumeroResponsable, Cardinal ANbEnfantsACharge) override;
  [[nodiscard]] TRes ModifierNbEnfantsSecondDegre(Cardinal ANumeroResponsable, Cardinal ANbEnfantsSecondDegre) override;
  [[nodiscard]] TRes ModifierNbEnfantsEtablissement(Cardinal ANumeroResponsable, Cardinal ANbEnfantsEtablissement) override;
  // The guardians who may receive SMS: a first legal guardian of a current
  // student with a mobile number, or a second one with a mobile number when
  // the student has no first one or the first lives elsewhere. Every other
  // guardian loses the permission.
  [[nodiscard]] TRes ReinitialiserDestinatairesSMS() override;
  [[nodiscard]] TRes AffecterAuthentifiantParDefaut(Cardinal ANumeroResponsable) override;
  [[nodiscard]] TRes AffecterAuthentifiantENTParDefaut(Cardinal ANumeroResponsable) override;
  // The reference goes to 0; the former CAS row stays (the login service,
  // which calls this just before destroying that row, deletes it).
  [[nodiscard]] TRes AffecterAuthentifiantCASParDefaut(Cardinal ANumeroResponsable) override;
  [[nodiscard]] TRes ModifierAuthentifiant(Cardinal ANumeroResponsable, const mc::TypeAuthentifiant& AAuthentifiant,
                                           bool AActualiserDate) override;
  [[nodiscard]] TRes ModifierAuthentifiantENT(Cardinal ANumeroResponsable, const mc::TypeAuthentifiant& AAuthentifiantENT,
                                              bool AActualiserDate) override;
  [[nodiscard]] TRes ModifierAuthentifiantCAS(Cardinal ANumeroResponsable, const mc::TypeAuthentifiant& AAuthentifiantCAS,
                                              bool AActualiserDate) override;
  [[nodiscard]] TRes ModifierCoordonnees(Cardinal ANumeroResponsable, Cardinal ANumeroCoordonnees, bool AAvecSuppression) override;
  [[nodiscard]] TRes ModifierEstDelegue(Cardinal ANumeroResponsable, bool AEstDelegue) override;
  // Only failures carrying a result are recorded: any other ends the array.
  [[nodiscard]] TRes ModifierEstDelegueTableau(const TNumeros& ATableauResponsables, bool AEstDelegue, TOption AOption) override;
  [[nodiscard]] TRes ModifierDestinataireInfosGenerales(Cardinal ANumeroResponsable, bool ADestinataireInfosGenerales) override;
  [[nodiscard]] TRes ModifierDestinataireInfosGeneralesTableau(const TNumeros& ATableauResponsables, bool ADestinataireInfosGenerales,
                                                               TOption AOption) override;
  [[nodiscard]] TRes EnleverContraintesDelegue(Cardinal ANumeroResponsable, bool ALaisserDansAnciensConseils) override;
  // A delegate losing the status is deleted when every guardian of the
  // table is a delegate and the guardians are not managed by student.
  [[nodiscard]] TRes ChangerStatutDelegue(Cardinal ANumeroResponsable, bool AEstDelegue, bool AGestionParEleve,
                                          bool ALaisserDansAnciensConseils) override;
  [[nodiscard]] TRes ChangerStatutDelegueTableau(const TNumeros& ATableauResponsables, bool AEstDelegue, bool AGestionParEleve,
                                                 bool ALaisserDansAnciensConseils, TOption AOption) override;
  // The registry's identifier, or a free one (then reserved in its
  // translated form), or 4294967295 when none was found.
  void ReserverIdentSconetSiNonAttribue(Cardinal ANumeroResponsable, Cardinal& AIdentSconetTrouve) override;
  [[nodiscard]] TRes ModifierPaysTableau(const TNumeros& ATableauResponsables, Cardinal ANumeroPays, TOption AOption) override;
  [[nodiscard]] TRes ModifierIndicatifTableau(const TNumeros& ATableauResponsables, const String& AAIndicatif,
                                              TOption AOption) override;
  [[nodiscard]] TRes ModifierLoginENTTableau(const TNumeros& ATableauResponsables, TOption AOption) override;
  [[nodiscard]] TRes SupprimerNonDeleguesSansEleve(TOption AOption) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroResponsable) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauResponsables, TOption AOption) override;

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
  [[nodiscard]] TRes ModifierContact(Cardinal ANumero, F&& AChamp);
  [[nodiscard]] TRes ModifierPortable(Cardinal ANumero, String model::shared::TypeTelephonePortable::*AMoitie,
                                      const String& AValeur);
};

}  // namespace services::shared
