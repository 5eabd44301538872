#pragma once
// Pedagogical inspectors, with their login records and contact details.
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"

namespace model::shared {

struct TypeInspecteurPedagogique {
  Cardinal Ident = 0;
  Cardinal NumeroCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCoordonnees = 0;
  bool EstExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypeInspecteurPedagogique, Ident, NumeroCivilite, Nom, Prenom, NumeroAuthentifiant,
                       NumeroAuthentifiantCAS, NumeroCoordonnees, EstExtrait)

class TXiInspecteurPedagogique_Base : public TXiConvention<TypeInspecteurPedagogique> {
 public:
  TXiInspecteurPedagogique_Base(TXiAuthentifiant* ATableAuthentifiant, TXiCivilite* ATableCivilite,
                                TXiCoordonnees* ATableCoordonnees)
      : FTableAuthentifiant(ATableAuthentifiant), FTableCivilite(ATableCivilite), FTableCoordonnees(ATableCoordonnees) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroAuthentifiant", FTableAuthentifiant, true);
    DeclarerReference(u"NumeroAuthentifiantCAS", FTableAuthentifiant, true);
    DeclarerReference(u"NumeroCivilite", FTableCivilite, true);
    DeclarerReference(u"NumeroCoordonnees", FTableCoordonnees, true);
  }
  TCardinalDynArray NumerosArticlesDAuthentifiantNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeInspecteurPedagogique::NumeroAuthentifiant, ANumero);
  }
  TCardinalDynArray NumerosArticlesDAuthentifiantCASNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeInspecteurPedagogique::NumeroAuthentifiantCAS, ANumero);
  }
  TIndex IndexParNomEtPrenom() const { return FIndexParNomEtPrenom; }

 protected:
  TXiAuthentifiant* FTableAuthentifiant;  // not owned
  TXiCivilite* FTableCivilite;            // not owned
  TXiCoordonnees* FTableCoordonnees;      // not owned
  TIndex FIndexParNomEtPrenom = CreerIndexSuivant(NonUnique, {u"Nom", u"Prenom"});  // 2
};

class TXiInspecteurPedagogique : public TAvecArticlesPreExistants<TXiInspecteurPedagogique_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
  Cardinal TrouverNumeroDeNomEtPrenom(const String& ANom, const String& APrenom, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParNomEtPrenom, TypeInspecteurPedagogique{}, 2, AAuxAccentsPre,
                               {NomCherche(&TypeInspecteurPedagogique::Nom, ANom),
                                NomCherche(&TypeInspecteurPedagogique::Prenom, APrenom)});
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInspecteurPedagogique);
