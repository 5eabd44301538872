#pragma once
// Students, present and former: identity, birth, address and contact, the
// previous and current school year, entry and exit, the national
// attestations, the web account (three encoded logins and the encoded
// password) and the weekly canteen regime. Most tables about a student
// refer to its rows by article number.
//
// Logins and the password stay encoded: the table stores, copies and
// compares them (the login type's own comparison orders indexes 8, 9 and
// 11) and reads a clear value only to tell whether a CAS login is empty.
// Index 11 (LoginCAS) is unique for non-empty logins only.
//
// The place table is typed as any client-server table: its module sits in
// a library above this one (model/schoollife), and the reference is
// nullable, so a base without it still works.
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/Type_Eleve.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_StatutEleve.h"

namespace model::assessment {

using model::shared::TypeChaineCourte25;
using model::shared::TypeTelephonePortable;
using objectdb::TypeModeIndexation;

struct TypeEleve {
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  String Prenom2;
  String Prenom3;
  String NumeroNational;
  TypeInfoNaissance InfoNaissance;
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  String Ville;
  Cardinal NumeroPays = 0;
  String Email;
  TypeTelephonePortable TelephonePortable;
  bool SMSAutorise = false;
  bool EmailAutorise = false;
  bool OptionHistoireDesArts = false;
  TypeInfoAnnees InfoAnnees{};
  TDateTime DateEntreeEtablissement = 0;
  TDateTime DateSortieEtablissement = 0;
  String ClasseAnneePrecedente;
  Cardinal DernierEtablissement = 0;
  TypeInfoParents InfoParents;
  Cardinal NumEleveGEP = 0;
  bool EstExportePostBac = false;
  bool EstExtrait = false;
  bool Appel = false;
  bool Historique = false;
  Cardinal NumeroExamenScolaire = 0;
  bool OptionLangueRegionaleA2 = false;
  String NumeroRNE;
  core::TypeLoginCrypte Login;
  core::TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP = false;
  core::TypeLoginCrypte LoginENT;
  core::TypeLoginCrypte LoginCAS;
  TypeRegimeHebdomadaire RegimeHebdomadaire{};
  Cardinal NumeroDossierMedical = 0;
  Cardinal NumeroProvenance = 0;
  Cardinal NumeroMotifDeSortie = 0;
  bool AdhesionTransport = false;
  Cardinal IdentSconet = 0;
  TypeEtatAttestation ASSR1 = TypeEtatAttestation::ATT_NonRempli;
  TDateTime DateASSR1 = 0;
  TypeEtatAttestation ASSR2 = TypeEtatAttestation::ATT_NonRempli;
  TDateTime DateASSR2 = 0;
  TypeEtatAttestation PSC1 = TypeEtatAttestation::ATT_NonRempli;
  TDateTime DatePSC1 = 0;
};
// Written out by hand: the row has more fields than the record macro takes.
const core::TDescriptionType& QuorvelDescriptionDe(TypeEleve*);

class TXiEleve_Base : public TXiConvention<TypeEleve> {
 public:
  TXiEleve_Base(model::shared::TXiDossierMedical* ATableDossierMedical,
                model::shared::TXiEtablissement* ATableEtablissement,
                model::shared::TXiExamenScolaire* ATableExamenScolaire, objectdb::TXiClientServeur_* ATableLieu,
                model::shared::TXiMEF* ATableMEF, model::shared::TXiMotifDeSortie* ATableMotifDeSortie,
                model::shared::TXiPays* ATablePays, model::shared::TXiProvenance* ATableProvenance,
                model::shared::TXiRegimeEleve* ATableRegimeEleve, model::shared::TXiStatutEleve* ATableStatutEleve)
      : FTableDossierMedical(ATableDossierMedical),
        FTableEtablissement(ATableEtablissement),
        FTableExamenScolaire(ATableExamenScolaire),
        FTableLieu(ATableLieu),
        FTableMEF(ATableMEF),
        FTableMotifDeSortie(ATableMotifDeSortie),
        FTablePays(ATablePays),
        FTableProvenance(ATableProvenance),
        FTableRegimeEleve(ATableRegimeEleve),
        FTableStatutEleve(ATableStatutEleve) {}

