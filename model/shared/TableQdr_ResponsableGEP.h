#pragma once
// Guardians of a national import. The rows live in memory only: no stored
// form, no ident (so no ident index, and the kit's ident check does not
// apply), known by article number alone; every load starts with the table
// empty. The editing services deal with the rows that use a civility,
// profession or situation before deleting it.
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Situation.h"

namespace model::shared {

struct TypeResponsableGEP {
  TypeChaineCourte20 Nom;
  TypeChaineCourte25 Prenoms;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte5 CodePostal;
  TypeChaineCourte50 Ville;
  TypeChaineCourte3 Departement;
  Cardinal NumeroPays = 0;
  TypeChaineCourte50 EMail;
  TypeChaineCourte20 Telephone;
  TypeChaineCourte20 TelephonePortable;
  TypeChaineCourte20 AutreTelephone;
  Cardinal NumeroCivilite = 0;
  bool AvecSMS = false;
  Cardinal NumeroSituation = 0;
  Cardinal NumeroProfession = 0;
  bool AdressePrivee = false;
  Cardinal IdPrv = 0;
};
QUORVEL_DECRIRE_RECORD(TypeResponsableGEP, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville,
                       Departement, NumeroPays, EMail, Telephone, TelephonePortable, AutreTelephone, NumeroCivilite,
                       AvecSMS, NumeroSituation, NumeroProfession, AdressePrivee, IdPrv)

// The import's identifier of a guardian that has none.
inline constexpr Cardinal kIdPrvAucun = 4294967295u;

class TXiResponsableGEP_Base : public objectdb::TXiClientServeur<TypeResponsableGEP> {
 public:
  using TIndex = objectdb::TIndexComparaison<TypeResponsableGEP>*;
  static constexpr Integer kModeGestionIdent = 0;

  TXiResponsableGEP_Base(TXiCivilite* ATableCivilite, TXiPays* ATablePays, TXiProfession* ATableProfession,
                         TXiSituation* ATableSituation)
      : TXiClientServeur(kModeGestionIdent),
        FTableCivilite(ATableCivilite),
        FTablePays(ATablePays),
        FTableProfession(ATableProfession),
        FTableSituation(ATableSituation) {}
  Integer ModeGestionIdent() const override { return kModeGestionIdent; }
  void InitialiserReferencement() override {
    TXiClientServeur::InitialiserReferencement();
    DeclarerReference(u"NumeroCivilite", FTableCivilite, true);
    DeclarerReference(u"NumeroPays", FTablePays, true);
    DeclarerReference(u"NumeroProfession", FTableProfession, true);
    DeclarerReference(u"NumeroSituation", FTableSituation, true);
  }

  // The full key of index 2; case ignored, accents significant.
  Cardinal NumeroArticleDeNomEtPrenoms(const TypeChaineCourte20& ANom, const TypeChaineCourte25& APrenoms,
                                       const TypeChaineCourte32& AAdresse1, Cardinal ANumeroCivilite) {
    TypeResponsableGEP cle{};
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    cle.Adresse1 = AAdresse1;
    cle.NumeroCivilite = ANumeroCivilite;
    return FIndexParNomEtPrenoms->TrouverNumero(cle, 4);
  }
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeResponsableGEP::NumeroCivilite, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePaysNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeResponsableGEP::NumeroPays, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProfessionNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeResponsableGEP::NumeroProfession, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSituationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeResponsableGEP::NumeroSituation, ANumero);
  }
  TIndex IndexParNomEtPrenoms() const { return FIndexParNomEtPrenoms; }
  TIndex IndexParCivilite() const { return FIndexParCivilite; }

 protected:
  TXiCivilite* FTableCivilite;      // not owned
  TXiPays* FTablePays;              // not owned
  TXiProfession* FTableProfession;  // not owned
  TXiSituation* FTableSituation;    // not owned
  // Numbered as if the ident index were there: generic code finds them by number.
  TIndex FIndexParNomEtPrenoms = CreerIndex(true, {u"Nom", u"Prenoms", u"Adresse1", u"NumeroCivilite"}, 2);
  TIndex FIndexParCivilite = CreerIndex(false, {u"NumeroCivilite"}, 3);

 private:
  // Ascending article number: a walk (the civility has its index, whose
  // equal keys follow in article order too).
  template <class F>
  TCardinalDynArray NumerosArticlesDe(F TypeResponsableGEP::*AChamp, Cardinal ANumero) const {
    TCardinalDynArray r;
    for (Cardinal n : *this)
      if (Lire(n)->*AChamp == ANumero) r.push_back(n);
    return r;
  }
};

class TXiResponsableGEP : public TXiResponsableGEP_Base {
 public:
  using TXiResponsableGEP_Base::TXiResponsableGEP_Base;

  void InitialiserArticle(TypeResponsableGEP& AResponsable) override {
    ViderArticle(AResponsable);
    AResponsable.IdPrv = kIdPrvAucun;
  }

  // Without the flag the exact lookup of index 2 (texts cut to capacity);
  // with it the texts are folded to ASCII for the search, and only the first
  // row not below is accepted, when its trimmed names equal the trimmed
  // arguments ignoring case and accents and its civility is the same. The
  // search key is trimmed too: a trailing blank would otherwise place the
  // cursor past the row it names.
  Cardinal TrouverNumeroDeNomEtPrenom(const String& ANom, const String& APrenom, const String& AAdresse1,
                                      Cardinal ANumeroCivilite, bool AAuxAccentsPre) {
    TypeResponsableGEP cle{};
    cle.NumeroCivilite = ANumeroCivilite;
    const auto cherche = [AAuxAccentsPre](const String& ATexte) { return AAuxAccentsPre ? Rogner(ATexte) : ATexte; };
    const String nom = cherche(ANom), prenom = cherche(APrenom), adresse = cherche(AAdresse1);
    return NumeroArticleDeNoms(*FIndexParNomEtPrenoms, cle, 0, AAuxAccentsPre,
                               {NomCherche(&TypeResponsableGEP::Nom, nom),
                                NomCherche(&TypeResponsableGEP::Prenoms, prenom),
                                NomCherche(&TypeResponsableGEP::Adresse1, adresse)});
  }
};

}  // namespace model::shared

QUORVEL_TABLE_CS_EXTERNE(model::shared::TypeResponsableGEP);
