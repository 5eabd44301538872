#pragma once
// Guardians: one row per parent or legal guardian, with names, civility,
// contact row, profession, situation, family figures, the parents'-delegate
// flag, the national student-administration (Sconet) identifier and the
// login records the guardian signs in with. The row holds no login nor
// password: those live in the login records it points to.
//
// Index 3 holds every row: a real Sconet identifier is one guardian's, while
// any number of guardians may have none (4294967295). The reverse lookups
// walk the table in ascending article number (0 lists the empty references),
// but for the regional workspace's login, which reads index 4.
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Situation.h"

namespace model::shared {

// The Sconet identifier of a guardian who has none.
inline constexpr Cardinal kIdentSconetAucun = 0xFFFFFFFFu;

struct TypeResponsable {
  Cardinal Ident = 0;
  String Nom;
  String Prenoms;
  Cardinal NumeroSituation = 0;
  Cardinal NumeroCivilite = 0;
  bool EstExtrait = false;
  Cardinal NumeroProfession = 0;
  Cardinal IdentSconet = 0;
  bool EstDelegue = false;
  bool DestinataireInfosGenerales = false;
  Cardinal NbEnfantsACharge = 0;
  Cardinal NbEnfantsSecondDegre = 0;
  Cardinal NbEnfantsEtablissement = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
};
QUORVEL_DECRIRE_RECORD(TypeResponsable, Ident, Nom, Prenoms, NumeroSituation, NumeroCivilite, EstExtrait,
                       NumeroProfession, IdentSconet, EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge,
                       NbEnfantsSecondDegre, NbEnfantsEtablissement, NumeroCoordonnees, NumeroAuthentifiant,
                       NumeroAuthentifiantENT, NumeroAuthentifiantCAS)

class TXiResponsable_Base : public TXiConvention<TypeResponsable> {
 public:
  TXiResponsable_Base(TXiAuthentifiant* ATableAuthentifiant, TXiCivilite* ATableCivilite,
                      TXiCoordonnees* ATableCoordonnees, TXiProfession* ATableProfession,
                      TXiSituation* ATableSituation)
      : FTableAuthentifiant(ATableAuthentifiant),
        FTableCivilite(ATableCivilite),
        FTableCoordonnees(ATableCoordonnees),
        FTableProfession(ATableProfession),
        FTableSituation(ATableSituation) {}

  void InitialiserReferencement() override;

  // The exact key of index 2 (case ignored, accents significant).
  Cardinal NumeroArticleDeNomPrenomCiviliteEtCoordonnees(const String& ANom, const String& APrenoms,
                                                         Cardinal ANumeroCivilite, Cardinal ANumeroCoordonnees) {
    using T = TypeResponsable;
    return NumeroArticleDe(FIndexParNomPrenomCiviliteEtCoordonnees, &T::Nom, ANom, &T::Prenoms, APrenoms,
                           &T::NumeroCivilite, ANumeroCivilite, &T::NumeroCoordonnees, ANumeroCoordonnees);
  }
  // 0 for the identifier of no guardian, which many rows may carry.
  Cardinal NumeroArticleDIdentSconet(Cardinal AIdentSconet) {
    if (AIdentSconet == kIdentSconetAucun) return 0;
    return NumeroArticleDe(FIndexParIdentSconet, &TypeResponsable::IdentSconet, AIdentSconet);
  }

#define QUORVEL_RECHERCHE_INVERSE(Lookup, Champ) \
  TCardinalDynArray Lookup(Cardinal ANumero) { return NumerosArticlesDe(&TypeResponsable::Champ, ANumero); }
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantNumero, NumeroAuthentifiant)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantCASNumero, NumeroAuthentifiantCAS)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantENTNumero, NumeroAuthentifiantENT)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeCiviliteNumero, NumeroCivilite)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeProfessionNumero, NumeroProfession)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeSituationNumero, NumeroSituation)
#undef QUORVEL_RECHERCHE_INVERSE

  Cardinal NombreTotalResponsablesDelegues() const;
  bool EstDelegue(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeResponsable::EstDelegue); }
  // The guardian's contact row, else the contact table's new-row defaults.
  TypeCoordonnees GetCoordonnees(Cardinal ANumero);
  // The town of the guardian's contact row; 0 without guardian or contact row.
  Cardinal NumeroVilleDeResponsableNumero(Cardinal ANumeroResponsable) const;
  // Every guardian by surname, first names, civility and contact row.
  core::ListeCardinal GetListeArticlesNomsASC();
  // The guardians in the order of index 2 whose contact row's e-mail,
  // trimmed of spaces and control characters, is non-empty (respectively
  // empty, a guardian without contact row included). The consent is not read.
  TCardinalDynArray NumerosArticlesAvecEmail() { return NumerosArticlesSelonEmail(true); }
  TCardinalDynArray NumerosArticlesSansEmail() { return NumerosArticlesSelonEmail(false); }

  // Without the flag, the rows of index 2 whose names and civility are the
  // key's (case ignored, accents significant). With it, the names are folded
  // to ASCII for the search, and the walk from the first row not below takes
  // rows while their trimmed names equal the asked ones, case and accents
  // ignored, and the civility is the asked one; the first other row ends it.
  TCardinalDynArray NumerosArticlesDeNomPrenomEtCivilite(const String& ANom, const String& APrenom,
                                                         Cardinal ANumeroCivilite, bool AAuxAccentsPre);
  // The same on surname and first names only.
  TCardinalDynArray NumerosArticlesDeNomEtPrenom(const String& ANom, const String& APrenom, bool AAuxAccentsPre);

  TIndex IndexParNomPrenomCiviliteEtCoordonnees() const { return FIndexParNomPrenomCiviliteEtCoordonnees; }
  TIndex IndexParIdentSconet() const { return FIndexParIdentSconet; }
  TIndex IndexParAuthentifiantENT() const { return FIndexParAuthentifiantENT; }

  // The mode of each row in index 3: shared by the guardians without
  // identifier, one guardian's otherwise.
  virtual TypeModeIndexation FiltreIndexParIdentSconet(const TypeResponsable& AResponsable) const {
    return AResponsable.IdentSconet == kIdentSconetAucun ? TypeModeIndexation::modeNonUnique
                                                         : TypeModeIndexation::modeUnique;
  }

 protected:
  // Owned by the base.
  TXiAuthentifiant* FTableAuthentifiant;
  TXiCivilite* FTableCivilite;
  TXiCoordonnees* FTableCoordonnees;
  TXiProfession* FTableProfession;
  TXiSituation* FTableSituation;

  TIndex FIndexParNomPrenomCiviliteEtCoordonnees =
      CreerIndexSuivant(Unique, {u"Nom", u"Prenoms", u"NumeroCivilite", u"NumeroCoordonnees"});  // 2
  TIndex FIndexParIdentSconet =
      CreerIndexSuivantNonUniforme({u"IdentSconet"}, &TXiResponsable_Base::FiltreIndexParIdentSconet);  // 3
  TIndex FIndexParAuthentifiantENT = CreerIndexSuivant(NonUnique, {u"NumeroAuthentifiantENT"});       // 4

 private:
  TCardinalDynArray NumerosArticlesSelonEmail(bool AAvecEmail);
};

class TXiResponsable : public TXiResponsable_Base {
 public:
  using TXiResponsable_Base::TXiResponsable_Base;

  // Extracted, receiving the general information, no Sconet identifier.
  void InitialiserArticle(TypeResponsable& AResponsable) override;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeResponsable);