  void InitialiserReferencement() override;

  // The exact key of index 2 (names case ignored, accents significant).
  Cardinal NumeroArticleDeNomPrenomEtInfoNaissance(const TypeChaineCourte25& ANom, const TypeChaineCourte25& APrenom,
                                                  TDateTime ADateNaissance);
  // 0 at once for the empty login.
  Cardinal NumeroArticleDeLoginCAS(const core::TypeLoginCrypte& ALoginCAS);

  // Walks in article-number order; 0 lists the empty references.
  TCardinalDynArray NumerosArticlesDeDossierMedicalNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEleve::NumeroDossierMedical, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeDernierEtablissementNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEleve::DernierEtablissement, ANumero);
  }
  TCardinalDynArray NumerosArticlesDExamenScolaireNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEleve::NumeroExamenScolaire, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeMotifDeSortieNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEleve::NumeroMotifDeSortie, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePaysNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEleve::NumeroPays, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProvenanceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEleve::NumeroProvenance, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLieuNaissanceNumero(Cardinal ANumero) {
    return NumerosArticlesDeNaissance(&TypeInfoNaissance::NumeroLieu, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePaysNatNumero(Cardinal ANumero) {
    return NumerosArticlesDeNaissance(&TypeInfoNaissance::NumeroPaysNat, ANumero);
  }
  // A row matches when the entry of one of the year kinds holds the number; it is listed once.
  TCardinalDynArray NumerosArticlesDEtablissementNumero(Cardinal ANumero, TypeGenresAnnees AGenres) {
    return NumerosArticlesDAnnees(&TypeInfoAnnee::NumeroEtablissement, ANumero, AGenres);
  }
  TCardinalDynArray NumerosArticlesDeMEFNumero(Cardinal ANumero, TypeGenresAnnees AGenres) {
    return NumerosArticlesDAnnees(&TypeInfoAnnee::NumeroMEF, ANumero, AGenres);
  }
  TCardinalDynArray NumerosArticlesDeRegimeNumero(Cardinal ANumero, TypeGenresAnnees AGenres) {
    return NumerosArticlesDAnnees(&TypeInfoAnnee::NumeroRegime, ANumero, AGenres);
  }
  TCardinalDynArray NumerosArticlesDeStatutEleveNumero(Cardinal ANumero, TypeGenresAnnees AGenres) {
    return NumerosArticlesDAnnees(&TypeInfoAnnee::NumeroStatutEleve, ANumero, AGenres);
  }

  TIndex IndexParNomPrenomEtInfoNaissance() const { return FIndexParNomPrenomEtInfoNaissance; }
  TIndex IndexParNumEleveGEPEtRNE() const { return FIndexParNumEleveGEPEtRNE; }
  TIndex IndexParEstExportePostBacNomEtPrenom() const { return FIndexParEstExportePostBacNomEtPrenom; }
  TIndex IndexParEstExtraitNomEtPrenom() const { return FIndexParEstExtraitNomEtPrenom; }
  TIndex IndexParNumeroNational() const { return FIndexParNumeroNational; }
  TIndex IndexParHistorique() const { return FIndexParHistorique; }
  TIndex IndexParLoginENT() const { return FIndexParLoginENT; }
  TIndex IndexParLogin() const { return FIndexParLogin; }
  TIndex IndexParIdentSconet() const { return FIndexParIdentSconet; }
  TIndex IndexParLoginCAS() const { return FIndexParLoginCAS; }

  // The mode of a row in index 11.
  virtual TypeModeIndexation FiltreLoginCAS(const TypeEleve& AEleve) const = 0;

 protected:
  template <class P>
  TCardinalDynArray NumerosArticlesOu(P APredicat) const {
    TCardinalDynArray r;
    for (Cardinal n : *this)
      if (APredicat(*Lire(n))) r.push_back(n);
    return r;
  }
  TCardinalDynArray NumerosArticlesDeNaissance(Cardinal TypeInfoNaissance::*AChamp, Cardinal ANumero) const {
    return NumerosArticlesOu([&](const TypeEleve& e) { return e.InfoNaissance.*AChamp == ANumero; });
  }
  TCardinalDynArray NumerosArticlesDAnnees(Cardinal TypeInfoAnnee::*AChamp, Cardinal ANumero,
                                          TypeGenresAnnees AGenres) const;

  // Owned by the base.
  model::shared::TXiDossierMedical* FTableDossierMedical;
  model::shared::TXiEtablissement* FTableEtablissement;
  model::shared::TXiExamenScolaire* FTableExamenScolaire;
  objectdb::TXiClientServeur_* FTableLieu;
  model::shared::TXiMEF* FTableMEF;
  model::shared::TXiMotifDeSortie* FTableMotifDeSortie;
  model::shared::TXiPays* FTablePays;
  model::shared::TXiProvenance* FTableProvenance;
  model::shared::TXiRegimeEleve* FTableRegimeEleve;
  model::shared::TXiStatutEleve* FTableStatutEleve;

  TIndex FIndexParNomPrenomEtInfoNaissance =
      CreerIndexSuivant(Unique, {u"Nom", u"Prenom", u"InfoNaissance.Date"});                              // 2
  TIndex FIndexParNumEleveGEPEtRNE = CreerIndexSuivant(NonUnique, {u"NumEleveGEP", u"NumeroRNE"});         // 3
  TIndex FIndexParEstExportePostBacNomEtPrenom =
      CreerIndexSuivant(NonUnique, {u"!EstExportePostBac", u"Nom", u"Prenom"});                           // 4
  TIndex FIndexParEstExtraitNomEtPrenom = CreerIndexSuivant(NonUnique, {u"!EstExtrait", u"Nom", u"Prenom"});  // 5
  TIndex FIndexParNumeroNational = CreerIndexSuivant(NonUnique, {u"NumeroNational"});                      // 6
  TIndex FIndexParHistorique = CreerIndexSuivant(NonUnique, {u"!Historique"});                             // 7
  TIndex FIndexParLoginENT = CreerIndexSuivant(NonUnique, {u"LoginENT"});                                  // 8
  TIndex FIndexParLogin = CreerIndexSuivant(NonUnique, {u"Login"});                                        // 9
  TIndex FIndexParIdentSconet = CreerIndexSuivant(NonUnique, {u"IdentSconet"});                            // 10
  TIndex FIndexParLoginCAS = CreerIndexSuivantNonUniforme({u"LoginCAS"}, &TXiEleve_Base::FiltreLoginCAS);  // 11
};

class TXiEleve : public TXiEleve_Base {
 public:
  // The parameter set first, then the tables.
  TXiEleve(model::params::TParametresContact* AParametresContact, model::shared::TXiDossierMedical* ATableDossierMedical,
           model::shared::TXiEtablissement* ATableEtablissement, model::shared::TXiExamenScolaire* ATableExamenScolaire,
           objectdb::TXiClientServeur_* ATableLieu, model::shared::TXiMEF* ATableMEF,
           model::shared::TXiMotifDeSortie* ATableMotifDeSortie, model::shared::TXiPays* ATablePays,
           model::shared::TXiProvenance* ATableProvenance, model::shared::TXiRegimeEleve* ATableRegimeEleve,
           model::shared::TXiStatutEleve* ATableStatutEleve)
      : TXiEleve_Base(ATableDossierMedical, ATableEtablissement, ATableExamenScolaire, ATableLieu, ATableMEF,
                      ATableMotifDeSortie, ATablePays, ATableProvenance, ATableRegimeEleve, ATableStatutEleve),
        FParametresContact(AParametresContact) {}

  // Encoded empty logins and password, extracted, the contact set's mobile prefix.
  void InitialiserArticle(TypeEleve& AEleve) override;
  TypeModeIndexation FiltreLoginCAS(const TypeEleve& AEleve) const override;

  Cardinal NombreElevesHistoriques();
  // False when the establishment named (other than 0) does not exist.
  bool LEtablissementNumeroEstUtilisePourDernierEtablissement(Cardinal ANumeroEtablissement);
  // Born more than 6575 days before now (the injected clock).
  bool EstMajeur(Cardinal ANumeroEleve) const;
  // Left strictly before ADate (today when 0): a student leaving on day D is
  // still there on D. ADateDeSortie gets the exit date when true, else 0.
  bool EstSortiDeLEtablissement(Cardinal ANumeroEleve, TDateTime& ADateDeSortie, TDateTime ADate) const;
  bool EstDansLEtablissement(Cardinal ANumeroEleve, TDateTime ADate) const {
    TDateTime sortie = 0;
    return !EstSortiDeLEtablissement(ANumeroEleve, sortie, ADate);
  }
  bool EstTitulaireASSR1(Cardinal ANumero) const { return EtatEst(ANumero, &TypeEleve::ASSR1, kDelivree); }
  bool EstTitulaireASSR2(Cardinal ANumero) const { return EtatEst(ANumero, &TypeEleve::ASSR2, kDelivree); }
  bool EstTitulairePSC1(Cardinal ANumero) const { return EtatEst(ANumero, &TypeEleve::PSC1, kDelivree); }
  bool AEchoueASSR1(Cardinal ANumero) const { return EtatEst(ANumero, &TypeEleve::ASSR1, kNonDelivree); }
  bool AEchoueASSR2(Cardinal ANumero) const { return EtatEst(ANumero, &TypeEleve::ASSR2, kNonDelivree); }
  bool AEchouePSC1(Cardinal ANumero) const { return EtatEst(ANumero, &TypeEleve::PSC1, kNonDelivree); }

  // Every row, historical ones too, whose names without blanks and hyphens
  // equal the given ones ignoring case and accents, born on that date.
  TCardinalDynArray NumerosArticleDeNomPrenomEtInfoNaissanceAllege(const String& ANom, const String& APrenom,
                                                                   TDateTime ADateNaissance) const;
  // Current students only, in index-2 order, from the first row not below
  // the folded names to the first row whose names differ (case and accents ignored).
  TCardinalDynArray NumerosArticleDeNomPrenom(const String& ANom, const String& APrenom);
  TCardinalDynArray NumerosArticleDeNomEtDateDeNaissance(const String& ANom, TDateTime ADateNaissance);
  // Without the flag the exact key, names cut to 25; with it the accent-flag lookup.
  Cardinal TrouverNumeroDeNomPrenomEtInfoNaissance(const String& ANom, const String& APrenom,
                                                   TDateTime ADateNaissance, bool AAuxAccentsPre);
  // 0 for the empty number; else the first row of index 6, case ignored.
  Cardinal NumeroArticleDeNationalNumero(const String& ANumeroNational);
  // Encoded only: the encoded empty password for a missing student, the
  // encoding of "*****" when asked to mask and the row masks, else the row's.
  core::TypeMotDePasseCrypte MotDePasse(Cardinal ANumeroEleve, bool AMasquerSiModifie) const;

 protected:
  model::params::TParametresContact* FParametresContact;  // not owned

 private:
  static constexpr TypeEtatAttestation kDelivree = TypeEtatAttestation::ATT_Delivree;
  static constexpr TypeEtatAttestation kNonDelivree = TypeEtatAttestation::ATT_NonDelivree;
  bool EtatEst(Cardinal ANumero, TypeEtatAttestation TypeEleve::*AChamp, TypeEtatAttestation AEtat) const {
    const TypeEleve* e = Lire(ANumero);
    return e && e->*AChamp == AEtat;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_SEULE_EXTERNE(model::assessment::TypeEleve);
