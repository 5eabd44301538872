#pragma once
// Establishments (the school's own and the others students come from or
// go to), with their contact details, kind and zone.
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_GenreEtablissement.h"
#include "model/shared/TableQdr_Zone.h"

namespace model::shared {

enum class TypeUtilisationEtablissement : Byte { UE_Eleve, UE_Accueil, UE_VSprof };
QUORVEL_DECRIRE_ENUM(TypeUtilisationEtablissement, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = core::TEnsemble<TypeUtilisationEtablissement, 0, 2>;

enum class TypeStatutEtablissement : Byte { SE_Public, SE_Prive };
QUORVEL_DECRIRE_ENUM(TypeStatutEtablissement, SE_Public, SE_Prive)

struct TypeEtablissement {
  Cardinal Ident = 0;
  String Nom;
  String Abreviation;
  String Sigle;
  TypeUtilisationsEtablissement Utilisation;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroGenreEtablissement = 0;
  String NumeroRNE;
  String Academie;
  Cardinal NumeroZone = 0;
  TypeStatutEtablissement Statut = TypeStatutEtablissement::SE_Public;
};
QUORVEL_DECRIRE_RECORD(TypeEtablissement, Ident, Nom, Abreviation, Sigle, Utilisation, NumeroCoordonnees,
                       NumeroGenreEtablissement, NumeroRNE, Academie, NumeroZone, Statut)

class TXiEtablissement_Base : public TXiConvention<TypeEtablissement> {
 public:
  TXiEtablissement_Base(TXiCoordonnees* ATableCoordonnees, TXiGenreEtablissement* ATableGenreEtablissement,
                        TXiZone* ATableZone)
      : FTableCoordonnees(ATableCoordonnees), FTableGenreEtablissement(ATableGenreEtablissement), FTableZone(ATableZone) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroCoordonnees", FTableCoordonnees, true);
    DeclarerReference(u"NumeroGenreEtablissement", FTableGenreEtablissement, true);
    DeclarerReference(u"NumeroZone", FTableZone, true);
  }
  Cardinal NumeroArticleDeRNENumero(const String& ANumeroRNE) {
    return NumeroArticleDe(FIndexParRNE, &TypeEtablissement::NumeroRNE, ANumeroRNE);
  }
  TCardinalDynArray NumerosArticlesDeNom(const String& ANom) { return NumerosArticlesDe(&TypeEtablissement::Nom, ANom); }
  TCardinalDynArray NumerosArticlesDeZoneNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEtablissement::NumeroZone, ANumero);
  }
  TIndex IndexParRNE() const { return FIndexParRNE; }

 protected:
  TXiCoordonnees* FTableCoordonnees;              // not owned
  TXiGenreEtablissement* FTableGenreEtablissement;  // not owned
  TXiZone* FTableZone;                            // not owned
  TIndex FIndexParRNE = CreerIndexSuivant(NonUnique, {u"NumeroRNE"});  // 2
};

class TXiEtablissement : public TXiEtablissement_Base {
 public:
  using TXiEtablissement_Base::TXiEtablissement_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeEtablissement);
