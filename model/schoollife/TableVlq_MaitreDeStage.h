#pragma once
// The internship tutors: people of a company who supervise students. Each
// belongs to one company, has contact details and consents, and holds, in
// encoded form, a web login and password for the companies' space and a
// login at the CAS single sign-on service.
//
// Index 4 (web login) is not unique: the business layer checks web logins
// before a write. Index 5 (CAS login) is per row: a CAS login that is not
// empty is unique among tutors, any number of tutors may have none. The
// extraction flag EstExtrait lives in memory only, as the companies' does.
// The table decodes only the CAS login, for its filter, and keeps nothing.
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using model::shared::TypeChaineCourte25;
using objectdb::TCardinalDynArray;
using objectdb::TypeModeIndexation;

struct TypeMaitreDeStage {
  Cardinal Ident = 0;
  String Nom;
  String Prenoms;
  Cardinal NumeroCivilite = 0;            // 0 for none
  Cardinal NumeroFonctionEntreprise = 0;  // 0 for none
  String EMail;
  bool EmailAutorise = false;
  String TelephoneFixe;
  model::shared::TypeTelephonePortable TelephonePortable;
  bool SMSAutorise = false;
  Cardinal NumeroEntreprise = 0;  // never 0
  bool DestinataireBulletin = false;
  bool DestinataireCourrier = false;
  bool EstExtrait = false;  // in memory only
  core::TypeLoginCrypte Login;
  core::TypeLoginCrypte LoginCAS;
  bool MasquerMDP = false;
  core::TypeMotDePasseCrypte MotDePasse;
  String NumeroFax;  // a text, not a reference
};
QUORVEL_DECRIRE_RECORD(TypeMaitreDeStage, Ident, Nom, Prenoms, NumeroCivilite, NumeroFonctionEntreprise, EMail,
                       EmailAutorise, TelephoneFixe, TelephonePortable, SMSAutorise, NumeroEntreprise,
                       DestinataireBulletin, DestinataireCourrier, EstExtrait, Login, LoginCAS, MasquerMDP, MotDePasse,
                       NumeroFax)

class TXiMaitreDeStage_Base : public objectdb::TXiConvention<TypeMaitreDeStage> {
 public:
  TXiMaitreDeStage_Base(model::shared::TXiCivilite* ATableCivilite, TXiEntreprise* ATableEntreprise,
                        model::shared::TXiFonctionEntreprise* ATableFonctionEntreprise)
      : FTableCivilite(ATableCivilite),
        FTableEntreprise(ATableEntreprise),
        FTableFonctionEntreprise(ATableFonctionEntreprise) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroCivilite", FTableCivilite, true},
                        {u"NumeroEntreprise", FTableEntreprise, false},
                        {u"NumeroFonctionEntreprise", FTableFonctionEntreprise, true}});
  }

  // The filter of index 5.
  virtual TypeModeIndexation ModeIndexationLoginCAS(const TypeMaitreDeStage& AMaitreDeStage) const = 0;

  Cardinal NumeroArticleDEntrepriseNomEtPrenom(Cardinal ANumeroEntreprise, const TypeChaineCourte25& ANom,
                                               const TypeChaineCourte25& APrenoms) {
    return NumeroArticleDe(FIndexParEntrepriseNomEtPrenom, &TypeMaitreDeStage::NumeroEntreprise, ANumeroEntreprise,
                           &TypeMaitreDeStage::Nom, ANom.TexteSansControle(), &TypeMaitreDeStage::Prenoms,
                           APrenoms.TexteSansControle());
  }
  // 0 for the empty login, whatever tutors have none.
  Cardinal NumeroArticleDeLoginCAS(const core::TypeLoginCrypte& ALoginCAS);
  // In order of surname, then first names.
  TCardinalDynArray NumerosArticlesDEntrepriseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEntrepriseNomEtPrenom, &TypeMaitreDeStage::NumeroEntreprise, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeMaitreDeStage::NumeroCivilite, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeFonctionEntrepriseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeMaitreDeStage::NumeroFonctionEntreprise, ANumero);
  }

  TIndex IndexParEntrepriseNomEtPrenom() const { return FIndexParEntrepriseNomEtPrenom; }
  TIndex IndexParNomEtPrenom() const { return FIndexParNomEtPrenom; }
  TIndex IndexParLogin() const { return FIndexParLogin; }
  TIndex IndexParLoginCAS() const { return FIndexParLoginCAS; }

 protected:
  model::shared::TXiCivilite* FTableCivilite;                      // not owned
  TXiEntreprise* FTableEntreprise;                                 // not owned
  model::shared::TXiFonctionEntreprise* FTableFonctionEntreprise;  // not owned

  TIndex FIndexParEntrepriseNomEtPrenom =
      CreerIndexSuivant(Unique, {u"NumeroEntreprise", u"Nom", u"Prenoms"});       // 2
  TIndex FIndexParNomEtPrenom = CreerIndexSuivant(NonUnique, {u"Nom", u"Prenoms"});  // 3
  TIndex FIndexParLogin = CreerIndexSuivant(NonUnique, {u"Login"});                  // 4
  TIndex FIndexParLoginCAS =
      CreerIndexSuivantNonUniforme({u"LoginCAS"}, &TXiMaitreDeStage_Base::ModeIndexationLoginCAS);  // 5
};

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
 public:
  using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;

  // Extracted, empty encoded logins and password, "+33", SMS, letters and
  // report cards consented; e-mail not, password shown, company 0.
  void InitialiserArticle(TypeMaitreDeStage& AMaitreDeStage) override;
  // An empty CAS login is non-unique, any other unique.
  TypeModeIndexation ModeIndexationLoginCAS(const TypeMaitreDeStage& AMaitreDeStage) const override;

  // Index 3 on both fields: case ignored, accents significant.
  TCardinalDynArray NumerosArticlesDeNomEtPrenom(const TypeChaineCourte25& ANom, const TypeChaineCourte25& APrenoms);
  // Blanks and hyphens removed from both sides, then equal ignoring case
  // and accents; in article-number order.
  TCardinalDynArray NumerosArticlesDeNomEtPrenomAllege(const String& ANom, const String& APrenom);
  // Index 5 on its key: with the empty login, every tutor without one.
  TCardinalDynArray NumerosArticlesDeLoginCAS(const core::TypeLoginCrypte& ALogin);
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeMaitreDeStage);
